// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <Qsci/qsciscintillabase.h>
#include <cstdint>

namespace platform {

// The one way the editor and its parts send Scintilla a message: positions and pointers go in
// as the integers Scintilla's interface takes.
class TScintillaMessages {
public:
    explicit TScintillaMessages(const QsciScintillaBase& editor) : m_editor(&editor) {}

    long operator()(unsigned int message, std::uintptr_t wParam = 0,
                    std::intptr_t lParam = 0) const {
        return m_editor->SendScintilla(message, static_cast<unsigned long>(wParam),
                                       static_cast<long>(lParam));
    }

    // The bytes from `start` on, `length` of them made contiguous where Scintilla keeps them,
    // without copying them into a C string, so zero bytes come along; valid until the next change.
    // Only the range is made contiguous: asking for the whole text would move Scintilla's gap to
    // the end, and the next change would move it back through all the bytes after it.
    const char* Range(qsizetype start, qsizetype length) const {
        return reinterpret_cast<const char*>((*this)(QsciScintillaBase::SCI_GETRANGEPOINTER,
                                                     static_cast<std::uintptr_t>(start), length));
    }

private:
    const QsciScintillaBase* m_editor;
};

// A colour as Scintilla takes it: red in the low byte, then green, then blue.
inline long ScintillaColour(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace platform
