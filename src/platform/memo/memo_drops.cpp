// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: text dragged into, out of and within the editor goes through the same conversions as the
// clipboard, so a drop inserts CR LF line breaks as Paste does, and a drag out gives other
// programs the host's line breaks.
#include "editing/line_breaks.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_mime.h"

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
