// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's whole text from a file: TMemoLoading, and TMemo's load commands.
#include "platform/memo/memo_loading.h"

#include "platform/files/file_errors.h"
#include "platform/loading/file_source.h"
#include "platform/loading/text_load.h"
#include "platform/long_lines/long_line_styles.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_held_text.h"
#include "platform/scintilla/scintilla_loader.h"

#include <mutex>
#include <optional>
#include <thread>

namespace platform {

struct TMemoLoading::LoaderLink {
    std::mutex mutex;
    TMemo* memo = nullptr;
};

// A started load as its operation sees it. The thread owns its share of the load: abandoned by a
// cancel, it ends on its own, its result unused.
class TMemoLoading::Work final : public TOperationWork {
public:
    Work(TMemoLoading& loading, std::shared_ptr<TTextLoad> load)
        : m_loading(loading), m_load(std::move(load)), m_still(std::in_place, loading.m_memo) {
        std::thread([load = m_load] { load->Run(); }).detach();
    }
    ~Work() override { m_load->Cancel(); }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

    bool Ended() const override { return m_load->Finished(); }
    int Percent() const override { return m_load->Percent(); }
    Cancel RequestCancel() override {
        m_load->Cancel();
        return Cancel::Ended;
    }
    TOutcome Conclude() override {
        m_still.reset(); // the old document editable again before the new one may replace it
        return m_loading.apply(*m_load);
    }

private:
    TMemoLoading& m_loading;
    std::shared_ptr<TTextLoad> m_load;
    std::optional<TTextHeldStill> m_still;
};

TMemoLoading::TMemoLoading(TMemo& memo, std::function<void(void*)> showDocument)
    : m_memo(memo), m_showDocument(std::move(showDocument)), m_operation(&memo) {
    QObject::connect(&m_operation, &TOperation::Progress, &memo, &TMemo::LoadProgress);
    QObject::connect(&m_operation, &TOperation::Ended, &memo, &TMemo::LoadEnded);
}

TMemoLoading::~TMemoLoading() {
    // Once cancelled, the load no longer reads the editor's text.
    if (TOperationWork* work = m_operation.Work())
        work->RequestCancel();
    if (m_loaderLink) {
        // A worker thread may be making a loader right now: wait for that one call.
        const std::lock_guard lock(m_loaderLink->mutex);
        m_loaderLink->memo = nullptr;
    }
}

std::shared_ptr<TTextLoad> TMemoLoading::newLoad(std::unique_ptr<TTextSource> source) {
    if (!m_loaderLink) {
        m_loaderLink = std::make_shared<LoaderLink>();
        m_loaderLink->memo = &m_memo;
    }
    // SCI_CREATELOADER makes a free-standing document, touching nothing of the editor, so the
    // worker may ask for it: Scintilla fills the buffer it reserves, a page fault for each
    // 4 KiB, which the window must not wait for.
    auto makeLoader = [link = m_loaderLink](std::size_t bytes, bool styled) -> Scintilla::ILoader* {
        const std::lock_guard lock(link->mutex);
        if (link->memo == nullptr)
            return nullptr;
        return reinterpret_cast<Scintilla::ILoader*>(TScintillaMessages(*link->memo)(
            QsciScintillaBase::SCI_CREATELOADER, bytes, TLongLineStyles::DocumentOptions(styled)));
    };
    return std::make_shared<TTextLoad>(std::move(source), makeLoader, HeldText(m_memo),
                                       m_memo.Capacity());
}

void TMemoLoading::Load(std::unique_ptr<TTextSource> source) {
    Cancel();
    const std::shared_ptr<TTextLoad> load = newLoad(std::move(source));
    {
        const TWaitCursor busy;
        load->Run(); // never throws: a failure is kept for apply
    }
    apply(*load).ThrowIfFailed();
}

void TMemoLoading::Start(std::unique_ptr<TTextSource> source, const QString& fileName) {
    Cancel();
    m_operation.Start(std::make_unique<Work>(*this, newLoad(std::move(source))), fileName);
}

TOutcome TMemoLoading::apply(TTextLoad& load) {
    switch (load.Result()) {
    case TTextLoad::Outcome::Loaded:
        m_showDocument(load.TakeDocument());
        return TOutcome::Done();
    case TTextLoad::Outcome::Failed:
        try {
            std::rethrow_exception(load.Error());
        } catch (const EOutOfResources&) {
            return TOutcome::Refused(load.Error());
        } catch (...) {
            return TOutcome::Failed(load.Error());
        }
    case TTextLoad::Outcome::SameText: // caret, selection and undo history stay
        return TOutcome::Done();
    case TTextLoad::Outcome::Cancelled:
    case TTextLoad::Outcome::Running:
        break;
    }
    return TOutcome::Cancelled();
}

void TMemo::LoadText(const QString& fileName) {
    LoadFrom(std::make_unique<TFileSource>(fileName, Capacity()));
}

void TMemo::StartLoadText(const QString& fileName) {
    m_loading.Start(std::make_unique<TFileSource>(fileName, Capacity()), fileName);
}

void TMemo::LoadFrom(std::unique_ptr<TTextSource> source) {
    m_loading.Load(std::move(source));
}

void TMemo::StartLoadFrom(std::unique_ptr<TTextSource> source) {
    m_loading.Start(std::move(source));
}

} // namespace platform
