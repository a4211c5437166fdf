// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scintilla/scintilla_messages.h"

#include <QObject>

namespace platform {

// The mark on the last match, which keeps it visible while the find dialog has the focus (the
// editor hides its own selection then): a translucent box in the selection colour under the
// text. It goes with the next edit, search or selection change.
class TMemoMatchMark final : public QObject {
public:
    static constexpr int kIndicator = 8;

    explicit TMemoMatchMark(QsciScintillaBase& editor);

    void Mark(qsizetype start, qsizetype end);
    void Clear();
    // The selection colour of the theme, set again when the theme changes.
    void SetColour(const QColor& highlight);

private:
    void selectionMoved(int updated);

    TScintillaMessages sci;
    qsizetype m_start = -1;
    qsizetype m_end = -1;
};

} // namespace platform
