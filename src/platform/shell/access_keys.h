// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QKeyEvent;
class QAbstractButton;
class QString;

namespace platform {

// Whether the character of `key`, whatever its modifiers, is the access key of `caption`: the
// character after its '&', in either case, in any script ("&Правка" has the access key П).
bool IsAccessKeyOf(const QKeyEvent& key, const QString& caption);

// Whether typed characters go into `widget` (an editor or a line of text) rather than being
// its keys.
bool TakesTypedCharacters(const QWidget& widget);

// Keyboard rules of a form that Qt does not have on its own:
// - a control's access key comes before the menu bar's: Alt+F clicks the button captioned
//   "&Font" and never opens a menu whose caption also starts with "&F";
// - while the focus is on a control that takes no typed characters, the letter alone does it;
// - F10 opens the menu bar's first menu;
// - Alt pressed and released alone hands the keyboard to the menu bar: a letter then opens its
//   menu, and Escape closes the menu and gives the keyboard back (see TMenuFocusReturn).
class TAccessKeys : public QObject {
public:
    explicit TAccessKeys(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* buttonFor(const QKeyEvent* key) const;
    bool openFirstMenu();

    QPointer<QWidget> m_form;
};

} // namespace platform
