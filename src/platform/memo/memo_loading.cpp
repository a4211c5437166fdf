// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: loading a whole text through Scintilla's document loader, on the caller's thread
// (LoadText) or on a worker thread while the window goes on painting (StartLoadText).
//
// A load builds a new document apart from the editor and swaps it in only once the whole text
// is there, so a failed or cancelled load leaves the editor exactly as it was, and no load ever
// shows half a text.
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
#include <QTimer>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// While a load runs: the wait cursor, the text read-only, and no input to the window but
// Escape, which cancels the load; painting, the wheel and the scroll bars, the size grip, and
// moving and closing the window go on.
// Commands are refused rather than queued, so nothing acts on a text about to be replaced.
class TLoadGuard final : public QObject {
public:
    explicit TLoadGuard(TMemo* memo) : m_memo(memo) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        memo->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 1);
        qApp->installEventFilter(this);
    }
    ~TLoadGuard() override {
        qApp->removeEventFilter(this);
        m_memo->SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 0UL);
        QApplication::restoreOverrideCursor();
    }
    TLoadGuard(const TLoadGuard&) = delete;
    TLoadGuard& operator=(const TLoadGuard&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && inWindow(receiver)) {
                m_memo->CancelLoad(); // deletes this guard: return at once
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
        return widget != nullptr && widget->window() == m_memo->window();
    }

    TMemo* m_memo;
};

// How often a running load is looked at: its end shows within this, and its progress is smooth.
constexpr int kLoadPollMilliseconds = 15;
// A load that ends sooner shows no progress at all.
constexpr qint64 kQuietLoadMilliseconds = 300;

} // namespace

struct TMemo::LoaderLink {
    std::mutex mutex;
    TMemo* memo = nullptr;
};

TMemo::~TMemo() {
    keepOffers();
    if (m_load)
        m_load->Cancel();
    if (m_loaderLink) {
        // A worker thread may be making a loader right now: wait for that one call.
        const std::lock_guard lock(m_loaderLink->mutex);
        m_loaderLink->memo = nullptr;
    }
}

std::shared_ptr<TTextLoad> TMemo::newLoad(std::unique_ptr<TTextSource> source) {
    if (!m_loaderLink) {
        m_loaderLink = std::make_shared<LoaderLink>();
        m_loaderLink->memo = this;
    }
    // SCI_CREATELOADER makes a free-standing document, touching nothing of the editor, so the
    // worker may ask for it: Scintilla fills the buffer it reserves, a page fault for each
    // 4 KiB, which the window must not wait for.
    auto makeLoader = [link = m_loaderLink](std::size_t bytes) -> Scintilla::ILoader* {
        const std::lock_guard lock(link->mutex);
        if (link->memo == nullptr)
            return nullptr;
        // A style byte per character only where the memory is small beside the text's own.
        const long options = bytes <= TLongLineStyles::kStyledDocumentLimit
                                 ? SC_DOCUMENTOPTION_DEFAULT
                                 : SC_DOCUMENTOPTION_STYLES_NONE;
        return reinterpret_cast<Scintilla::ILoader*>(link->memo->SendScintilla(
            SCI_CREATELOADER, static_cast<unsigned long>(bytes), options));
    };
    return std::make_shared<TTextLoad>(std::move(source), makeLoader, HeldText(*this), Capacity());
}

void TMemo::LoadText(const QString& fileName) {
    LoadFrom(std::make_unique<TFileSource>(fileName, Capacity()));
}

void TMemo::StartLoadText(const QString& fileName) {
    StartLoadFrom(std::make_unique<TFileSource>(fileName, Capacity()));
    m_loadFileName = fileName;
}

void TMemo::LoadFrom(std::unique_ptr<TTextSource> source) {
    CancelLoad();
    const std::shared_ptr<TTextLoad> load = newLoad(std::move(source));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    load->Run(); // never throws: a failure is kept for applyLoad
    QApplication::restoreOverrideCursor();
    applyLoad(*load);
}

void TMemo::StartLoadFrom(std::unique_ptr<TTextSource> source) {
    CancelLoad();
    m_load = newLoad(std::move(source));
    m_loadGuard = std::make_unique<TLoadGuard>(this);
    // The thread owns its share of the load: abandoned by a cancel, it ends on its own.
    std::thread([load = m_load] { load->Run(); }).detach();
    if (m_loadTimer == nullptr) {
        m_loadTimer = new QTimer(this);
        m_loadTimer->setInterval(kLoadPollMilliseconds);
        connect(m_loadTimer, &QTimer::timeout, this, &TMemo::pollLoad);
    }
    m_loadTimer->start();
    m_loadClock.start();
    m_loadPercent = -1;
    m_loadFileName.clear();
}

