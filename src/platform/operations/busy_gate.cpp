// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/operations/busy_gate.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSizeGrip>
#include <QWidget>

namespace platform {
namespace {

int& holds() {
    static int count = 0;
    return count;
}

} // namespace

// Refuses the busy window's input, application-wide so that no control of the window escapes it.
class TBusyGate::THold::Filter final : public QObject {
public:
    // Owned by the application, so that one whose deferred deletion never ran still goes at exit.
    Filter(QWidget* window, std::function<void()> escape)
        : QObject(qApp), m_window(window), m_escape(std::move(escape)) {}

    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && inWindow(receiver)) {
                // May end the hold, and with it this filter: nothing of it is used after.
                const std::function<void()> escape = m_escape;
                escape();
                return true;
            }
            return inWindow(receiver);
        case QEvent::Shortcut: // menu and toolbar shortcuts reach their actions, not widgets
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The scroll bars and the size grip only look at the text or move the window.
            if (qobject_cast<QScrollBar*>(receiver) || qobject_cast<QSizeGrip*>(receiver))
                return false;
            return inWindow(receiver);
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return inWindow(receiver);
        default:
            return false;
        }
    }

    // Once the hold is gone the filter refuses nothing, should an event still be on its way.
    void Release() { m_window = nullptr; }

private:
    bool inWindow(QObject* receiver) const {
        auto* widget = qobject_cast<QWidget*>(receiver);
        return m_window && widget != nullptr && widget->window() == m_window;
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_escape;
};

TWaitCursor::TWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor() {
    QApplication::restoreOverrideCursor();
}

bool TBusyGate::MayRunCommand() {
    return holds() == 0;
}

TBusyGate::THold::THold(QWidget* window, std::function<void()> escape)
    : m_filter(new Filter(window ? window->window() : nullptr, std::move(escape))) {
    ++holds();
    qApp->installEventFilter(m_filter);
}

TBusyGate::THold::~THold() {
    qApp->removeEventFilter(m_filter);
    m_filter->Release();
    // The hold may end inside the filter's own Escape: the filter goes once that has returned.
    m_filter->deleteLater();
    --holds();
}

} // namespace platform
