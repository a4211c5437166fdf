// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/memo/memo_characters.h"

#include <QAccessible>
#include <QString>

namespace platform {

enum class TextSide { Before, At, After };

// The character, word, sentence or line before, at or after a character offset, with the offsets
// where it starts and ends (-1 and -1 when there is none), by the rules Qt's own text widgets
// follow for a screen reader. A line is what Scintilla holds as one, its CR LF included, and so
// is a paragraph. Only the lines around the offset are read, widened while an item runs past
// them; the whole text only for NoBoundary.
QString TextAround(const TMemoCharacters& characters, TextSide side, int offset,
                   QAccessible::TextBoundaryType type, int* startOffset, int* endOffset);

} // namespace platform
