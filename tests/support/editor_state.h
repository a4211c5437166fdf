// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor shows and remembers, to prove that a failed or a no-op load left it alone.

#include "platform/memo/memo.h"

#include <QTest>

namespace test_support {

struct EditorState {
    QByteArray text;
    qsizetype selStart = 0;
    qsizetype selLength = 0;
    bool canUndo = false;

    static EditorState of(const platform::TMemo& memo) {
        return {memo.Text(), memo.SelStart(), memo.SelLength(), memo.CanUndo()};
    }
    bool operator==(const EditorState&) const = default;
};

inline char* toString(const EditorState& state) {
    // One arg() call: the percent-encoded text must not be read as a placeholder.
    return QTest::toString(QStringLiteral("text %1, selection %2+%3, undo %4")
                               .arg(QString::fromLatin1(state.text.left(200).toPercentEncoding()),
                                    QString::number(state.selStart),
                                    QString::number(state.selLength),
                                    state.canUndo ? QStringLiteral("yes") : QStringLiteral("no")));
}

} // namespace test_support
