// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/menu_forwarding.h"

#include "platform/operations/busy_gate.h"
#include "platform/shell/access_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace platform {
namespace {

// Far longer than a window manager takes to activate a window, short enough to feel immediate.
constexpr int kActivationWaitMs = 500;

} // namespace

TMenuForwarding::TMenuForwarding(QWidget* window, QWidget* menuForm)
    : QObject(window), m_window(window), m_menuForm(menuForm) {
    // Application-wide, so the key is seen whichever control of the window has the focus.
    qApp->installEventFilter(this);
    m_activationWait.setSingleShot(true);
    m_activationWait.setInterval(kActivationWaitMs);
    connect(&m_activationWait, &QTimer::timeout, this, [this] { openPendingMenu(); });
}

QAction* TMenuForwarding::menuFor(const QKeyEvent* key) const {
    // Shift does not change an access key, as with any menu.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::AltModifier || key->isAutoRepeat())
        return nullptr;
    auto* bar = m_menuForm ? m_menuForm->findChild<QMenuBar*>() : nullptr;
    if (!bar)
        return nullptr;
    for (QAction* menu : bar->actions()) {
        if (menu->isVisible() && menu->isEnabled() && IsAccessKeyOf(*key, menu->text()))
            return menu;
    }
    return nullptr;
}

void TMenuForwarding::openPendingMenu() {
    m_activationWait.stop();
    QAction* menu = m_pendingMenu;
    m_pendingMenu = nullptr;
    if (!menu || !m_menuForm)
        return;
    if (auto* bar = m_menuForm->findChild<QMenuBar*>())
        bar->setActiveAction(menu);
}

bool TMenuForwarding::eventFilter(QObject* watched, QEvent* event) {
    if (!m_window || !m_menuForm)
        return false;
    if (watched == m_menuForm && event->type() == QEvent::WindowActivate && m_pendingMenu) {
        openPendingMenu();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window || QApplication::activePopupWidget())
        return false;
    QAction* menu = menuFor(static_cast<QKeyEvent*>(event));
    if (!menu)
        return false;
    if (!TBusyGate::MayRunCommand())
        return true; // refused: no menu opens while commands cannot run
    // Qt ignores a window's activation while a menu is open, so the form is activated first and
    // its menu opens when the activation has arrived.
    m_pendingMenu = menu;
    m_activationWait.start();
    m_menuForm->raise();
    m_menuForm->activateWindow();
    return true;
}

} // namespace platform
