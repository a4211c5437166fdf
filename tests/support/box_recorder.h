// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The message boxes the program shows, recorded instead of run modally, so that a test reads
// what was said and never blocks on a box. While a recorder lives it takes every box that goes
// through the application's message box hook; the boxes run modally again once it is gone.

#include "platform/shell/application.h"

#include <QMessageBox>
#include <QStringList>

namespace test_support {

class BoxRecorder {
public:
    BoxRecorder() {
        platform::TApplication::SetMessageBoxHookForTesting([this](QMessageBox& box) {
            m_texts << box.text();
            m_captionedTexts << box.windowTitle() + QLatin1Char('|') + box.text();
        });
    }
    ~BoxRecorder() { platform::TApplication::SetMessageBoxHookForTesting({}); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // The text of each box, in the order they were shown.
    const QStringList& texts() const { return m_texts; }
    // Each box as "caption|text", in the order they were shown.
    const QStringList& captionedTexts() const { return m_captionedTexts; }
    bool isEmpty() const { return m_texts.isEmpty(); }
    void clear() {
        m_texts.clear();
        m_captionedTexts.clear();
    }

    // How a box with this text and the program's own caption is recorded.
    static QString captioned(const QString& text) {
        return platform::TApplication::Title() + QLatin1Char('|') + text;
    }

private:
    QStringList m_texts;
    QStringList m_captionedTexts;
};

} // namespace test_support
