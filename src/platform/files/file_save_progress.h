// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <atomic>
#include <cstddef>
#include <functional>

namespace platform {

// What a save running on one thread shares with the thread that watches it: how many of the new
// bytes are written, and a request to stop. The request is heard only while the file on disk is
// still as it was (a new file not yet renamed over the target, an in-place rewrite not yet
// begun); once the save passes that point it is committed and goes on to its end.
class TSaveProgress {
public:
    // Asks the save to stop at its next piece; false when it is committed already and will not.
    bool RequestCancel();
    bool Committed() const { return m_state.load() == State::Committed; }
    // The share of the new bytes written so far, 0 to 100.
    int Percent() const;

    // For the saving thread: the bytes it is to write, each piece written, the check between
    // pieces, and the commitment, which fails once a stop was asked for.
    void Begin(qint64 total);
    void Wrote(qint64 bytes);
    bool CancelRequested() const { return m_state.load() == State::CancelRequested; }
    bool Commit();

private:
    enum class State { Open, CancelRequested, Committed };
    std::atomic<State> m_state{State::Open};
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_written{0};
};

namespace files {

// A save writes its bytes in pieces of this size, telling its progress and looking for a request
// to stop after each: small enough that a stop is heard at once, large enough that the pieces
// cost nothing beside the writes.
inline constexpr std::size_t kSavePieceSize = std::size_t{2} << 20;

enum class PieceWrite { Written, Failed, Stopped };

// Writes every byte from the file's start, piece by piece, telling `progress` (when given) after
// each. With `mayStop`, a request to stop ends the writing before the next piece (Stopped).
// Failed, with errno set, when the system takes no more.
PieceWrite WriteInPieces(int fd, QByteArrayView bytes, TSaveProgress* progress, bool mayStop);

// The tests' stand-in for a slow disk: called on the saving thread after each piece is written.
void SetSavePieceHookForTesting(std::function<void()> hook);

} // namespace files
} // namespace platform
