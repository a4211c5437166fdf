// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace platform {

// Escape in a menu of the menu bar closes the menu and gives the keyboard straight back to the
// control that had it, so that the next key typed reaches that control. Qt alone would leave the
// keyboard on the menu bar after Alt, a letter and Escape, and every key typed would be lost.
// Owned by the menu bar.
class TMenuFocusReturn : public QObject {
public:
    explicit TMenuFocusReturn(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    void giveFocusBack();

    QMenuBar* m_bar;
    // The control that had the keyboard when the menu bar took it.
    QPointer<QWidget> m_returnTo;
};

} // namespace platform
