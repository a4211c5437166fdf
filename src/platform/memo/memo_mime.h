// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMimeData>
#include <QString>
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

    // Takes a copy of the range now, or shares the one `twin` took of the same range; without
    // memory for it the offer is withdrawn (empty), as the editor's text must be free to change.
    void Keep(const TMemoTextOffer* twin = nullptr) noexcept;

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

// Whether data carries text the editor can take.
bool MemoCarriesText(const QMimeData* data);
// The text data carries, as the editor's exact bytes when it came from the editor; line breaks
// as they are.
QByteArray MemoRawBytes(const QMimeData* data);

} // namespace platform
