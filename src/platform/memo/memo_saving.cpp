// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's whole text to a file: TMemoSaving, and TMemo's save commands.
#include "platform/memo/memo_saving.h"

#include "platform/files/files.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_held_text.h"
#include "platform/scintilla/scintilla_messages.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

namespace platform {
namespace {

// One save, shared by the thread that writes and the operation that watches it.
struct SaveJob {
    QString fileName;
    QByteArrayView bytes;
    TSaveProgress progress;
    SaveResult result = SaveResult::Saved;
    std::exception_ptr error;
    std::atomic<bool> ended{false};

    void Run() noexcept {
        try {
            result = SaveScriptFile(fileName, bytes, &progress);
        } catch (...) {
            error = std::current_exception();
        }
        ended = true;
    }
};

} // namespace

class TMemoSaving::Work final : public TOperationWork {
public:
    Work(TMemo& memo, const QString& fileName)
        : m_sci(memo), m_still(std::in_place, memo),
          m_document(m_sci(QsciScintillaBase::SCI_GETDOCPOINTER)) {
        // The document the thread reads stays alive even should the editor be given another.
        m_sci(QsciScintillaBase::SCI_ADDREFDOCUMENT, 0, m_document);
        m_job.fileName = fileName;
        m_job.bytes = HeldText(memo);
        try {
            m_thread = std::thread([this] { m_job.Run(); });
        } catch (const std::system_error&) {
            m_job.Run(); // no thread to be had: the save still happens, on this one
        }
    }
    ~Work() override {
        m_job.progress.RequestCancel();
        if (m_thread.joinable())
            m_thread.join();
        m_sci(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0, m_document);
    }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

    bool Ended() const override { return m_job.ended; }
    int Percent() const override { return m_job.progress.Percent(); }
    Cancel RequestCancel() override {
        return m_job.progress.RequestCancel() ? Cancel::Stopping : Cancel::Refused;
    }
    TOutcome Conclude() override {
        if (m_thread.joinable())
            m_thread.join(); // it has ended: this only collects the thread
        m_still.reset();
        if (m_job.error)
            return TOutcome::Failed(m_job.error);
        return m_job.result == SaveResult::Stopped ? TOutcome::Cancelled() : TOutcome::Done();
    }

private:
    const TScintillaMessages m_sci;
    std::optional<TTextHeldStill> m_still;
    std::intptr_t m_document;
    SaveJob m_job;
    std::thread m_thread;
};

TMemoSaving::TMemoSaving(TMemo& memo) : m_memo(memo), m_operation(&memo) {
    QObject::connect(&m_operation, &TOperation::Progress, &memo, &TMemo::SaveProgress);
    QObject::connect(&m_operation, &TOperation::Ended, &memo, &TMemo::SaveEnded);
}

TMemoSaving::~TMemoSaving() = default;

void TMemoSaving::Start(const QString& fileName) {
    if (m_operation.IsRunning())
        return; // one save at a time: the gate refuses a second while the first runs
    m_operation.Start(std::make_unique<Work>(m_memo, fileName), fileName);
}

void TMemo::SaveText(const QString& fileName) const {
    const TWaitCursor busy;
    // The bytes exactly as the editor holds them: no conversion of any kind.
    SaveScriptFile(fileName, HeldText(*this));
}

void TMemo::StartSaveText(const QString& fileName) {
    m_saving.Start(fileName);
}

} // namespace platform
