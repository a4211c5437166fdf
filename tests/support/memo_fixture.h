// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An editor on its own, set up as the editor's tests need it: shown at a usable size, holding a
// text with history, and ending its loads as the main window ends them.

#include "platform/files/file_errors.h"
#include "platform/memo/memo.h"
#include "platform/scintilla/scintilla_messages.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTest>

namespace test_support {

// Shows the editor at `size` and waits until it is on the screen; false when it never was.
[[nodiscard]] inline bool ShowEditor(platform::TMemo& memo, QSize size = {400, 300}) {
    memo.resize(size);
    memo.show();
    return QTest::qWaitForWindowExposed(&memo);
}

// Gives the editor `text`, a selection and something to undo. The edit goes at the end, so that
// the text still starts as it was given.
inline void GiveEditorHistory(platform::TMemo& memo, const QByteArray& text) {
    memo.SetText(text);
    const platform::TScintillaMessages sci(memo);
    sci(QsciScintillaBase::SCI_APPENDTEXT, 1, reinterpret_cast<std::intptr_t>("#"));
    memo.SetSelection(1, 3);
    QVERIFY(memo.CanUndo());
}

// Hears every load of an editor end as the main window does: keeps why it could not be read,
// from the outcome, for the test to see.
class LoadEndings {
public:
    explicit LoadEndings(platform::TMemo& memo)
        : m_connection(QObject::connect(&memo, &platform::TMemo::LoadEnded, &memo, [this, &memo] {
              ++m_ended;
              try {
                  memo.LoadOperation().Outcome().ThrowIfFailed();
              } catch (const platform::Exception& error) {
                  m_error = QString::fromUtf8(error.what());
              }
          })) {}
    ~LoadEndings() { QObject::disconnect(m_connection); }
    LoadEndings(const LoadEndings&) = delete;
    LoadEndings& operator=(const LoadEndings&) = delete;

    // How many loads have ended, and the error of the last that failed (empty when none did).
    int ended() const { return m_ended; }
    const QString& error() const { return m_error; }

private:
    int m_ended = 0;
    QString m_error;
    QMetaObject::Connection m_connection;
};

} // namespace test_support
