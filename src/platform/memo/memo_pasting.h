// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace platform {

class TMemo;
class TXSelectionRead;

// A paste (or a drop) of another program's text that comes over X: it runs from Start until the
// read ends or is cancelled, and ends with an outcome. While it runs the editor is busy (see
// TPasteBusy in memo_pasting.cpp, the one place that says what busy means for a paste): the
// text is read-only, the window takes no input but Escape, which cancels the paste.
class TMemoPasting final : public QObject {
public:
    enum class Outcome { None, Done, Cancelled, Failed, TooLarge };
    // Given what an ended paste brings: the outcome and, when Done, the text (line breaks CR LF).
    using Ending = std::function<void(Outcome, QByteArray)>;

    explicit TMemoPasting(TMemo& memo);
    ~TMemoPasting() override;
    TMemoPasting(const TMemoPasting&) = delete;
    TMemoPasting& operator=(const TMemoPasting&) = delete;

    // Runs `read` as the paste; `ending` hears how it ended, Cancel included.
    void Start(std::unique_ptr<TXSelectionRead> read, Ending ending);
    bool IsRunning() const { return m_read != nullptr; }
    // How the last paste ended; None while one runs or before the first.
    Outcome LastOutcome() const { return m_outcome; }
    // Ends the running paste at once, nothing inserted.
    void Cancel();
    // Returns once the running paste has ended, the event loop running meanwhile: for a drop,
    // whose source is told the drop is over as soon as the drop event returns. The editor may
    // have gone meanwhile: the caller touches nothing of it afterwards.
    void WaitForEnd();

private:
    void finish(Outcome outcome, QByteArray text);

    TMemo& m_memo;
    std::unique_ptr<TXSelectionRead> m_read;
    std::unique_ptr<QObject> m_busy;
    Ending m_ending;
    Outcome m_outcome = Outcome::None;
    QPointer<QEventLoop> m_waiting; // while WaitForEnd waits
};

} // namespace platform
