// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: text dragged into, out of and within the editor goes through the same conversions as the
// clipboard, so a drop inserts CR LF line breaks as Paste does, and a drag out gives other
// programs the host's line breaks.
#include "editing/line_breaks.h"
#include "platform/memo/memo.h"
#include "platform/operations/busy_gate.h"
#include "platform/selections/memo_mime.h"
#include "platform/selections/x_selection_read.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace platform {

bool TMemo::canInsertFromMimeData(const QMimeData* source) const {
    // A drag of files or links is no text to insert: the window decides about it.
    return !source->hasUrls() && MemoCarriesText(source);
}

QByteArray TMemo::fromMimeData(const QMimeData* source, bool& rectangular) const {
    // The base class tells a rectangular block from running text; the bytes are ours.
    QsciScintillaBase::fromMimeData(source, rectangular);
    return editing::NormaliseLineBreaks(MemoRawBytes(source));
}

void TMemo::dropEvent(QDropEvent* event) {
    // Scintilla takes dropped text as a C string, which ends at its first NUL: text from another
    // program goes in here, whole. A drag within the program (a move) and a drop on a read-only
    // text stay Scintilla's.
    const QMimeData* dropped = event->mimeData();
    // A drop is a command, refused while an operation runs.
    if (!TBusyGate::MayRunCommand()) {
        event->ignore();
        return;
    }
    if (event->source() != nullptr || sci(SCI_GETREADONLY) != 0 ||
        !canInsertFromMimeData(dropped)) {
        QsciScintillaBase::dropEvent(event);
        return;
    }
    // Scintilla's drop caret goes as when the drag leaves.
    QDragLeaveEvent leave;
    QsciScintillaBase::dragLeaveEvent(&leave);
    const QPoint at = event->position().toPoint();
    const long position = sci(SCI_POSITIONFROMPOINT, static_cast<std::uintptr_t>(at.x()), at.y());
    // The dropped text is left selected, as Scintilla leaves it.
    const auto place = [this, position](QByteArrayView text) {
        checkReplacementFits(0, text.size());
        replaceRange(position, position, text);
        SetSelection(position, text.size());
    };
    // Another program's drop on X: Qt would wait for its text on this thread, for as long as the
    // source takes, so it is read as a paste is, here, before the source hears the drop is over.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (std::unique_ptr<TXSelectionRead> read =
                TXSelectionRead::Start("XdndSelection", roomFor(0), dropped->formats())) {
            // The editor may be gone when the drop was not taken: nothing of it is touched.
            if (m_pasting.Drop(std::move(read), place))
                event->acceptProposedAction();
            return;
        }
    }
    bool rectangular = false;
    const QByteArray text = fromMimeData(dropped, rectangular);
    if (text.isEmpty())
        return;
    place(text);
    event->acceptProposedAction();
}

QMimeData* TMemo::toMimeData(const QByteArray& text, bool rectangular) const {
    // Shares the copy QScintilla just made rather than making another.
    QMimeData* mime = new TMemoTextOffer(text);
    if (rectangular) {
        // Keep the base class's marker of a rectangular block.
        std::unique_ptr<QMimeData> marked(QsciScintillaBase::toMimeData(text, rectangular));
        for (const QString& format : marked->formats()) {
            if (!mime->hasFormat(format))
                mime->setData(format, marked->data(format));
        }
    }
    return mime;
}

} // namespace platform
