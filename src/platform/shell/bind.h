// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/operations/busy_gate.h"
#include "platform/shell/application.h"

#include <QObject>

namespace platform {

// The one way to connect a control's event to a form's handler. Qt leaves an exception that
// escapes a slot undefined, so the handler runs inside TApplication::Guard, which reports any
// failure in the error box and lets the message loop carry on. A command is refused, not
// queued, while an operation holds the busy gate.
template <typename Sender, typename Signal, typename Form>
void Bind(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject* sender)) {
    QObject::connect(sender, signal, form, [sender, form, handler] {
        if (TBusyGate::MayRunCommand())
            TApplication::Guard([&] { (form->*handler)(sender); });
    });
}

// The same for a notice of the program's own work, such as a load's progress and end: it passes
// the gate, since the work it tells of is what holds the gate.
template <typename Sender, typename Signal, typename Form>
void BindNotice(Sender* sender, Signal signal, Form* form, void (Form::*handler)(QObject* sender)) {
    QObject::connect(sender, signal, form, [sender, form, handler] {
        TApplication::Guard([&] { (form->*handler)(sender); });
    });
}

} // namespace platform
