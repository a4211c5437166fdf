// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A paste the test keeps running: another program's text that comes, or fails to, only when the
// test says so, as from a program that takes its time.

#include "platform/selections/foreign_text_read.h"

#include <QByteArray>
#include <QPointer>
#include <memory>

namespace test_support {

class THeldRead final : public platform::TForeignTextRead {
public:
    Outcome Result() const override { return m_outcome; }
    QByteArray TakeText() override { return std::move(m_text); }
    void Cancel() override {
        m_outcome = Outcome::Cancelled;
        m_text = QByteArray();
    }

    // Ends the read as the other program's answer would: with its whole text, or how it went
    // wrong. Ended follows from the event loop, as from a real read.
    void Finish(Outcome outcome, QByteArray text = {}) {
        if (m_outcome != Outcome::Running)
            return;
        m_outcome = outcome;
        m_text = std::move(text);
        QMetaObject::invokeMethod(
            this, [this] { emit Ended(); }, Qt::QueuedConnection);
    }

private:
    Outcome m_outcome = Outcome::Running;
    QByteArray m_text;
};

// A held read to hand to the editor, and the test's hold on it, which goes null once the paste
// has let the read go.
struct HeldPaste {
    std::unique_ptr<THeldRead> read = std::make_unique<THeldRead>();
    QPointer<THeldRead> held = read.get();
};

} // namespace test_support
