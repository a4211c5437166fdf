// SPDX-License-Identifier: GPL-3.0-or-later
// TMemo: only stream selections. Scintilla also offers rectangular selections (Alt+drag,
// Alt+Shift+arrows) and several selections at once; the edit commands cut, copy and replace one
// range of bytes, so with either of those they would act on something other than what is
// highlighted (a cut would take whole lines between the columns). Those keys extend a plain
// selection instead, the mouse's rectangle modifier is one no desktop passes on to a window,
// and any other way into such a selection is turned back into the stream it spans.
#include "platform/memo/memo.h"

namespace platform {

void TMemo::configureStreamSelection() {
    sci(SCI_SETMULTIPLESELECTION, 0);
    sci(SCI_SETADDITIONALSELECTIONTYPING, 0);
    sci(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0);
    sci(SCI_SETRECTANGULARSELECTIONMODIFIER, SCMOD_SUPER);
    struct Binding {
        int key;
        int command;
    };
    static constexpr Binding kExtend[] = {
        {SCK_DOWN, SCI_LINEDOWNEXTEND}, {SCK_UP, SCI_LINEUPEXTEND},
        {SCK_LEFT, SCI_CHARLEFTEXTEND}, {SCK_RIGHT, SCI_CHARRIGHTEXTEND},
        {SCK_HOME, SCI_VCHOMEEXTEND},   {SCK_END, SCI_LINEENDEXTEND},
        {SCK_PRIOR, SCI_PAGEUPEXTEND},  {SCK_NEXT, SCI_PAGEDOWNEXTEND},
    };
    for (const Binding& binding : kExtend)
        sci(SCI_ASSIGNCMDKEY,
            static_cast<std::uintptr_t>(binding.key | ((SCMOD_ALT | SCMOD_SHIFT) << 16)),
            binding.command);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & SC_UPDATE_SELECTION) {
            keepStreamSelection();
            offerPrimarySelection();
        }
    });
}

void TMemo::SelectAll() {
    // Scintilla's own Select All has QScintilla copy the whole text twice for the X primary
    // selection (seconds for a 256 MiB script); SCI_SETSELECTION sets the same selection without
    // that, and the selection is then offered as any other, copied only if the text changes.
    sci(SCI_SETSELECTION, 0, sci(SCI_GETLENGTH));
    emit SCN_UPDATEUI(SC_UPDATE_SELECTION);
}

void TMemo::keepStreamSelection() {
    if (sci(SCI_GETSELECTIONMODE) == SC_SEL_STREAM && sci(SCI_GETSELECTIONS) == 1)
        return;
    // The stream from the main selection's anchor to its caret: what the mouse or keys swept.
    const long caret = sci(SCI_GETCURRENTPOS);
    const long anchor = sci(SCI_GETANCHOR);
    sci(SCI_SETSELECTIONMODE, SC_SEL_STREAM);
    sci(SCI_CANCEL);
    sci(SCI_SETSEL, static_cast<std::uintptr_t>(anchor), caret);
}

} // namespace platform
