// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <optional>

class QsciScintillaBase;

namespace platform {

// Text leaving the editor, for the clipboard, the primary selection or a drag: other programs
// read it with the host's line breaks, and the editor itself takes back the exact bytes, even
// those that are not UTF-8. Nothing is converted until somebody asks for it.
//
// An offer of a range of the editor's text copies nothing when it is made, so that Copy and
// selecting cost the same for a line and for a whole 256 MiB script: it reads the range where
// the editor holds it, and the editor calls Keep() before that text changes or goes away.
class TMemoTextOffer final : public QMimeData {
    Q_OBJECT

public:
    // Bytes as they are now.
    explicit TMemoTextOffer(QByteArray bytes);
    TMemoTextOffer(const QsciScintillaBase& editor, qsizetype start, qsizetype end);

    // Takes a copy of the range now, or shares the one `twin` took of the same range. Throws
    // std::bad_alloc, the offer unchanged, when there is no memory for the copy.
    void Keep(const TMemoTextOffer* twin = nullptr);
    // Throws std::bad_alloc when the memory that handing the text to a program will take cannot
    // be had now. Holds on to none of it.
    void CheckHandOverFits() const;
    // Gives the range up, for when it cannot be kept: the editor's text must be free to change,
    // so the offer holds nothing from now on.
    void Withdraw() noexcept;
    // Whether the offer no longer reads the editor's text.
    bool IsKept() const { return m_editor == nullptr; }

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QByteArrayView bytes() const;

    const QsciScintillaBase* m_editor = nullptr; // while the range is not kept
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    QByteArray m_kept;
    mutable std::optional<QString> m_hostText;
};

// Says in the error box, once the event at hand is handled, that text copied from the editor
// could not be handed over for want of memory; one box for failures that come together.
void ReportUnhandedCopy() noexcept;

// Makes every copy an offer takes, every conversion it makes for a reader and every check that one
// would fit fail as when memory runs out, so that tests can see what the user is told.
void FailOfferCopiesForTesting(bool fail);

// Whether data carries text the editor can take.
bool MemoCarriesText(const QMimeData* data);
// The formats whose bytes are the text as sent, best first: the editor's exact bytes, then the
// UTF-8 text other programs offer.
const QStringList& MemoExactTextFormats();
// The text data carries as bytes, line breaks as they are: those of the first exact format it
// carries, so that NUL and bytes that are not UTF-8 arrive as sent; text Qt decoded is the last
// resort. (Another program's text on X is read as bytes by TXSelectionRead, in the same order.)
QByteArray MemoRawBytes(const QMimeData* data);

} // namespace platform
