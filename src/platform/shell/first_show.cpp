#include "platform/shell/first_show.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {
namespace {

bool isFramedWindow(const QWindow* window) {
    const Qt::WindowType type = window->type();
    return window->isVisible() && (type == Qt::Window || type == Qt::Dialog) &&
           !window->flags().testFlag(Qt::FramelessWindowHint);
}

// A window manager draws the same frame around every titled window of a program, so the frame
// of one already on screen tells the size of the next before that one is mapped.
QMargins frameMarginsOf(const QWidget* window) {
    if (const QWindow* own = window->windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (isFramedWindow(other) && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    return {};
}

// Half the difference between screen and outer size, truncated toward zero and never negative;
// the window is placed by its inside, which is where the frame's corner plus the frame lands
// whether or not the window system has framed it yet.
void centreByOuterSize(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QMargins frame = frameMarginsOf(window);
    const QSize outer = window->size().grownBy(frame);
    const QPoint corner(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                        area.y() + std::max(0, (area.height() - outer.height()) / 2));
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget* window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The show event comes before the window is mapped, so the move is never seen.
        if (watched == m_window && event->type() == QEvent::Show) {
            centreByOuterSize(m_window);
            m_window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void CenterOnFirstShow(QWidget* window) {
    window->installEventFilter(new FirstShowCentring(window));
}

} // namespace platform
