// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/selections/memo_mime.h"

#include "editing/line_breaks.h"
#include "editing/utf8_character.h"
#include "platform/files/failure_report.h"
#include "platform/files/file_errors.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QCoreApplication>
#include <new>

namespace platform {
namespace {

// Raw bytes of a copy, so that bytes which are not valid UTF-8 survive a cut and paste inside
// the editor; other programs read the text/plain twin.
const QString kRawBytesMime = QStringLiteral("application/x-cgi-editor-bytes");
const QString kTextMime = QStringLiteral("text/plain");
// Other programs' UTF-8 text as its bytes, where Qt offers them undecoded (on X, when the owner
// names the target so; elsewhere as the usual MIME type).
const QString kUtf8TextMime = QStringLiteral("text/plain;charset=utf-8");

bool g_copiesFailForTesting = false;
bool g_unhandedCopyReported = false;

void failIfTesting() {
    if (g_copiesFailForTesting)
        throw std::bad_alloc();
}

// The text with each byte that is not part of a UTF-8 character made U+FFFD, as a QString
// would hold it; valid text comes back as it is, not copied.
QByteArray ReplaceInvalidUtf8(QByteArray text) {
    constexpr char kReplacement[] = "\xef\xbf\xbd";
    QByteArray valid; // built only once a byte needs replacing
    qsizetype copiedUpTo = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text.at(at)) < 0x80) {
            ++at;
            continue;
        }
        const editing::Utf8Character character =
            editing::ReadUtf8Character(text.constData() + at, text.size() - at);
        if (!character.valid) {
            valid.append(text.constData() + copiedUpTo, at - copiedUpTo).append(kReplacement, 3);
            copiedUpTo = at + character.width;
        }
        at += character.width;
    }
    if (copiedUpTo == 0)
        return text;
    return valid.append(text.constData() + copiedUpTo, text.size() - copiedUpTo);
}

} // namespace

TMemoTextOffer::TMemoTextOffer(QByteArray bytes) : m_kept(std::move(bytes)) {}

TMemoTextOffer::TMemoTextOffer(const QsciScintillaBase& editor, qsizetype start, qsizetype end)
    : m_editor(&editor), m_start(start), m_end(end) {}

void TMemoTextOffer::Keep(const TMemoTextOffer* twin) {
    if (m_editor == nullptr)
        return;
    const bool sameRange =
        twin != nullptr && twin->IsKept() && twin->m_start == m_start && twin->m_end == m_end;
    if (sameRange) {
        m_kept = twin->m_kept;
    } else {
        failIfTesting();
        m_kept = bytes().toByteArray();
    }
    m_editor = nullptr;
}

void TMemoTextOffer::CheckHandOverFits() const {
    failIfTesting();
    // The most a reader's conversion holds at once: the text with the host's line breaks, never
    // longer than the bytes, and then the same as the UTF-16 of a QString (how Qt's own readers
    // and Wayland take it), one unit a byte at most. Both are given back before returning.
    const qsizetype size = m_editor == nullptr ? m_kept.size() : m_end - m_start;
    const QByteArray hostText(size, Qt::Uninitialized);
    const QString text(size, Qt::Uninitialized);
}

void TMemoTextOffer::Withdraw() noexcept {
    m_editor = nullptr;
    m_start = m_end = 0;
    m_kept.clear();
    m_hostText.reset();
}

QByteArrayView TMemoTextOffer::bytes() const {
    if (m_editor == nullptr)
        return m_kept;
    const TScintillaMessages sci(*m_editor);
    if (m_end > sci(QsciScintillaBase::SCI_GETLENGTH))
        return {};
    return {sci.Range(m_start, m_end - m_start), m_end - m_start};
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
    // to convert the text, the program asking gets nothing, and the user is told.
    try {
        if (mimeType == kRawBytesMime) {
            if (m_editor == nullptr)
                return m_kept;
            failIfTesting();
            return bytes().toByteArray();
        }
        if (mimeType == kTextMime && type.id() == QMetaType::QByteArray) {
            // How programs on X take it: built as bytes, without a QString twice the size.
            failIfTesting();
            return ReplaceInvalidUtf8(editing::ToHostLineBreaks(bytes()));
        }
        if (mimeType == kTextMime) {
            if (!m_hostText) {
                failIfTesting();
                m_hostText = QString::fromUtf8(editing::ToHostLineBreaks(bytes()));
            }
            return *m_hostText;
        }
    } catch (const std::bad_alloc&) {
        ReportUnhandedCopy();
        return {};
    }
    return QMimeData::retrieveData(mimeType, type);
}

void ReportUnhandedCopy() noexcept {
    if (g_unhandedCopyReported || !qApp)
        return;
    g_unhandedCopyReported = true;
    // Asked for from inside Qt's or Scintilla's handling of an event, where no box may show:
    // the box waits until that is over. Memory is worded as for every other text limit.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            g_unhandedCopyReported = false;
            ReportFailure(EOutOfResources(file_errors::TooLargeText()));
        },
        Qt::QueuedConnection);
}

void FailOfferCopiesForTesting(bool fail) {
    g_copiesFailForTesting = fail;
}

bool MemoCarriesText(const QMimeData* data) {
    return data &&
           (data->hasFormat(kRawBytesMime) || data->hasFormat(kUtf8TextMime) || data->hasText());
}

const QStringList& MemoExactTextFormats() {
    static const QStringList formats{kRawBytesMime, kUtf8TextMime};
    return formats;
}

QByteArray MemoRawBytes(const QMimeData* data) {
    if (!data)
        return {};
    for (const QString& bytesFormat : MemoExactTextFormats()) {
        if (data->hasFormat(bytesFormat))
            return data->data(bytesFormat);
    }
    return data->hasText() ? data->text().toUtf8() : QByteArray();
}

} // namespace platform
