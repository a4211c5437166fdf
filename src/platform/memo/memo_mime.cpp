// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_mime.h"

#include "editing/line_breaks.h"

#include <Qsci/qsciscintillabase.h>
#include <new>

namespace platform {
namespace {

// Raw bytes of a copy, so that bytes which are not valid UTF-8 survive a cut and paste inside
// the editor; other programs read the text/plain twin.
const QString kRawBytesMime = QStringLiteral("application/x-cgi-editor-bytes");
const QString kTextMime = QStringLiteral("text/plain");

} // namespace

TMemoTextOffer::TMemoTextOffer(QByteArray bytes) : m_kept(std::move(bytes)) {}

TMemoTextOffer::TMemoTextOffer(const QsciScintillaBase& editor, qsizetype start, qsizetype end)
    : m_editor(&editor), m_start(start), m_end(end) {}

void TMemoTextOffer::Keep(const TMemoTextOffer* twin) noexcept {
    if (m_editor == nullptr)
        return;
    try {
        const bool sameRange = twin != nullptr && twin->m_start == m_start && twin->m_end == m_end;
        m_kept = sameRange ? twin->m_kept : bytes().toByteArray();
    } catch (const std::bad_alloc&) {
        m_kept.clear();
        m_hostText.reset();
    }
    m_editor = nullptr;
}

QByteArrayView TMemoTextOffer::bytes() const {
    if (m_editor == nullptr)
        return m_kept;
    // Only the range is made contiguous: asking for the whole text would move Scintilla's gap
    // to the end, and the next change would move it back through all the bytes after it.
    const qsizetype length = m_end - m_start;
    if (m_end > m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
        return {};
    return {reinterpret_cast<const char*>(m_editor->SendScintilla(
                QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(m_start),
                static_cast<long>(length))),
            length};
}

QStringList TMemoTextOffer::formats() const {
    // Formats set on the offer afterwards (a rectangular block's marker) come too.
    return QStringList{kTextMime, kRawBytesMime} + QMimeData::formats();
}

bool TMemoTextOffer::hasFormat(const QString& mimeType) const {
    return mimeType == kTextMime || mimeType == kRawBytesMime || QMimeData::hasFormat(mimeType);
}

QVariant TMemoTextOffer::retrieveData(const QString& mimeType, QMetaType type) const {
    // Asked for from Qt's own event handling, where no exception may pass: without the memory
    // to convert the text, the program asking gets nothing.
    try {
        if (mimeType == kRawBytesMime)
            return m_editor == nullptr ? m_kept : bytes().toByteArray();
        if (mimeType == kTextMime) {
            if (!m_hostText)
                m_hostText = QString::fromUtf8(editing::ToHostLineBreaks(bytes()));
            return *m_hostText;
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
    return QMimeData::retrieveData(mimeType, type);
}

bool MemoCarriesText(const QMimeData* data) {
    return data && (data->hasFormat(kRawBytesMime) || data->hasText());
}

QByteArray MemoRawBytes(const QMimeData* data) {
    if (!data)
        return {};
    if (data->hasFormat(kRawBytesMime))
        return data->data(kRawBytesMime);
    return data->hasText() ? data->text().toUtf8() : QByteArray();
}

} // namespace platform
