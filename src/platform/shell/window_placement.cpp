// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/window_placement.h"

#include "platform/shell/frame_extents.h"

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

class FirstShowPlacement : public QObject {
public:
    FirstShowPlacement(QWidget* window, TPlacement placement)
        : QObject(window), m_window(window), m_placement(placement) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The show event comes before the window appears, so the placing is never seen.
        if (watched == m_window && event->type() == QEvent::Show) {
            PlaceWindow(m_window, m_placement);
            m_window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    TPlacement m_placement;
};

} // namespace

QPoint PlacedCorner(const QRect& screen, const QSize& outer, TPlacement placement) {
    // C++ division truncates toward zero. A centred window never starts above or left of the
    // screen; a dialog larger than the screen follows the rule as it is.
    if (placement == TPlacement::Centred)
        return {screen.x() + std::max(0, (screen.width() - outer.width()) / 2),
                screen.y() + std::max(0, (screen.height() - outer.height()) / 2)};
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 3};
}

QMargins FrameMargins(QWidget* window) {
    if (const QWindow* own = window->windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    // Frames differ between windows (a fixed-size one has no resize handle), so the window
    // manager is asked about this one.
    if (const auto asked = RequestFrameExtents(window))
        return *asked;
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (isFramedWindow(other) && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    return {};
}

void PlaceWindow(QWidget* window, TPlacement placement) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QMargins frame = FrameMargins(window);
    const QPoint corner =
        PlacedCorner(screen->geometry(), window->size().grownBy(frame), placement);
    // Placed by its inside: the window system puts the inside exactly there, framed or not yet.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window->size()));
}

void PlaceOnFirstShow(QWidget* window, TPlacement placement) {
    window->installEventFilter(new FirstShowPlacement(window, placement));
}

} // namespace platform