bool TMemo::IsLoading() const {
    return m_load != nullptr;
}

void TMemo::pollLoad() {
    if (!m_load)
        return stopWatchingLoad();
    if (m_load->Finished()) {
        // The window takes input again whether or not a listener shows the result.
        stopWatchingLoad();
        emit LoadEnded();
        return;
    }
    if (m_loadClock.elapsed() < kQuietLoadMilliseconds)
        return;
    const int percent = m_load->Percent();
    if (percent != m_loadPercent) {
        m_loadPercent = percent;
        emit LoadProgress(percent);
    }
}

void TMemo::stopWatchingLoad() {
    if (m_loadTimer != nullptr)
        m_loadTimer->stop();
    m_loadGuard.reset();
}

void TMemo::FinishLoad() {
    if (!m_load)
        return;
    const std::shared_ptr<TTextLoad> load = std::move(m_load);
    m_load.reset();
    load->WaitFinished(-1);
    stopWatchingLoad();
    applyLoad(*load);
}

void TMemo::CancelLoad() {
    if (!m_load)
        return;
    m_load->Cancel();
    m_load.reset();
    stopWatchingLoad();
    emit LoadEnded();
}

void TMemo::applyLoad(TTextLoad& load) {
    switch (load.Result()) {
    case TTextLoad::Outcome::Loaded:
        showDocument(load.TakeDocument());
        break;
    case TTextLoad::Outcome::Failed:
        std::rethrow_exception(load.Error());
    case TTextLoad::Outcome::SameText: // caret, selection and undo history stay
    case TTextLoad::Outcome::Cancelled:
    case TTextLoad::Outcome::Running:
        break;
    }
}

void TMemo::showDocument(void* document) {
    const bool characterIndex = sci(SCI_GETLINECHARACTERINDEX) != SC_LINECHARACTERINDEX_NONE;
    const long oldLength = sci(SCI_GETLENGTH);
    const long oldLines = sci(SCI_GETLINECOUNT);
    setUpdatesEnabled(false);
    keepOffers(); // the old text goes with its document
    // Listeners hear of the swap as of the deletion of the old text and the insertion of the
    // new, as when the text is set; Scintilla itself says nothing of a new document.
    announcePendingChange();
    if (oldLength > 0) {
        emit SCN_MODIFIED(0, SC_MOD_BEFOREDELETE, nullptr, static_cast<int>(oldLength), 0, 0, 0, 0,
                          0, 0);
        m_pendingChange.reset();
    }
    sci(SCI_SETDOCPOINTER, 0, reinterpret_cast<std::intptr_t>(document));
    sci(SCI_RELEASEDOCUMENT, 0, reinterpret_cast<std::intptr_t>(document));
    if (oldLength > 0)
        emit SCN_MODIFIED(0, SC_MOD_DELETETEXT, nullptr, static_cast<int>(oldLength),
                          static_cast<int>(1 - oldLines), 0, 0, 0, 0, 0);
    // What belongs to a document rather than to the editor, set as for the first one.
    sci(SCI_SETCODEPAGE, SC_CP_UTF8);
    sci(SCI_SETEOLMODE, SC_EOL_CRLF);
    if (characterIndex)
        sci(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF32);
    sci(SCI_SETUNDOCOLLECTION, 1);
    sci(SCI_EMPTYUNDOBUFFER);
    sci(SCI_SETSCROLLWIDTH, 1);
    sci(SCI_SETEMPTYSELECTION, 0);
    m_longLineStyles->StyleShownLines();
    sci(SCI_SCROLLCARET);
    const long length = sci(SCI_GETLENGTH);
    if (length > 0) {
        const auto* text = reinterpret_cast<const char*>(sci(SCI_GETRANGEPOINTER, 0, length));
        emit SCN_MODIFIED(0, SC_MOD_INSERTTEXT, text, static_cast<int>(length),
                          static_cast<int>(sci(SCI_GETLINECOUNT) - 1), 0, 0, 0, 0, 0);
    }
    if (oldLength > 0 || length > 0)
        emit SCEN_CHANGE();
    setUpdatesEnabled(true);
}

} // namespace platform
