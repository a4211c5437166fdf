// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/find_options.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QClipboard>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <Qsci/qsciscintillabase.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMimeData;
class QTimer;

namespace platform {

using editing::TFindOptions;

class TLongLineStyles;
class TMemoTextOffer;
class TTextLoad;
class TTextSource;

// The largest text, in bytes after line-break normalisation, that the editor takes. 1 GiB opened
// in 7 s here (bench/run.sh --capacity), 1.5 GiB in 9.4 s, too near the 10 s a user waits; past
// 2 GiB Scintilla's line index and QScintilla's change notices, which count in int, could not
// follow.
inline constexpr qsizetype kMemoCapacity = qsizetype{1024} * 1024 * 1024;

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
    QStringList Lines() const;
    // Fills the editor from a line list: every line ends with CR LF; the caret stays at the start.
    void SetLines(const QStringList& lines);

    qsizetype SelStart() const;
    qsizetype SelLength() const;
    void SetSelection(qsizetype start, qsizetype length);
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
    void PasteText();

    // Loads a whole script file with every line break made CR LF, and returns when it is there.
    // A text equal to the editor's is left alone (caret, selection and undo stay); any other
    // replaces the text, caret at the start. Throws, with the editor untouched, when the file
    // cannot be read or its text would exceed Capacity(). The window does not paint meanwhile:
    // for a load the user waits on, use StartLoadText.
    void LoadText(const QString& fileName);
    // The same load, with the file read, normalised and built into a new document on a worker
    // thread while the window goes on painting. Throws at once, the editor untouched, when the
    // file cannot be opened or is larger than Capacity(); otherwise returns at once. Until the
    // load ends the wait cursor shows, the text cannot change and the window takes no input but
    // Escape, which cancels the load (CancelLoad), and the commands that close it. LoadProgress
    // reports a load that lasts; LoadEnded says it ended, after which FinishLoad shows the text
    // or throws what made the load fail.
    void StartLoadText(const QString& fileName);
    bool IsLoading() const;
    // The running load's file name (empty for another source) and how far it is, in percent.
    QString LoadFileName() const { return m_loadFileName; }
    int LoadPercent() const { return m_loadPercent < 0 ? 0 : m_loadPercent; }
    // Waits for the running load to end, if it has not, then shows its text, or throws its error
    // with the editor untouched. Does nothing when no load runs or it was cancelled.
    void FinishLoad();
    // Ends the running load at once, the editor untouched, and emits LoadEnded. A read the system
    // never returns from is left behind on its thread, its result unused.
    void CancelLoad();
    // LoadText and StartLoadText from any source of bytes (they give these the opened file).
    void LoadFrom(std::unique_ptr<TTextSource> source);
    void StartLoadFrom(std::unique_ptr<TTextSource> source);
    // Writes the text to the file byte for byte, safely; throws when it cannot.
    void SaveText(const QString& fileName) const;

    // Looks for text from the selection in the direction given: down starts after the selection,
    // up ends before it. A match is selected, scrolled into view and marked so that it shows
    // while the editor lacks the focus; with no match nothing changes and the result is false.
    bool FindText(const QString& text, const TFindOptions& options);

    // The indicators the editor draws with: the mark on the last match, which goes with the next
    // edit, search or selection change, and the strike-out line, which Scintilla's styles lack.
    static constexpr int kMatchIndicator = 8;
    static constexpr int kStrikeOutIndicator = 9;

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
    // The load started by StartLoadText ended: loaded, failed or cancelled.
    void LoadEnded();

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
    long sci(unsigned int message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) const;
    void configureEditing();
    void configureLook();
    void applyPalette();
    void keepScrollBarsShown();
    void applyFont();
    void configureMatchMark();
    bool findFolded(const QString& text, const TFindOptions& options, qsizetype from);
    void selectMatch(qsizetype start, qsizetype end);
    void markMatch(qsizetype start, qsizetype end);
    void clearMatch();
    void selectionMoved(int updated);
    void configureStrikeOut();
    void applyStrikeOut(bool on);
    void replaceRange(qsizetype start, qsizetype end, QByteArrayView text);
    QByteArray rangeText(qsizetype start, qsizetype end) const;
    void configureChangeNotices();
    void configureStreamSelection();
    void pasteFrom(QClipboard::Mode mode);
    // Puts the selection on the X primary selection, as the clipboard gets a copy.
    void offerPrimarySelection();
    // The selection as the clipboard and the primary selection take it, copied only once the
    // text is about to change (keepOffers).
    TMemoTextOffer* offerSelection();
    void keepOffers() noexcept;
    // Pastes the primary selection where the middle button is pressed; false for other events.
    bool middleClickPasted(QEvent* event);
    void keepStreamSelection();
    // Delete with nothing selected: one character after the caret; false when Scintilla should
    // handle the key (a selection, or the end of the text).
    bool deletedCharacterAhead();
    void noteChangeAhead(int position, int modification, int length);
    void announcePendingChange();
    // Throws "Text exceeds memo capacity" unless replacing `replaced` bytes by `inserted` fits.
    void checkReplacementFits(qsizetype replaced, qsizetype inserted) const;
    void checkInsertion(int length);
    // Runs an event from the user (a key, a drop), with what it types checked against the
    // capacity and any failure shown in the error box rather than let escape into Qt.
    bool userEdit(const std::function<bool()>& edit);
    std::shared_ptr<TTextLoad> newLoad(std::unique_ptr<TTextSource> source);
    void applyLoad(TTextLoad& load);
    void pollLoad();
    void stopWatchingLoad();
    void showDocument(void* document);

    // Lets a load's worker thread reach the editor to make Scintilla's loader, and no longer once
    // the editor is gone.
    struct LoaderLink;
    std::shared_ptr<LoaderLink> m_loaderLink;
    std::shared_ptr<TTextLoad> m_load;
    std::unique_ptr<QObject> m_loadGuard;
    QTimer* m_loadTimer = nullptr;
    QElapsedTimer m_loadClock;
    int m_loadPercent = -1;
    QString m_loadFileName;

    // A change Scintilla is about to make, announced once it is complete.
    struct PendingChange {
        int position;
        int length;
        int modification;
        long lineCountBefore;
    };
    std::optional<PendingChange> m_pendingChange;
    // Offers of the selection not copied yet; the clipboard deletes those it no longer holds.
    std::vector<QPointer<TMemoTextOffer>> m_offers;
    // Cuts long lines into runs the position cache keeps; a child of the editor.
    TLongLineStyles* m_longLineStyles = nullptr;

    QColor m_fontColor;
    // Once a colour is chosen it stays; until then the text follows the theme.
    bool m_fontColorChosen = false;
    qsizetype m_capacity = kMemoCapacity;
    bool m_userEditing = false;
    bool m_strikeOut = false;
    qsizetype m_matchStart = -1;
    qsizetype m_matchEnd = -1;
};

} // namespace platform
