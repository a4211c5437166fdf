// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_pasting.h"

#include "platform/files/file_errors.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_held_text.h"

#include <QEventLoop>
#include <QPointer>
#include <optional>

namespace platform {
namespace {

using ReadOutcome = TForeignTextRead::Outcome;

} // namespace

// A running paste as its operation sees it: the read, the text held still until the read's text
// may go in, and how it went once it has.
class TMemoPasting::Work final : public TOperationWork {
public:
    Work(TMemo& memo, std::unique_ptr<TForeignTextRead> read, Place place, bool heldForDrop)
        : m_read(std::move(read)), m_place(std::move(place)), m_still(std::in_place, memo),
          m_heldForDrop(heldForDrop) {}

    bool Ended() const override {
        return m_read->Result() != ReadOutcome::Running && !m_heldForDrop;
    }
    // Another program's text tells its size only once it has all come.
    int Percent() const override { return 0; }
    Cancel RequestCancel() override {
        m_read->Cancel();
        return Cancel::Ended;
    }
    TOutcome Conclude() override {
        if (!m_placed)
            PlaceText();
        return *m_placed;
    }

    ReadOutcome ReadResult() const { return m_read->Result(); }
    // Once the read has ended: puts its text in, or keeps why there is none. True when text
    // went in.
    bool PlaceText() {
        m_still.reset(); // the editor takes the text only once it is no longer held
        switch (m_read->Result()) {
        case ReadOutcome::Read:
            return placeRead(m_read->TakeText());
        case ReadOutcome::TooLarge:
            m_placed = TOutcome::Refused(file_errors::TooLargeError());
            return false;
        case ReadOutcome::Failed: // the other program's silence or refusal has nothing to tell
            m_placed = TOutcome::Failed(nullptr);
            return false;
        case ReadOutcome::Running:
        case ReadOutcome::Cancelled:
            break;
        }
        m_placed = TOutcome::Cancelled();
        return false;
    }
    // The drop event has returned: the operation may end.
    void LetEnd() { m_heldForDrop = false; }

private:
    bool placeRead(const QByteArray& text) {
        m_placed = TOutcome::Done();
        if (text.isEmpty())
            return false;
        try {
            m_place(text);
            return true;
        } catch (const EOutOfResources&) {
            m_placed = TOutcome::Refused(std::current_exception());
        } catch (...) {
            m_placed = TOutcome::Failed(std::current_exception());
        }
        return false;
    }

    std::unique_ptr<TForeignTextRead> m_read;
    Place m_place;
    std::optional<TTextHeldStill> m_still;
    bool m_heldForDrop;
    std::optional<TOutcome> m_placed;
};

TMemoPasting::TMemoPasting(TMemo& memo) : m_memo(memo), m_operation(&memo) {
    QObject::connect(&m_operation, &TOperation::Ended, &memo, &TMemo::PasteEnded);
}

TMemoPasting::~TMemoPasting() = default;

void TMemoPasting::Start(std::unique_ptr<TForeignTextRead> read, Place place) {
    m_operation.Start(std::make_unique<Work>(m_memo, std::move(read), std::move(place), false), {});
}

bool TMemoPasting::Drop(std::unique_ptr<TForeignTextRead> read, Place place) {
    // Both go with the paste, however it ends: neither is touched once gone.
    const QPointer<TForeignTextRead> reading(read.get());
    const QPointer<TMemo> alive(&m_memo);
    m_operation.Start(std::make_unique<Work>(m_memo, std::move(read), std::move(place), true), {});
    if (reading->Result() == ReadOutcome::Running) {
        // Until the text is here, Escape ends the paste, or the editor goes.
        QEventLoop loop;
        QObject::connect(reading, &TForeignTextRead::Ended, &loop, &QEventLoop::quit);
        QObject::connect(&m_operation, &TOperation::Ended, &loop, &QEventLoop::quit);
        QObject::connect(&m_memo, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A read alive is the running operation's: one work at a time, and the read goes with it.
    if (!alive || !reading)
        return false;
    auto* running = static_cast<Work*>(m_operation.Work());
    if (running->ReadResult() == ReadOutcome::Running) {
        // Leaving the program ends every event loop, this one too: the paste goes with it.
        m_operation.Cancel();
        return false;
    }
    const bool placed = running->PlaceText();
    running->LetEnd();
    return placed;
}

} // namespace platform
