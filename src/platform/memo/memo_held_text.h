// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <QByteArrayView>
#include <Qsci/qsciscintillabase.h>

namespace platform {

// The editor's whole text where Scintilla keeps it, without copying it; valid until the next
// change to the text.
inline QByteArrayView HeldText(const QsciScintillaBase& editor) {
    const TScintillaMessages sci(editor);
    const long length = sci(QsciScintillaBase::SCI_GETLENGTH);
    const auto* bytes =
        reinterpret_cast<const char*>(sci(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return {bytes, length};
}

} // namespace platform

namespace platform {

// The text made read-only for as long as an operation reads it where it is held or is about to
// replace it; as it was before again when this goes, or on Release, so that holds nest.
class TTextHeldStill {
public:
    explicit TTextHeldStill(QsciScintillaBase& editor)
        : m_editor(&editor), m_wasReadOnly(messages()(QsciScintillaBase::SCI_GETREADONLY) != 0) {
        messages()(QsciScintillaBase::SCI_SETREADONLY, 1);
    }
    ~TTextHeldStill() { Release(); }
    TTextHeldStill(const TTextHeldStill&) = delete;
    TTextHeldStill& operator=(const TTextHeldStill&) = delete;

    void Release() {
        if (m_editor)
            messages()(QsciScintillaBase::SCI_SETREADONLY, m_wasReadOnly ? 1 : 0);
        m_editor = nullptr;
    }

private:
    TScintillaMessages messages() const { return TScintillaMessages(*m_editor); }

    QsciScintillaBase* m_editor;
    bool m_wasReadOnly;
};

} // namespace platform
