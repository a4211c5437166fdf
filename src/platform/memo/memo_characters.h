// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <QString>
#include <QtGlobal>
#include <vector>

namespace platform {

// Character offsets over the editor's bytes, the unit a screen reader counts in. Scintilla's line
// character index says where each line starts, so an offset or a position is found by walking
// one line, never the whole text.
class TMemoCharacters {
public:
    // Allocates the line character index if the editor has none yet.
    explicit TMemoCharacters(const QsciScintillaBase& editor);

    int Count() const;
    int OffsetOf(qsizetype position) const;
    // The byte position of a character offset; offsets outside the text are clamped to it.
    qsizetype PositionOf(int offset) const;
    // The characters between two byte positions, each invalid byte as U+FFFD. `utf16Starts`, when
    // given, gets where each character starts in the returned string, and its length at the end.
    QString Text(qsizetype start, qsizetype end, std::vector<int>* utf16Starts = nullptr) const;

    int LineCount() const;
    int LineOf(int offset) const;
    // The first character offset of a line; LineCount() gives Count().
    int LineStart(int line) const;

private:
    qsizetype linePosition(int line) const;

    TScintillaMessages sci;
};

} // namespace platform
