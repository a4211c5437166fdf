// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/access_keys.h"

#include "platform/operations/busy_gate.h"
#include "platform/shell/menu_focus_return.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QWidget>

namespace platform {

bool IsAccessKeyOf(const QKeyEvent& key, const QString& caption) {
    // Qt numbers a character's key by the character, a letter by its upper case; the keys above
    // (Escape, F10, Alt itself) type no character.
    if (key.key() <= Qt::Key_Space || key.key() >= Qt::Key_Escape)
        return false;
    // Qt gives a caption's access key as Alt and the key, upper case whichever case was typed.
    return QKeySequence::mnemonic(caption) ==
           QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
}

bool TakesTypedCharacters(const QWidget& widget) {
    return widget.testAttribute(Qt::WA_InputMethodEnabled);
}

TAccessKeys::TAccessKeys(QWidget* form) : QObject(form), m_form(form) {
    qApp->installEventFilter(this);
    if (auto* bar = form->findChild<QMenuBar*>())
        new TMenuFocusReturn(bar);
}

QAbstractButton* TAccessKeys::buttonFor(const QKeyEvent* key) const {
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    QWidget* focus = QApplication::focusWidget();
    // Alt pressed and released alone hands the keyboard to the menu bar, whose menus then open
    // by their letters alone: those are not the buttons' keys.
    if (qobject_cast<QMenuBar*>(focus))
        return nullptr;
    const bool takesCharacters = focus && TakesTypedCharacters(*focus);
    const bool withAlt = mods == Qt::AltModifier;
    const bool bare = mods == Qt::NoModifier && !takesCharacters;
    if (!withAlt && !bare)
        return nullptr;
    for (QAbstractButton* button : m_form->findChildren<QAbstractButton*>()) {
        // Buttons of the form's own dialogs live in windows of their own, with their own keys.
        if (button->window() == m_form && button->isVisibleTo(m_form) && button->isEnabled() &&
            IsAccessKeyOf(*key, button->text()))
            return button;
    }
    return nullptr;
}

namespace {

// F10 alone, the key that opens the first menu.
bool isMenuKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier;
}

} // namespace

bool TAccessKeys::openFirstMenu() {
    auto* bar = m_form->findChild<QMenuBar*>();
    if (!bar || bar->actions().isEmpty())
        return false;
    bar->setActiveAction(bar->actions().first());
    return true;
}

bool TAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool override = event->type() == QEvent::ShortcutOverride;
    if ((!override && event->type() != QEvent::KeyPress) || !m_form || !m_form->isActiveWindow())
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_form || QApplication::activePopupWidget())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // While an operation runs no menu opens and no button is clicked by its key.
    if (!TBusyGate::MayRunCommand() && (isMenuKey(*key) || buttonFor(key))) {
        event->accept();
        return true;
    }
    if (isMenuKey(*key)) {
        if (override) {
            event->accept();
            return true;
        }
        return openFirstMenu();
    }
    QAbstractButton* button = buttonFor(key);
    if (!button)
        return false;
    // Accepting the override keeps the menu bar's own Alt+letter shortcut from firing; the key
    // press that follows then clicks the button.
    event->accept();
    if (!override && !key->isAutoRepeat())
        button->click();
    return true;
}

} // namespace platform
