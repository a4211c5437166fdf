// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace platform {

// A key pressed with Alt held is a command, never text: it opens a menu or clicks a button
// whose access key it is, or does nothing, but no control types its letter. Qt would hand the
// letter to the control with the focus (Alt+Q typed "q" into the editor). AltGr, which picks a
// layout's third level ({ [ ] } \ @ on a German keyboard), is not Alt: X11 and Wayland report it
// without the Alt modifier, and what it types goes in as always.
//
// Application-wide, for every window and dialog: the key reaches the control as before, but
// without its text, so the control's own command for the chord (Alt+Backspace in the editor)
// still runs. Owned by the application.
class TAltChords : public QObject {
public:
    explicit TAltChords(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
