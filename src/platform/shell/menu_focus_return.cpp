// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/menu_focus_return.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace platform {

TMenuFocusReturn::TMenuFocusReturn(QMenuBar* bar) : QObject(bar), m_bar(bar) {
    for (QAction* action : bar->actions()) {
        if (QMenu* menu = action->menu())
            menu->installEventFilter(this);
    }
    connect(qApp, &QApplication::focusChanged, this, &TMenuFocusReturn::focusChanged);
}

void TMenuFocusReturn::focusChanged(QWidget* old, QWidget* now) {
    if (now == m_bar && old && old != m_bar && old->window() == m_bar->window())
        m_returnTo = old;
}

bool TMenuFocusReturn::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The menu handles the key first and closes; the focus moves once it is gone.
        QTimer::singleShot(0, this, [this] { giveFocusBack(); });
    }
    return false;
}

void TMenuFocusReturn::giveFocusBack() {
    // Leaving the menu bar ends its keyboard mode: no title stays highlighted.
    if (m_bar->hasFocus() && !QApplication::activePopupWidget() && m_returnTo &&
        m_returnTo->isVisible() && m_returnTo->isEnabled())
        m_returnTo->setFocus(Qt::MenuBarFocusReason);
}

} // namespace platform
