// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <Qsci/qsciscintillabase.h>

namespace platform {

// The editor's whole text where Scintilla keeps it, without copying it; valid until the next
// change to the text.
inline QByteArrayView HeldText(const QsciScintillaBase& editor) {
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(
        editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return {bytes, length};
}

} // namespace platform
