// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/capacity.h"
#include "editing/find_options.h"
#include "platform/long_lines/long_line_styles.h"
#include "platform/memo/memo_changes.h"
#include "platform/memo/memo_loading.h"
#include "platform/memo/memo_match_mark.h"
#include "platform/memo/memo_pasting.h"
#include "platform/memo/memo_saving.h"
#include "platform/memo/memo_stream_selection.h"
#include "platform/memo/memo_strike_out.h"
#include "platform/scintilla/scintilla_messages.h"
#include "platform/selections/memo_offers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <Qsci/qsciscintillabase.h>
#include <functional>
#include <memory>

class QMimeData;

namespace platform {

using editing::kMemoCapacity;
using editing::TFindOptions;

class TTextSource;

// The multi-line plain-text editor. Its text is bytes with lines separated by CR LF, shown as
// UTF-8 (any byte that is not valid UTF-8 is kept and drawn as a blob). One font and one
// colour for the whole text: no lexer, no per-character styles, so nothing walks the text.
class TMemo : public QsciScintillaBase {
    Q_OBJECT
    // The stored layout gives the initial text as a list of lines.
    Q_PROPERTY(QStringList lines READ Lines WRITE SetLines)

public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    QByteArray Text() const;
    qsizetype TextLength() const;
    // Replaces the whole text, caret at the start, nothing to undo.
    void SetText(QByteArrayView text);
    // The text split at each CR LF (a final one ends the last line), decoded by Qt and so lossy:
    // each byte that is not UTF-8 becomes U+FFFD. Only the tests call it; the layout only writes
    // `lines`.
    QStringList Lines() const;
    // Fills the editor from a line list: every line ends with CR LF; the caret stays at the start.
    void SetLines(const QStringList& lines);

    qsizetype SelStart() const;
    qsizetype SelLength() const;
    void SetSelection(qsizetype start, qsizetype length);
    // The caret at the start of `line`, counted from 1, nothing selected, scrolled into view. A
    // line past the end is the last: the one the final line break ends, or the text after it.
    void GoToLine(qsizetype line);
    // Selects the whole text, the caret at its start, as Ctrl+A does.
    void SelectAll();
    QByteArray SelText() const;

    // Empties the editor, caret at the start.
    void ClearText();
    // Replaces the selection (or inserts at the caret) as one change that cannot be undone; the
    // caret ends after the text with nothing selected.
    void ReplaceSelection(QByteArrayView text);

    void CutSelection();
    void CopySelection();
    // Replaces the selection (or inserts at the caret) with the clipboard's text, every byte as
    // sent, line breaks made CR LF; refused while an operation runs. The editor's own text, and
    // any text where Qt reads it (Wayland), goes in at once. Another program's text on X is read
    // while the event loop runs, as the paste operation (PasteOperation): until it is all there
    // the busy gate is held, Escape ends the paste and an owner silent for 2 s ends it too, with
    // nothing inserted, and a text past the capacity is refused as soon as that shows. Then it
    // replaces the selection the paste began with, and PasteEnded says the paste ended.
    void PasteText();
    // The same paste of what `read` brings, in place of the selection as it is now.
    void StartPasteFrom(std::unique_ptr<TForeignTextRead> read);
    // The paste that waits for another program's text; its outcome says how the last one went:
    // done, cancelled, failed with nothing to tell (the other program sent no text) or refused
    // over the capacity with the error to show.
    const TOperation& PasteOperation() const { return m_pasting.Operation(); }

    // Loads a whole script file with every line break made CR LF, and returns when it is there.
    // A text equal to the editor's is left alone (caret, selection and undo stay); any other
    // replaces the text, caret at the start. Throws, with the editor untouched, when the file
    // cannot be read or its text would exceed Capacity(). The window does not paint meanwhile:
    // for a load the user waits on, use StartLoadText.
    void LoadText(const QString& fileName);
    // The same load, with the file read, normalised and built into a new document on a worker
    // thread while the window goes on painting: an operation (LoadOperation) whose name is the
    // file's. Throws at once, the editor untouched, when the file cannot be opened or is larger
    // than Capacity(); otherwise returns at once. Until the load ends the busy gate is held: the
    // wait cursor shows, the text cannot change, every command is refused and the window takes no
    // input but Escape, which cancels the load (CancelLoad). LoadProgress reports a load that
    // lasts; LoadEnded says it ended, once the new text is shown, and the operation's outcome
    // says how: done, cancelled (the editor untouched), failed or refused with the error to show.
    void StartLoadText(const QString& fileName);
    const TOperation& LoadOperation() const { return m_loading.Operation(); }
    // Ends the running load at once, the editor untouched, and emits LoadEnded. A read the system
    // never returns from is left behind on its thread, its result unused.
    void CancelLoad() { m_loading.Cancel(); }
    // LoadText and StartLoadText from any source of bytes (they give these the opened file).
    void LoadFrom(std::unique_ptr<TTextSource> source);
    void StartLoadFrom(std::unique_ptr<TTextSource> source);
    // Writes the text to the file byte for byte, safely; throws when it cannot. The window does
    // not paint meanwhile: for a save the user waits on, use StartSaveText.
    void SaveText(const QString& fileName) const;
    // The same save on a worker thread while the window paints: an operation (SaveOperation)
    // that holds the busy gate as a load does. SaveProgress reports a save that lasts; SaveEnded
    // says it ended, and the operation's outcome says how: done, cancelled (the file as it was),
    // or failed with the error to show.
    void StartSaveText(const QString& fileName);
    const TOperation& SaveOperation() const { return m_saving.Operation(); }
    // Asks the running save to stop; it does where the file on disk is still as it was, and
    // SaveEnded follows once it has stopped or finished.
    TOperationWork::Cancel CancelSave() { return m_saving.Cancel(); }

