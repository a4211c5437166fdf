// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/application.h"
#include "platform/shell/command_gate.h"

#include <QObject>

namespace platform {

// The one way to connect a control's event to a form's handler. Qt leaves an exception that
// escapes a slot undefined, so the handler runs inside TApplication::Guard, which reports any
// failure in the error box and lets the message loop carry on. A command is refused, not
// queued, while the command gate is closed.
template <typename Sender, typename Signal, typename Form>
void Bind(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject* sender)) {
    QObject::connect(sender, signal, form, [sender, form, handler] {
        if (TCommandGate::IsOpen())
            TApplication::Guard([&] { (form->*handler)(sender); });
    });
}

// The same for a notice of the program's own work, such as a load's progress and end: it passes
// the gate, since the work it tells of is what keeps the gate closed.
template <typename Sender, typename Signal, typename Form>
void BindNotice(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject* sender)) {
    QObject::connect(sender, signal, form, [sender, form, handler] {
        TApplication::Guard([&] { (form->*handler)(sender); });
    });
}

} // namespace platform
