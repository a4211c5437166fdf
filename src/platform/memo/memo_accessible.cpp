// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_accessible.h"

#include "editing/line_breaks.h"
#include "platform/memo/memo.h"
#include "platform/memo/memo_characters.h"
#include "platform/memo/memo_text_boundaries.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QAccessibleWidget>
#include <optional>

namespace platform {
namespace {

using Sci = QsciScintillaBase;

// The editor as a screen reader sees it: an editable, multi-line text whose offsets count
// characters. Every query walks at most a few lines.
class TMemoAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit TMemoAccessible(TMemo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText), sci(*memo) {}

    // The widget's text by role stays beside the text interface's text between two offsets.
    using QAccessibleWidget::text;

    // The base class does not offer the text interfaces, so both are answered here. Each cast to
    // the exact interface matters: the result travels as void*, and with several base classes the
    // two interfaces lie at different addresses within this object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Editable and read-only are always opposites, read from Scintilla on each call, so a change
    // of mode needs no bookkeeping here.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = sci(Sci::SCI_GETREADONLY) == 0;
        state.readOnly = !state.editable;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // --- selection and caret --------------------------------------------------------------------

    int selectionCount() const override {
        // Counts 0 or 1, never more: a caret without a range, where start and end meet, is no
        // selection.
        return sci(Sci::SCI_GETSELECTIONSTART) != sci(Sci::SCI_GETSELECTIONEND) ? 1 : 0;
    }

    // Both offsets are zeroed first, so an index other than 0, or an empty selection, gives 0 and
    // 0 rather than leaving the caller's variables unset.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = characters().OffsetOf(sci(Sci::SCI_GETSELECTIONSTART));
        *endOffset = characters().OffsetOf(sci(Sci::SCI_GETSELECTIONEND));
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        // The first argument is the anchor and the second the caret, so the caret ends up at
        // endOffset, even when that lies before startOffset. PositionOf clamps both, which keeps
        // out the negative values SCI_SETSEL gives special meanings.
        sci(Sci::SCI_SETSEL, static_cast<unsigned long>(characters().PositionOf(startOffset)),
            characters().PositionOf(endOffset));
    }