    // Looks for text from the selection in the direction given: down starts after the selection,
    // up ends before it. A match is selected, scrolled into view and marked so that it shows
    // while the editor lacks the focus; with no match nothing changes and the result is false.
    bool FindText(const QString& text, const TFindOptions& options);

    // The indicators the editor draws with: the mark on the last match, which goes with the next
    // edit, search or selection change, and the strike-out line, which Scintilla's styles lack.
    static constexpr int kMatchIndicator = TMemoMatchMark::kIndicator;
    static constexpr int kStrikeOutIndicator = TMemoStrikeOut::kIndicator;

    QFont Font() const { return font(); }
    QColor FontColor() const { return m_fontColor; }
    // The whole text takes the face, size, bold, italic, underline, strike-out and colour.
    void SetFont(const QFont& font, const QColor& color);

    qsizetype Capacity() const { return m_capacity; }
    void SetCapacity(qsizetype capacity) { m_capacity = capacity; }

    bool CanUndo() const;

signals:
    // A load that has run for about 0.3 s tells how far it is, in percent, as that changes.
    void LoadProgress(int percent);
    // The load started by StartLoadText ended: LoadOperation().Outcome() says how.
    void LoadEnded();
    // The same for a save started by StartSaveText.
    void SaveProgress(int percent);
    void SaveEnded();
    // The paste that waited for another program's text ended: PasteOperation().Outcome() says how.
    void PasteEnded();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The set-up, the font and the colours (memo.cpp).
    void configureEditing();
    void configureLook();
    void applyPalette();
    void keepScrollBarsShown();
    void applyFont();
    // The text (memo_text.cpp).
    // What belongs to a document rather than to the editor, set for each new document.
    void setUpDocument();
    void useEmptyDocument(long options);
    void useStyledDocument();
    bool documentHasStyles() const;
    // A new document shown whole, caret at the start; its undo history emptied. Or one it was
    // given kept (the text the editor shows already, in it, moved with its history), whose
    // caret, scrolled place and shown lines' styles the caller gives back.
    enum class History { Emptied, Kept };
    void showDocument(void* document, History history = History::Emptied);
    void replaceRange(qsizetype start, qsizetype end, QByteArrayView text);
    QByteArray rangeText(qsizetype start, qsizetype end) const;
    // Throws the capacity's failure (file_errors::ThrowTooLarge) unless replacing `replaced`
    // bytes by `inserted` fits.
    void checkReplacementFits(qsizetype replaced, qsizetype inserted) const;
    void checkInsertion(int length);
    // Search (memo_search.cpp).
    bool findFolded(const QString& text, const TFindOptions& options, qsizetype from);
    void selectMatch(qsizetype start, qsizetype end);
    // The clipboard and the primary selection (memo_clipboard.cpp).
    void pasteFrom(QClipboard::Mode mode);
    // Replaces the selection with bytes another program sent, line breaks as they came.
    void pasteBytes(const QByteArray& bytes);
    // What the text can still take where `replaced` bytes of it go.
    qsizetype roomFor(qsizetype replaced) const { return m_capacity - TextLength() + replaced; }
    // Pastes the primary selection where the middle button is pressed; false for other events.
    bool middleClickPasted(QEvent* event);
    // Keys and events (memo.cpp).
    // Delete with nothing selected: one character after the caret; false when Scintilla should
    // handle the key (a selection, or the end of the text).
    bool deletedCharacterAhead();
    // Before the first paint: the scroll width of the widest line that paint will show.
    void widenToLinesOnScreen();
    // Runs an event from the user (a key, a drop), with what it types checked against the
    // capacity and any failure reported rather than let escape into Qt.
    bool userEdit(const std::function<bool()>& edit);

    // Scintilla's messages, sent to this editor.
    const TScintillaMessages sci{*this};
    QColor m_fontColor;
    // Once a colour is chosen it stays; until then the text follows the theme.
    bool m_fontColorChosen = false;
    qsizetype m_capacity = kMemoCapacity;
    bool m_userEditing = false;
    bool m_painted = false;

    // The parts, each keeping its own state and hearing Scintilla's notices for itself. They
    // hear them in the order they are declared, before any listener outside: the selection is
    // a stream before the offers and the mark look at it, and the offers keep their text before
    // the change notices announce the change ahead of it.
    TMemoStreamSelection m_streamSelection{*this};
    TMemoOffers m_offers{*this};
    TMemoChangeNotices m_changes{*this};
    TMemoMatchMark m_matchMark{*this};
    TMemoStrikeOut m_strikeOut{*this};
    TMemoLoading m_loading{*this, [this](void* document) { showDocument(document); }};
    TMemoSaving m_saving{*this};
    TMemoPasting m_pasting{*this};
    // Styles the text as Scintilla asks, cutting long lines into runs the position cache keeps.
    TLongLineStyles m_longLineStyles{this, [this] { useStyledDocument(); }};
};

} // namespace platform
