// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <QObject>

namespace platform {

// The strike-out line of the editor's font. Scintilla's styles have bold, italic and underline
// but no strike-out, so an indicator over the whole text draws it, and new text takes it too.
class TMemoStrikeOut final : public QObject {
public:
    static constexpr int kIndicator = 9;

    explicit TMemoStrikeOut(QsciScintillaBase& editor);

    // Draws the line, in the text's colour, or takes it away.
    void Apply(bool on, const QColor& color);

private:
    TScintillaMessages sci;
    bool m_on = false;
};

} // namespace platform
