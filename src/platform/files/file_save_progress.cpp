// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/file_save_progress.h"

#include "platform/files/file_io.h"

#include <algorithm>
#include <utility>

namespace platform {

bool TSaveProgress::RequestCancel() {
    State expected = State::Open;
    // A failed exchange loads the actual state into expected, so asking twice still returns true
    // and only a committed save returns false.
    return m_state.compare_exchange_strong(expected, State::CancelRequested) ||
           expected == State::CancelRequested;
}

int TSaveProgress::Percent() const {
    const qint64 total = m_total.load();
    if (total <= 0)
        return 0;
    // Multiplying before dividing keeps the fraction: 2 MiB of 5 MiB gives 40. The cap holds when
    // a new Begin has stored a smaller total but not yet reset the count.
    return static_cast<int>(std::min<qint64>(100, m_written.load() * 100 / total));
}

void TSaveProgress::Begin(qint64 total) {
    m_total = total;
    m_written = 0;
}

void TSaveProgress::Wrote(qint64 bytes) {
    m_written += bytes;
}

bool TSaveProgress::Commit() {
    State expected = State::Open;
    // Commit and RequestCancel compete for the single move out of Open; the loser gets false, and
    // no state leads back.
    return m_state.compare_exchange_strong(expected, State::Committed) ||
           expected == State::Committed;
}

namespace files {
namespace {

std::function<void()>& pieceHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetSavePieceHookForTesting(std::function<void()> hook) {
    pieceHook() = std::move(hook);
}

PieceWrite WriteInPieces(int fd, QByteArrayView bytes, TSaveProgress* progress, bool mayStop) {
    if (progress)
        progress->Begin(bytes.size());
    for (qsizetype done = 0; done < bytes.size();) {
        // A request arriving during the last piece is not seen here, and the result is Written; it
        // is left for Commit to refuse.
        if (mayStop && progress && progress->CancelRequested())
            return PieceWrite::Stopped;
        // The last piece is whatever remains: 5 MiB goes out as 2, 2 and 1.
        const qsizetype piece =
            std::min<qsizetype>(bytes.size() - done, static_cast<qsizetype>(kSavePieceSize));
        if (!WriteAllAt(fd, bytes.sliced(done, piece), static_cast<off_t>(done)))
            return PieceWrite::Failed;
        done += piece;
        if (progress)
            progress->Wrote(piece);
        if (pieceHook())
            pieceHook()();
    }
    return PieceWrite::Written;
}

} // namespace files
} // namespace platform
