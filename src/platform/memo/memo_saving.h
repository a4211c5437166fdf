// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/operations/operation.h"

#include <QString>

namespace platform {

class TMemo;

// Saving the editor's text as an operation: the bytes are written where the editor holds them,
// without a copy, by the files room's save on a worker thread, while the window paints and the
// busy gate refuses every command; the text is read-only meanwhile, so the bytes stay put.
// Escape stops the save only while the file on disk is still as it was (a new file, or a
// replacement not yet renamed over the old one), and a rewrite in place, once begun, finishes.
// The editor tells how far it is and that it ended through its SaveProgress and SaveEnded
// signals; the operation's outcome says how.
class TMemoSaving final {
public:
    explicit TMemoSaving(TMemo& memo);
    // An editor that goes while its save runs waits for the save to end, stopped where it may
    // be: the thread reads the editor's text to the last byte it writes.
    ~TMemoSaving();
    TMemoSaving(const TMemoSaving&) = delete;
    TMemoSaving& operator=(const TMemoSaving&) = delete;

    void Start(const QString& fileName);
    const TOperation& Operation() const { return m_operation; }
    TOperationWork::Cancel Cancel() { return m_operation.Cancel(); }

private:
    class Work;

    TMemo& m_memo;
    TOperation m_operation;
};

} // namespace platform
