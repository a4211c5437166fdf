// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: the bridge to Scintilla. Its parts (memo.h) keep their own state; here are the editor's
// set-up, its font and colours, and the events that reach it (its text: memo_text.cpp).
#include "platform/memo/memo.h"

#include "editing/utf8_character.h"
#include "platform/files/failure_report.h"
#include "platform/memo/memo_accessible.h"
#include "platform/operations/busy_gate.h"

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

namespace platform {

TMemo::TMemo(QWidget* parent)
    : QsciScintillaBase(parent), m_fontColor(palette().color(QPalette::WindowText)) {
    // The font first: the first message that measures (the new document's) loads the face each
    // style names, and until then the default style names the application's face, not ours.
    applyFont();
    configureEditing();
    configureLook();
    InstallMemoAccessibility(this);
}

// The parts see to their own ends: a running load is cancelled, offers of the text are kept.
TMemo::~TMemo() = default;

void TMemo::configureEditing() {
    useEmptyDocument(TLongLineStyles::DocumentOptionsFor({}));

    // Only what the user types or drops is checked here: the program's own changes are measured
    // before they are made, and a load has been measured against the capacity already.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int modification, const char*, int length) {
                if (modification & SC_MOD_INSERTCHECK)
                    checkInsertion(length);
            });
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
    // paint and key: the lines on screen keep their layout, and the measured widths of short runs
    // of text are remembered (sized by the long-line styles), so a key re-measures only the runs
    // it changed.
    sci(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    applyPalette();
    keepScrollBarsShown();
    // The editor shows its selection only while it has the focus.
    sci(SCI_HIDESELECTION, hasFocus() ? 0 : 1);
}

void TMemo::applyPalette() {
    // The caret and the selection take the palette's colours, so they stay readable on a dark
    // theme as on the classic light one (where the caret is black).
    const QPalette& colours = palette();
    const QColor highlight = colours.color(QPalette::Active, QPalette::Highlight);
    sci(SCI_SETCARETFORE,
        static_cast<std::uintptr_t>(ScintillaColour(colours.color(QPalette::Text))));
    sci(SCI_SETSELFORE, 1,
        ScintillaColour(colours.color(QPalette::Active, QPalette::HighlightedText)));
    sci(SCI_SETSELBACK, 1, ScintillaColour(highlight));
    // The mark on a match is drawn in the selection colour, as the selection it stands for.
    m_matchMark.SetColour(highlight);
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
    sci(SCI_STYLESETFORE, STYLE_DEFAULT, ScintillaColour(m_fontColor));
    sci(SCI_STYLESETBACK, STYLE_DEFAULT, ScintillaColour(palette().color(QPalette::Base)));
    sci(SCI_STYLECLEARALL);
    m_strikeOut.Apply(face.strikeOut(), m_fontColor);
}

void TMemo::SetFont(const QFont& face, const QColor& color) {
    m_fontColor = color;
    m_fontColorChosen = true;
    setFont(face);
    applyFont();
}

bool TMemo::userEdit(const std::function<bool()>& edit) {
    const bool outer = m_userEditing;
    m_userEditing = true;
    bool handled = true;
    RunReportingFailures([&] { handled = edit(); });
    m_userEditing = outer;
    return handled;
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
    m_changes.AnnouncePending();
    return handled;
}

bool TMemo::viewportEvent(QEvent* event) {
    // A drop changes the text from here; a paint must show every change complete.
    m_changes.AnnouncePending();
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        widenToLinesOnScreen();
    }
    // Mouse events and drops reach the program here: a failure is reported, never let escape.
    // The middle button's paste is a command, refused while an operation runs.
    const bool handled = userEdit([&] {
        return (TBusyGate::MayRunCommand() && middleClickPasted(event)) ||
               QsciScintillaBase::viewportEvent(event);
    });
    m_changes.AnnouncePending();
    return handled;
}

void TMemo::widenToLinesOnScreen() {
    // A paint that finds a line wider than the scroll width widens it and has Scintilla wake
    // 50 ms later to resize the scroll bar. For the first picture the width is given here, as
    // the same laid-out widths, so that the window is done once it has painted.
    const long first = sci(SCI_GETFIRSTVISIBLELINE);
    const long last = std::min(first + sci(SCI_LINESONSCREEN) + 1, sci(SCI_GETLINECOUNT));
    long widest = sci(SCI_GETSCROLLWIDTH);
    for (long line = first; line < last; ++line) {
        const long start = sci(SCI_POSITIONFROMLINE, static_cast<std::uintptr_t>(line));
        const long end = sci(SCI_GETLINEENDPOSITION, static_cast<std::uintptr_t>(line));
        widest = std::max(widest, sci(SCI_POINTXFROMPOSITION, 0, end) -
                                      sci(SCI_POINTXFROMPOSITION, 0, start));
    }
    sci(SCI_SETSCROLLWIDTH, static_cast<std::uintptr_t>(widest));
}

bool TMemo::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // The classic clipboard keys of edit controls go through the same conversions as the menu.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool clipboardKey = (event->key() == Qt::Key_Delete && mods == Qt::ShiftModifier) ||
                              (event->key() == Qt::Key_Insert &&
                               (mods == Qt::ControlModifier || mods == Qt::ShiftModifier));
    // They are commands like the menu's, refused while an operation runs.
    if (clipboardKey && !TBusyGate::MayRunCommand())
        return;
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
    const char* bytes = sci.Range(caret, reach);
    const int width = bytes[0] == '\r' && reach > 1 && bytes[1] == '\n'
                          ? 2
                          : editing::ReadUtf8Character(bytes, reach).width;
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
