// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo.h"

#include "editing/line_breaks.h"
#include "platform/memo/long_line_styles.h"
#include "platform/memo/memo_accessible.h"
#include "platform/memo/utf8_reader.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>

namespace platform {
namespace {

// Free space left in the editor's buffer whenever its whole text is set.
constexpr qsizetype kRoomToType = qsizetype{1} << 20;

int bgr(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace

TMemo::TMemo(QWidget* parent) : QsciScintillaBase(parent) {
    configureChangeNotices();
    configureEditing();
    configureStreamSelection();
    configureLook();
    configureMatchMark();
    configureStrikeOut();
    applyFont();
    InstallMemoAccessibility(this);
}

long TMemo::sci(unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) const {
    return SendScintilla(message, static_cast<unsigned long>(wParam), static_cast<long>(lParam));
}

void TMemo::configureEditing() {
    // A text of one look needs no style byte per character, except for its long lines.
    const long document = sci(SCI_CREATEDOCUMENT, 0, SC_DOCUMENTOPTION_DEFAULT);
    sci(SCI_SETDOCPOINTER, 0, document);
    sci(SCI_RELEASEDOCUMENT, 0, document);
    m_longLineStyles = new TLongLineStyles(this);

    sci(SCI_SETCODEPAGE, SC_CP_UTF8);
    // Return inserts CR LF, the line break of every script this editor writes.
    sci(SCI_SETEOLMODE, SC_EOL_CRLF);
    sci(SCI_SETWRAPMODE, SC_WRAP_NONE);
    sci(SCI_USEPOPUP, SC_POPUP_NEVER);
    // Cut, copy and paste belong to the window's Edit commands, which convert line breaks for
    // the host clipboard; Scintilla must not take these keys first.
    for (const int key : {int('X'), int('C'), int('V')})
        sci(SCI_CLEARCMDKEY, static_cast<std::uintptr_t>(key | (SCMOD_CTRL << 16)));
    sci(SCI_CLEARCMDKEY, static_cast<std::uintptr_t>(SCK_DELETE | (SCMOD_SHIFT << 16)));
    // The editor has no overtype mode: Insert alone does nothing.
    sci(SCI_CLEARCMDKEY, static_cast<std::uintptr_t>(SCK_INSERT));
    sci(SCI_CLEARCMDKEY, static_cast<std::uintptr_t>(SCK_INSERT | (SCMOD_SHIFT << 16)));
    sci(SCI_CLEARCMDKEY, static_cast<std::uintptr_t>(SCK_INSERT | (SCMOD_CTRL << 16)));
    // Scintilla's own line cut and line copy would put CR LF text on the host clipboard.
    sci(SCI_CLEARCMDKEY, static_cast<std::uintptr_t>('L' | (SCMOD_CTRL << 16)));
    sci(SCI_CLEARCMDKEY, static_cast<std::uintptr_t>('T' | ((SCMOD_CTRL | SCMOD_SHIFT) << 16)));
}

void TMemo::configureLook() {
    // A sunken three-dimensional border, and no margins beside the text.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    for (std::uintptr_t margin = 0; margin < 5; ++margin)
        sci(SCI_SETMARGINWIDTHN, margin, 0);
    sci(SCI_SETMARGINLEFT, 0, 1);
    sci(SCI_SETMARGINRIGHT, 0, 1);
    sci(SCI_SETHSCROLLBAR, 1);
    sci(SCI_SETVSCROLLBAR, 1);
    sci(SCI_SETSCROLLWIDTH, 1);
    sci(SCI_SETSCROLLWIDTHTRACKING, 1);
    // Long lines (a base64 image, minified code in a heredoc) are measured once, not on every
    // paint and key: the lines on screen keep their layout, and the measured widths of up to
    // 16384 runs of text are remembered, so a key re-measures only the runs it changed.
    sci(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    m_fontColor = palette().color(QPalette::WindowText);
    applyPalette();
    keepScrollBarsShown();
    // The editor shows its selection only while it has the focus.
    sci(SCI_HIDESELECTION, hasFocus() ? 0 : 1);
}

void TMemo::applyPalette() {
    // The caret and the selection take the palette's colours, so they stay readable on a dark
    // theme as on the classic light one (where the caret is black).
    const QPalette& colours = palette();
    sci(SCI_SETCARETFORE, static_cast<std::uintptr_t>(bgr(colours.color(QPalette::Text))));
    sci(SCI_SETSELFORE, 1, bgr(colours.color(QPalette::Active, QPalette::HighlightedText)));
    sci(SCI_SETSELBACK, 1, bgr(colours.color(QPalette::Active, QPalette::Highlight)));
}

void TMemo::keepScrollBarsShown() {
    // Both scroll bars are always there; Scintilla alone would hide them when the text fits.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TMemo::applyFont() {
    const QFont& face = font();
    const qreal points =
        face.pixelSize() > 0 ? face.pixelSize() * 72.0 / logicalDpiY() : face.pointSizeF();
    const QByteArray family = face.family().toUtf8();
    sci(SCI_STYLESETFONT, STYLE_DEFAULT, reinterpret_cast<std::intptr_t>(family.constData()));
    sci(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
        qRound(points * double{SC_FONT_SIZE_MULTIPLIER}));
    // Qt and Scintilla share the weight scale: 400 normal, 700 bold.
    sci(SCI_STYLESETWEIGHT, STYLE_DEFAULT, face.weight());
    sci(SCI_STYLESETITALIC, STYLE_DEFAULT, face.italic() ? 1 : 0);
    sci(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, face.underline() ? 1 : 0);
    sci(SCI_STYLESETFORE, STYLE_DEFAULT, bgr(m_fontColor));
    sci(SCI_STYLESETBACK, STYLE_DEFAULT, bgr(palette().color(QPalette::Base)));
    sci(SCI_STYLECLEARALL);
    applyStrikeOut(face.strikeOut());
}

void TMemo::SetFont(const QFont& face, const QColor& color) {
    m_fontColor = color;
    m_fontColorChosen = true;
    setFont(face);
    applyFont();
}

QByteArray TMemo::Text() const {
    return rangeText(0, TextLength());
}

qsizetype TMemo::TextLength() const {
    return sci(SCI_GETLENGTH);
}

QByteArray TMemo::rangeText(qsizetype start, qsizetype end) const {
    if (end <= start)
        return {};
    // The range pointer lets Scintilla hand out its buffer without copying it into a C string,
    // so zero bytes come along.
    const auto* bytes = reinterpret_cast<const char*>(
        sci(SCI_GETRANGEPOINTER, static_cast<std::uintptr_t>(start), end - start));
    return QByteArray(bytes, end - start);
}

void TMemo::SetText(QByteArrayView text) {
    sci(SCI_SETUNDOCOLLECTION, 0);
    sci(SCI_CLEARALL);
    // Room to type: a full buffer would be copied whole, page by page, on the first key.
    sci(SCI_ALLOCATE, static_cast<std::uintptr_t>(text.size() + kRoomToType));
    sci(SCI_ADDTEXT, static_cast<std::uintptr_t>(text.size()),
        reinterpret_cast<std::intptr_t>(text.data()));
    sci(SCI_SETUNDOCOLLECTION, 1);
    sci(SCI_EMPTYUNDOBUFFER);
    sci(SCI_SETEMPTYSELECTION, 0);
    m_longLineStyles->StyleShownLines();
    sci(SCI_SCROLLCARET);
    announcePendingChange();
}

QStringList TMemo::Lines() const {
    QStringList lines = QString::fromUtf8(Text()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TMemo::SetLines(const QStringList& lines) {
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    SetText(text);
}

qsizetype TMemo::SelStart() const {
    return sci(SCI_GETSELECTIONSTART);
}

qsizetype TMemo::SelLength() const {
    return sci(SCI_GETSELECTIONEND) - SelStart();
}

void TMemo::SetSelection(qsizetype start, qsizetype length) {
    sci(SCI_SETSEL, static_cast<std::uintptr_t>(start), start + length);
}

QByteArray TMemo::SelText() const {
    return rangeText(SelStart(), SelStart() + SelLength());
}

void TMemo::ClearText() {
    SetText({});
}

void TMemo::replaceRange(qsizetype start, qsizetype end, QByteArrayView text) {
    sci(SCI_SETTARGETRANGE, static_cast<std::uintptr_t>(start), end);
    // Scintilla asserts on a null text even when its length is 0, as when cutting.
    const char* bytes = text.isEmpty() ? "" : text.data();
    sci(SCI_REPLACETARGET, static_cast<std::uintptr_t>(text.size()),
        reinterpret_cast<std::intptr_t>(bytes));
    sci(SCI_SETEMPTYSELECTION, static_cast<std::uintptr_t>(start + text.size()));
    sci(SCI_SCROLLCARET);
    announcePendingChange();
}

void TMemo::ReplaceSelection(QByteArrayView text) {
    checkReplacementFits(SelLength(), text.size());
    // The replacement is not undoable, and the history before it no longer fits the text, so
    // the undo history goes with it.
    sci(SCI_SETUNDOCOLLECTION, 0);
    replaceRange(SelStart(), SelStart() + SelLength(), text);
    sci(SCI_SETUNDOCOLLECTION, 1);
    sci(SCI_EMPTYUNDOBUFFER);
}

bool TMemo::CanUndo() const {
    return sci(SCI_CANUNDO) != 0;
}

bool TMemo::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plainTab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                              !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Tab moves the focus to the next control; the editor never receives a tab character.
        if (plainTab) {
            QWidget::focusNextPrevChild(key->key() == Qt::Key_Tab &&
                                        !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    // Keys and input methods reach the program here, not through a bound handler: a failure
    // (memory running out while a key grows the text) is reported like any other, never left
    // to escape into Qt's event loop.
    const bool handled = userEdit([&] { return QsciScintillaBase::event(event); });
    // A key, an input method or an undo may have changed the text.
    announcePendingChange();
    return handled;
}

bool TMemo::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // The classic clipboard keys of edit controls go through the same conversions as the menu.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (event->key() == Qt::Key_Delete && mods == Qt::ShiftModifier)
        return CutSelection();
    if (event->key() == Qt::Key_Insert && mods == Qt::ControlModifier)
        return CopySelection();
    if (event->key() == Qt::Key_Insert && mods == Qt::ShiftModifier)
        return PasteText();
    if (event->matches(QKeySequence::SelectAll))
        return SelectAll();
    if (event->key() == Qt::Key_Delete && mods == Qt::NoModifier && deletedCharacterAhead())
        return;
    QsciScintillaBase::keyPressEvent(event);
}

bool TMemo::deletedCharacterAhead() {
    // Scintilla deletes as many bytes as a UTF-8 lead byte announces without checking that they
    // follow: a stray 0xC3 before CR LF took the CR with it and left a lone LF. One character is
    // deleted here as the editor reads characters: CR LF together, an invalid byte alone.
    const qsizetype caret = SelStart();
    const qsizetype reach = std::min<qsizetype>(TextLength() - caret, 4);
    if (SelLength() != 0 || reach <= 0)
        return false;
    const auto* bytes = reinterpret_cast<const char*>(
        sci(SCI_GETRANGEPOINTER, static_cast<std::uintptr_t>(caret), reach));
    const int width = bytes[0] == '\r' && reach > 1 && bytes[1] == '\n'
                          ? 2
                          : ReadUtf8Character(bytes, reach).width;
    sci(SCI_DELETERANGE, static_cast<std::uintptr_t>(caret), width);
    return true;
}

void TMemo::focusInEvent(QFocusEvent* event) {
    sci(SCI_HIDESELECTION, 0);
    QsciScintillaBase::focusInEvent(event);
}

void TMemo::focusOutEvent(QFocusEvent* event) {
    sci(SCI_HIDESELECTION, 1);
    QsciScintillaBase::focusOutEvent(event);
}

void TMemo::changeEvent(QEvent* event) {
    QsciScintillaBase::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFont();
    // A theme changed while the program runs: the background, caret and selection follow it.
    if (event->type() == QEvent::PaletteChange) {
        if (!m_fontColorChosen)
            m_fontColor = palette().color(QPalette::WindowText);
        applyPalette();
        applyFont();
    }
}

} // namespace platform
