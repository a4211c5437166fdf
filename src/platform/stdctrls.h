#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <Qsci/qsciscintillabase.h>
#include <cstdint>

namespace platform {

// The largest text, in bytes after line-break normalisation, that the editor takes.
inline constexpr qsizetype kMemoCapacity = qsizetype{256} * 1024 * 1024;

// The multi-line plain-text editor. Its text is bytes with lines separated by CR LF, shown as
// UTF-8 (any byte that is not valid UTF-8 is kept and drawn as a blob). One font and one
// colour for the whole text: no lexer, no per-character styles, so nothing walks the text.
class TMemo : public QsciScintillaBase {
    Q_OBJECT
    // The stored layout gives the initial text as a list of lines.
    Q_PROPERTY(QStringList lines READ Lines WRITE SetLines)

public:
    explicit TMemo(QWidget* parent = nullptr);

    QByteArray Text() const;
    qsizetype TextLength() const;
    // Replaces the whole text, caret at the start, nothing to undo.
    void SetText(QByteArrayView text);
    QStringList Lines() const;
    // Fills the editor from a line list: every line ends with CR LF; the caret stays at the start.
    void SetLines(const QStringList& lines);

    qsizetype SelStart() const;
    qsizetype SelLength() const;
    void SetSelection(qsizetype start, qsizetype length);
    QByteArray SelText() const;

    // Empties the editor, caret at the start.
    void ClearText();
    // Replaces the selection (or inserts at the caret) as one change that cannot be undone; the
    // caret ends after the text with nothing selected.
    void ReplaceSelection(QByteArrayView text);

    void CutSelection();
    void CopySelection();
    void PasteText();

    // Loads a whole script file with every line break made CR LF. A text equal to the editor's
    // is left alone (caret, selection and undo stay); any other replaces the text, caret at the
    // start. Throws, with the editor untouched, when the file cannot be read or its text would
    // exceed Capacity().
    void LoadText(const QString& fileName);
    // Writes the text to the file byte for byte, safely; throws when it cannot.
    void SaveText(const QString& fileName) const;

    QFont Font() const { return font(); }
    QColor FontColor() const { return m_fontColor; }
    void SetFont(const QFont& font, const QColor& color);

    qsizetype Capacity() const { return m_capacity; }
    void SetCapacity(qsizetype capacity) { m_capacity = capacity; }

    bool CanUndo() const;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    long sci(unsigned int message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) const;
    void configureEditing();
    void configureLook();
    void keepScrollBarsShown();
    void applyFont();
    void replaceRange(qsizetype start, qsizetype end, QByteArrayView text);
    QByteArray rangeText(qsizetype start, qsizetype end) const;

    QColor m_fontColor;
    qsizetype m_capacity = kMemoCapacity;
};

} // namespace platform
