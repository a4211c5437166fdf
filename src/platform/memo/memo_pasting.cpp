// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_pasting.h"

#include "platform/memo/memo.h"
#include "platform/memo/x_selection_read.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSizeGrip>

namespace platform {
namespace {

// What a running paste holds the editor to: the wait cursor, the text read-only, and no input to
// the window but Escape, which cancels the paste; painting, the wheel and the scroll bars, the
// size grip, and moving and closing the window go on. The window's commands ask the command gate,
// which the main form tells a paste is running (TMemo::IsPasting).
class TPasteBusy final : public QObject {
public:
    TPasteBusy(TMemo& memo, TMemoPasting& pasting)
        : m_memo(memo), m_pasting(pasting),
          m_wasReadOnly(memo.SendScintilla(QsciScintillaBase::SCI_GETREADONLY) != 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        memo.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, 1);
        qApp->installEventFilter(this);
    }
    ~TPasteBusy() override {
        qApp->removeEventFilter(this);
        m_memo.SendScintilla(QsciScintillaBase::SCI_SETREADONLY, m_wasReadOnly ? 1UL : 0UL);
        QApplication::restoreOverrideCursor();
    }
    TPasteBusy(const TPasteBusy&) = delete;
    TPasteBusy& operator=(const TPasteBusy&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && inWindow(receiver)) {
                m_pasting.Cancel(); // deletes this: return at once
                return true;
            }
            return inWindow(receiver);
        case QEvent::Shortcut:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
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

    TMemo& m_memo;
    TMemoPasting& m_pasting;
    const bool m_wasReadOnly;
};

} // namespace

TMemoPasting::TMemoPasting(TMemo& memo) : m_memo(memo) {}

TMemoPasting::~TMemoPasting() {
    // The editor goes: nothing is told, nothing inserted.
    m_ending = nullptr;
    m_busy.reset();
    m_read.reset();
    if (m_waiting)
        m_waiting->quit();
}

void TMemoPasting::Start(std::unique_ptr<TXSelectionRead> read, Ending ending) {
    Cancel();
    m_outcome = Outcome::None;
    m_read = std::move(read);
    m_ending = std::move(ending);
    m_busy = std::make_unique<TPasteBusy>(m_memo, *this);
    connect(m_read.get(), &TXSelectionRead::Ended, this, [this] {
        switch (m_read->Result()) {
        case TXSelectionRead::Outcome::Read:
            return finish(Outcome::Done, m_read->TakeText());
        case TXSelectionRead::Outcome::TooLarge:
            return finish(Outcome::TooLarge, {});
        case TXSelectionRead::Outcome::Running:
        case TXSelectionRead::Outcome::Failed:
        case TXSelectionRead::Outcome::Cancelled:
            return finish(Outcome::Failed, {});
        }
    });
}

void TMemoPasting::Cancel() {
    if (!m_read)
        return;
    m_read->Cancel();
    finish(Outcome::Cancelled, {});
}

void TMemoPasting::finish(Outcome outcome, QByteArray text) {
    // The read has freed what it held; it may be the one telling of its end, so it goes once
    // that is over. The editor is writable again before the text goes in.
    m_read.release()->deleteLater();
    m_busy.reset();
    m_outcome = outcome;
    if (m_waiting)
        m_waiting->quit();
    if (Ending ending = std::move(m_ending))
        ending(outcome, std::move(text));
}

void TMemoPasting::WaitForEnd() {
    if (!m_read)
        return;
    const QPointer<TMemoPasting> alive(this);
    QEventLoop loop;
    m_waiting = &loop;
    loop.exec();
    if (!alive)
        return;
    m_waiting = nullptr;
    // Leaving the program ends every event loop, this one too: the paste goes with it.
    Cancel();
}

} // namespace platform
