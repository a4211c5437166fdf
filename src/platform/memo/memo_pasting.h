// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/operations/operation.h"
#include "platform/selections/foreign_text_read.h"

#include <QByteArrayView>
#include <functional>
#include <memory>

namespace platform {

class TMemo;

// A paste, or a drop, of another program's text that has to wait for it, as an operation
// (operations/operation.h) whose work is the read: the event loop drives it, and while it runs
// the operation holds the busy gate and the text is read-only, so nothing can move what the
// paste is to replace; Escape ends the paste at once with nothing inserted. Once the whole text is
// there it goes in place, and the outcome says how the paste went: done; cancelled; failed, with
// nothing to tell, when the other program refused, sent no text or fell silent; or refused, with
// the capacity's error, when the text would take the editor past its capacity, which the read
// sees as soon as it does, never holding more. The editor tells the end through PasteEnded.
class TMemoPasting final {
public:
    // Puts a text read whole in place in the editor, or throws with the editor unchanged.
    using Place = std::function<void(QByteArrayView text)>;

    explicit TMemoPasting(TMemo& memo);
    ~TMemoPasting();
    TMemoPasting(const TMemoPasting&) = delete;
    TMemoPasting& operator=(const TMemoPasting&) = delete;

    // Starts the paste of what `read` brings; `place` puts it in.
    void Start(std::unique_ptr<TForeignTextRead> read, Place place);
    // The same for a drop, from inside the drop event: returns, the event loop running meanwhile,
    // once the text is in place (true: the source may hear the drop was taken) or the paste is
    // over without it (false). Qt tells the source the drop is finished as soon as the drop event
    // returns, and the source may then stop offering its text, so the read cannot wait until
    // after. The operation ends once the drop event has returned, so that no notice of its end
    // (an error box) keeps the source waiting. The editor may have gone when this returns false:
    // the caller then touches nothing of it.
    bool Drop(std::unique_ptr<TForeignTextRead> read, Place place);

    const TOperation& Operation() const { return m_operation; }

private:
    class Work;
    Work* work() const;

    TMemo& m_memo;
    TOperation m_operation;
};

} // namespace platform
