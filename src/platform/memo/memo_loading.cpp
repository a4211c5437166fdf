// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's whole text to and from a file: TMemoLoading, and TMemo's load and save commands.
#include "platform/memo/memo_loading.h"

#include "platform/files/files.h"
#include "platform/memo/file_source.h"
#include "platform/memo/long_line_styles.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_held_text.h"
#include "platform/memo/scintilla_loader.h"
#include "platform/memo/text_load.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSizeGrip>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// The wait cursor for as long as a file is read or written, taken down on every way out.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// While a load runs: the wait cursor, the text read-only, and no input to the window but
// Escape, which cancels the load; painting, the wheel and the scroll bars, the size grip, and
// moving and closing the window go on.
// Commands are refused rather than queued, so nothing acts on a text about to be replaced.
class TLoadGuard final : public QObject {
public:
    TLoadGuard(TMemo& memo, TMemoLoading& loading) : m_memo(memo), m_loading(loading) {
        memo.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 1);
        qApp->installEventFilter(this);
    }
    ~TLoadGuard() override {
        qApp->removeEventFilter(this);
        m_memo.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0UL);
    }
    TLoadGuard(const TLoadGuard&) = delete;
    TLoadGuard& operator=(const TLoadGuard&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && inWindow(receiver)) {
                m_loading.Cancel(); // deletes this guard: return at once
                return true;
            }
            return inWindow(receiver);
        case QEvent::Shortcut: // menu and toolbar shortcuts reach their actions, not widgets
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The scroll bars and the size grip only look at the text or move the window.
            if (qobject_cast<QScrollBar*>(receiver) || qobject_cast<QSizeGrip*>(receiver))
                return false;
            return inWindow(receiver);
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return inWindow(receiver);
        default:
            return false;
        }
    }

private:
    bool inWindow(QObject* receiver) const {
        auto* widget = qobject_cast<QWidget*>(receiver);
        return widget != nullptr && widget->window() == m_memo.window();
    }

    const TWaitCursor m_waitCursor;
    TMemo& m_memo;
    TMemoLoading& m_loading;
};

// How often a running load is looked at: its end shows within this, and its progress is smooth.
constexpr int kLoadPollMilliseconds = 15;
// A load that ends sooner shows no progress at all.
constexpr qint64 kQuietLoadMilliseconds = 300;

} // namespace

struct TMemoLoading::LoaderLink {
    std::mutex mutex;
    TMemo* memo = nullptr;
};

TMemoLoading::TMemoLoading(TMemo& memo, std::function<void(void*)> showDocument)
    : m_memo(memo), m_showDocument(std::move(showDocument)) {
    m_timer.setInterval(kLoadPollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &TMemoLoading::poll);
}

TMemoLoading::~TMemoLoading() {
    if (m_load)
        m_load->Cancel();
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
    auto makeLoader = [link = m_loaderLink](std::size_t bytes) -> Scintilla::ILoader* {
        const std::lock_guard lock(link->mutex);
        if (link->memo == nullptr)
            return nullptr;
        // A style byte per character only where the memory is small beside the text's own.
        return reinterpret_cast<Scintilla::ILoader*>(
            TScintillaMessages(*link->memo)(QsciScintillaBase::SCI_CREATELOADER, bytes,
                                            TLongLineStyles::DocumentOptionsFor(bytes)));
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
    apply(*load);
}

void TMemoLoading::Start(std::unique_ptr<TTextSource> source, const QString& fileName) {
    Cancel();
    m_load = newLoad(std::move(source));
    m_guard = std::make_unique<TLoadGuard>(m_memo, *this);
    // The thread owns its share of the load: abandoned by a cancel, it ends on its own.
    std::thread([load = m_load] { load->Run(); }).detach();
    m_timer.start();
    m_clock.start();
    m_percent = -1;
    m_fileName = fileName;
}

void TMemoLoading::poll() {
    if (!m_load)
        return stopWatching();
    if (m_load->Finished()) {
        // The window takes input again whether or not a listener shows the result.
        stopWatching();
        emit m_memo.LoadEnded();
        return;
    }
    if (m_clock.elapsed() < kQuietLoadMilliseconds)
        return;
    const int percent = m_load->Percent();
    if (percent != m_percent) {
        m_percent = percent;
        emit m_memo.LoadProgress(percent);
    }
}

void TMemoLoading::stopWatching() {
    m_timer.stop();
    m_guard.reset();
}

void TMemoLoading::Finish() {
    if (!m_load)
        return;
    const std::shared_ptr<TTextLoad> load = std::move(m_load);
    m_load.reset();
    load->WaitFinished(-1);
    stopWatching();
    apply(*load);
}

void TMemoLoading::Cancel() {
    if (!m_load)
        return;
    m_load->Cancel();
    m_load.reset();
    stopWatching();
    emit m_memo.LoadEnded();
}

void TMemoLoading::apply(TTextLoad& load) {
    switch (load.Result()) {
    case TTextLoad::Outcome::Loaded:
        m_showDocument(load.TakeDocument());
        break;
    case TTextLoad::Outcome::Failed:
        std::rethrow_exception(load.Error());
    case TTextLoad::Outcome::SameText: // caret, selection and undo history stay
    case TTextLoad::Outcome::Cancelled:
    case TTextLoad::Outcome::Running:
        break;
    }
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

void TMemo::SaveText(const QString& fileName) const {
    const TWaitCursor busy;
    // The bytes exactly as the editor holds them: no conversion of any kind.
    SaveScriptFile(fileName, HeldText(*this));
}

} // namespace platform
