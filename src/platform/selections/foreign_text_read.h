// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

namespace platform {

// Another program's text on its way to the editor, read while the event loop runs: the work of a
// paste that has to wait for it (memo_pasting.h). A read ends on its own, holding nothing but a
// text read whole, and tells so through Ended, from the event loop. TXSelectionRead reads one
// over X.
class TForeignTextRead : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Running,
        Read,     // the whole text is here, its line breaks CR LF
        Failed,   // the other program refused, sent no text, or fell silent
        TooLarge, // the text would not fit in the room the read was given
        Cancelled
    };

    virtual Outcome Result() const = 0;
    // The text read, once the outcome is Read.
    virtual QByteArray TakeText() = 0;
    // Ends the read at once, freeing what it read; Ended is not emitted.
    virtual void Cancel() = 0;

signals:
    void Ended();
};

} // namespace platform