    void addSelection(int startOffset, int endOffset) override {
        // The editor holds one selection; a new one takes its place.
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override {
        // The selection collapses onto the caret, so the caret itself does not move.
        if (selectionIndex == 0)
            sci(Sci::SCI_SETEMPTYSELECTION,
                static_cast<unsigned long>(sci(Sci::SCI_GETCURRENTPOS)));
    }

    int cursorPosition() const override {
        return characters().OffsetOf(sci(Sci::SCI_GETCURRENTPOS));
    }

    void setCursorPosition(int position) override {
        // Going to a position also drops any selection and scrolls the caret into view.
        sci(Sci::SCI_GOTOPOS, static_cast<unsigned long>(characters().PositionOf(position)));
    }

    // --- text -----------------------------------------------------------------------------------

    int characterCount() const override { return characters().Count(); }

    QString text(int startOffset, int endOffset) const override {
        // One object serves both conversions and the read. Offsets past the text are clamped, and
        // an end at or before the start gives an empty string.
        const TMemoCharacters chars = characters();
        return chars.Text(chars.PositionOf(startOffset), chars.PositionOf(endOffset));
    }

    // This query and the two after it differ only in the side they pass to TextAround, which also
    // fills in the two offsets.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return TextAround(characters(), TextSide::Before, offset, type, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return TextAround(characters(), TextSide::At, offset, type, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return TextAround(characters(), TextSide::After, offset, type, startOffset, endOffset);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // One font for the whole text.
        *startOffset = *endOffset = -1;
        const int count = characterCount();
        // An offset equal to the count is valid, since the caret can stand after the last
        // character. Anything further out gets an empty string and leaves both offsets at -1.
        if (offset < 0 || offset > count)
            return {};
        *startOffset = 0;
        *endOffset = count;
        const QFont face = memo()->Font();
        // A font set in pixels has no point size (Qt reports -1), so its size is worked out from
        // the screen's resolution: 16 pixels at 96 dots per inch are 16 * 72 / 96 = 12 points.
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;")
            .arg(face.family())
            .arg(face.pointSizeF() > 0 ? face.pointSizeF()
                                       : face.pixelSize() * 72.0 / memo()->logicalDpiY())
            .arg(face.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
            .arg(face.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
    }

    // --- geometry -------------------------------------------------------------------------------

    QRect characterRect(int offset) const override {
        const qsizetype position = characters().PositionOf(offset);
        const QPoint topLeft = pointOf(position);
        // Steps over a whole character, however many bytes it takes, and returns the same position
        // at the end of the text.
        const qsizetype next = sci(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
        const long line = sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
        const int height =
            static_cast<int>(sci(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
        // The width is the distance to where the next character begins: from x = 40 to x = 48
        // makes 8 pixels.
        int width = pointOf(next).x() - topLeft.x();
        // At the end of the text there is no next character, and after a line's last one the next
        // starts back at the left of another line, which would make the distance zero or negative.
        // A space's width stands in for both.
        if (next == position ||
            sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(next)) != line)
            width = static_cast<int>(
                sci(Sci::SCI_TEXTWIDTH, Sci::STYLE_DEFAULT, reinterpret_cast<long>(" ")));
        // Where a long line wraps, the next character can start further left on the same document
        // line; the minimum of 1 keeps the rectangle from being empty. Scintilla's points are
        // relative to the viewport, and the screen reader wants screen coordinates.
        return {memo()->viewport()->mapToGlobal(topLeft), QSize(std::max(width, 1), height)};
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = memo()->viewport()->mapFromGlobal(point);
        // The "close" form answers -1 when no character is near the point, where the plain form
        // would pick the nearest one. That -1 is passed on as "no character here".
        const long position =
            sci(Sci::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(local.x()), local.y());
        return position < 0 ? -1 : characters().OffsetOf(position);
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        // Scintilla takes the less important end first. With the start given second, the start
        // stays in view when the whole range does not fit.
        sci(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(characters().PositionOf(endIndex)),
            characters().PositionOf(startIndex));
    }

    // --- editing --------------------------------------------------------------------------------

    void deleteText(int startOffset, int endOffset) override {
        // Replacing the range with nothing deletes it, so every edit from a screen reader goes
        // through replaceText.
        replaceText(startOffset, endOffset, {});
    }

    // An empty range at the offset makes the replacement a pure insertion.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // An ordinary edit, as if typed: undoable, and with the editor's CR LF line breaks.
        const QByteArray bytes = editing::NormaliseLineBreaks(text.toUtf8());
        const TMemoCharacters chars = characters();
        // The edit works on Scintilla's target range rather than the selection, so the user's
        // selection need not be set up for it first. Both positions are found before the text
        // changes, while the offsets still match it.
        sci(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(chars.PositionOf(startOffset)),
            chars.PositionOf(endOffset));
        // The length is that of the converted bytes, not of the QString. Giving it explicitly lets
        // text with a NUL inside go in whole.
        sci(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
            reinterpret_cast<long>(bytes.constData()));
    }

private:
    // The cast holds because the constructor accepts nothing but a TMemo.
    TMemo* memo() const { return static_cast<TMemo*>(widget()); }
    // Made afresh for each query. The first one has Scintilla build the line character index;
    // later ones only check that it is there.
    TMemoCharacters characters() const { return TMemoCharacters(*memo()); }

    // Scintilla expects the position in the second argument and ignores the first. The point is
    // relative to the viewport, not to the editor's frame.
    QPoint pointOf(qsizetype position) const {
        return {static_cast<int>(sci(Sci::SCI_POINTXFROMPOSITION, 0, static_cast<long>(position))),
                static_cast<int>(sci(Sci::SCI_POINTYFROMPOSITION, 0, static_cast<long>(position)))};
    }

    const TScintillaMessages sci;
};

// Tells a running screen reader what changed in the editor: text put in or taken out, the caret
// moved, the selection changed. Without a screen reader it does nothing at all.
class TMemoAccessibilityNotifier : public QObject {
public:
    // The editor is the parent, so Qt deletes the notifier with it and m_memo stays valid for as
    // long as notices can arrive.
    explicit TMemoAccessibilityNotifier(TMemo* memo) : QObject(memo), m_memo(memo) {
        connect(memo, &Sci::SCN_MODIFIED, this,
                [this](int position, int type, const char*, int length, int, int, int, int, int,
                       int) { modified(position, type, length); });
        // An edit moves the caret too, without Scintilla calling it a selection change.
        connect(memo, &Sci::SCN_UPDATEUI, this, [this](int updated) {
            // Updates that report only scrolling are passed over, as they change neither the caret
            // nor the selection.
            if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT))
                selectionMoved();
        });
    }

private:
    bool screenReaderListens() const {
        // The cheap test comes first, so no accessible is created for the editor while no screen
        // reader runs.
        return QAccessible::isActive() && QAccessible::queryAccessibleInterface(m_memo) != nullptr;
    }

    // Position and length count bytes; the events carry character offsets. A deletion takes two
    // notices, the one before it to save the text and the one after it to report it, with
    // m_removing carrying the text between them.
    void modified(int position, int type, int length) {
        if (!(type & (Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_DELETETEXT)))
            return;
        if (!screenReaderListens()) {
            // A removal saved while the screen reader was still running must not be matched with
            // some later deletion once it is back.
            m_removing.reset();
            return;
        }
        const TMemoCharacters chars(*m_memo);
        if (type & Sci::SC_MOD_INSERTTEXT) {
            // The text is read back from the editor, where it already stands: typing "é" arrives
            // as a length of 2 bytes and is told as one character.
            QAccessibleTextInsertEvent event(m_memo, chars.OffsetOf(position),
                                             chars.Text(position, position + length));
            QAccessible::updateAccessibility(&event);
        } else if (type & Sci::SC_MOD_BEFOREDELETE) {
            // Described now, while the text is still there; told once it is gone.
            m_removing = Removal{chars.OffsetOf(position), chars.Text(position, position + length)};
        } else if (m_removing) {
            QAccessibleTextRemoveEvent event(m_memo, m_removing->offset, m_removing->text);
            // The event has its own copy of the text by now, so the saved removal is cleared
            // before anyone is told.
            m_removing.reset();
            QAccessible::updateAccessibility(&event);
        }
    }

    void selectionMoved() {
        if (!screenReaderListens())
            return;
        const TMemoCharacters chars(*m_memo);
        const TScintillaMessages sci(*m_memo);
        const Selection now{chars.OffsetOf(sci(Sci::SCI_GETSELECTIONSTART)),
                            chars.OffsetOf(sci(Sci::SCI_GETSELECTIONEND)),
                            chars.OffsetOf(sci(Sci::SCI_GETCURRENTPOS))};
        // An update can leave all three offsets as they were; repeating them would make the reader
        // speak for nothing.
        if (now == m_told)
            return;
        // The previous selection counts too, so the reader hears that one has gone. After 3 to 7,
        // a caret alone at 5 is told as an empty selection, 5 to 5; the next move to 6 is a plain
        // caret event.
        if (now.start != now.end || m_told.start != m_told.end) {
            QAccessibleTextSelectionEvent event(m_memo, now.start, now.end);
            // Start and end are in text order, so only the caret shows which end of the selection
            // is moving.
            event.setCursorPosition(now.caret);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextCursorEvent event(m_memo, now.caret);
            QAccessible::updateAccessibility(&event);
        }
        m_told = now;
    }

    struct Selection {
        int start = 0;
        int end = 0;
        int caret = 0;
        // Compares the caret as well as the range: the same range with the caret at its other end
        // counts as a change.
        bool operator==(const Selection&) const = default;
    };

    // A deletion as it looked beforehand: its offset in characters and the text about to go.
    struct Removal {
        int offset;
        QString text;
    };

    TMemo* m_memo;
    std::optional<Removal> m_removing;
    // What the screen reader was last told of the caret and the selection.
    Selection m_told;
};

// The area the editor draws its text in. Qt makes the editor its focus proxy, so it would report
// the focus the editor has, and a screen reader would hear of two focused objects.
class TMemoViewportAccessible final : public QAccessibleWidget {
public:
    explicit TMemoViewportAccessible(QWidget* viewport) : QAccessibleWidget(viewport) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

// Qt offers every object that needs an accessible to this function. A null answer makes Qt try the
// next factory, so widgets other than the editor and its viewport keep their usual accessibles.
QAccessibleInterface* MemoAccessibleFactory(const QString&, QObject* object) {
    if (auto* memo = qobject_cast<TMemo*>(object))
        return new TMemoAccessible(memo);
    auto* widget = qobject_cast<QWidget*>(object);
    // The parent alone is not enough: the widget must also be that editor's viewport, or any other
    // child would lose its focused state.
    if (auto* memo = widget ? qobject_cast<TMemo*>(widget->parentWidget()) : nullptr;
        memo && memo->viewport() == widget)
        return new TMemoViewportAccessible(widget);
    return nullptr;
}

} // namespace

void InstallMemoAccessibility(TMemo* memo) {
    // The initialiser of a static local runs once in the process, so the factory is installed once
    // however many editors are built.
    static const bool installed = [] {
        QAccessible::installFactory(MemoAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Each editor gets its own notifier, which nobody needs to keep or delete because the editor
    // is its parent.
    new TMemoAccessibilityNotifier(memo);
}

} // namespace platform
