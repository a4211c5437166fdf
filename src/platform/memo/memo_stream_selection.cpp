// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/memo_stream_selection.h"

namespace platform {
namespace {

using Sci = QsciScintillaBase;

} // namespace

// Narrows the editor to one stream selection in two stages: the constructor switches off the
// settings and rebinds the keys that start other kinds, and keepStream() converts whatever still
// gets through, each time SCN_UPDATEUI reports a changed selection.
TMemoStreamSelection::TMemoStreamSelection(QsciScintillaBase& editor) : sci(editor) {
    sci(Sci::SCI_SETMULTIPLESELECTION, 0);
    sci(Sci::SCI_SETADDITIONALSELECTIONTYPING, 0);
    sci(Sci::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0);
    sci(Sci::SCI_SETRECTANGULARSELECTIONMODIFIER, Sci::SCMOD_SUPER);
    struct Binding {
        int key;
        int command;
    };
    static constexpr Binding kExtend[] = {
        {Sci::SCK_DOWN, Sci::SCI_LINEDOWNEXTEND}, {Sci::SCK_UP, Sci::SCI_LINEUPEXTEND},
        {Sci::SCK_LEFT, Sci::SCI_CHARLEFTEXTEND}, {Sci::SCK_RIGHT, Sci::SCI_CHARRIGHTEXTEND},
        {Sci::SCK_HOME, Sci::SCI_VCHOMEEXTEND},   {Sci::SCK_END, Sci::SCI_LINEENDEXTEND},
        {Sci::SCK_PRIOR, Sci::SCI_PAGEUPEXTEND},  {Sci::SCK_NEXT, Sci::SCI_PAGEDOWNEXTEND},
    };
    // Scintilla expects the key code in the low 16 bits and the modifiers above them.
    for (const Binding& binding : kExtend)
        sci(Sci::SCI_ASSIGNCMDKEY,
            static_cast<std::uintptr_t>(binding.key | ((Sci::SCMOD_ALT | Sci::SCMOD_SHIFT) << 16)),
            binding.command);
    connect(&editor, &Sci::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_SELECTION)
            keepStream();
    });
}

void TMemoStreamSelection::keepStream() {
    // SCI_SETSEL below can raise SCN_UPDATEUI again; this return ends that round.
    if (sci(Sci::SCI_GETSELECTIONMODE) == Sci::SC_SEL_STREAM && sci(Sci::SCI_GETSELECTIONS) == 1)
        return;
    // The stream from the main selection's anchor to its caret: what the mouse or keys swept.
    const long caret = sci(Sci::SCI_GETCURRENTPOS);
    const long anchor = sci(Sci::SCI_GETANCHOR);
    // Setting the mode makes plain caret moves extend the selection until SCI_CANCEL ends it, so
    // the cancel must follow.
    sci(Sci::SCI_SETSELECTIONMODE, Sci::SC_SEL_STREAM);
    sci(Sci::SCI_CANCEL);
    // Passing the anchor first keeps a backward sweep backward.
    sci(Sci::SCI_SETSEL, static_cast<std::uintptr_t>(anchor), caret);
}

} // namespace platform
