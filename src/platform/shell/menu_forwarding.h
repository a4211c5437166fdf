// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QAction;
class QKeyEvent;
class QWidget;

namespace platform {

// A window without a menu bar of its own hands Alt+letter to another form's menu bar: that form
// comes to the front and the menu whose title has the letter as its access key opens, as if the
// key had been pressed there. The window's own access keys still come first, since Qt's
// shortcuts take those before any key press is delivered. Owned by the window.
class TMenuForwarding : public QObject {
public:
    TMenuForwarding(QWidget* window, QWidget* menuForm);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* menuFor(const QKeyEvent* key) const;
    void openPendingMenu();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_menuForm;
    // The menu to open once the form is active: a menu opened before would lose the activation.
    // Should the activation not come, the menu opens anyway when the wait is over, so that no
    // request is left over to open a menu at some later activation.
    QPointer<QAction> m_pendingMenu;
    QTimer m_activationWait;
};

} // namespace platform
