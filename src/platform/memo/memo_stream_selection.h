// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <QObject>

namespace platform {

// Only stream selections. Scintilla also offers rectangular selections (Alt+drag,
// Alt+Shift+arrows) and several selections at once; the edit commands cut, copy and replace one
// range of bytes, so with either of those they would act on something other than what is
// highlighted (a cut would take whole lines between the columns). Those keys extend a plain
// selection instead, the mouse's rectangle modifier is one no desktop passes on to a window,
// and any other way into such a selection is turned back into the stream it spans, before
// anything else hears that the selection changed.
class TMemoStreamSelection final : public QObject {
public:
    explicit TMemoStreamSelection(QsciScintillaBase& editor);

private:
    void keepStream();

    TScintillaMessages sci;
};

} // namespace platform
