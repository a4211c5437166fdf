// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A load the test keeps running: a source whose read waits at a gate until the test opens it, as
// a read from a slow or stuck disk would.

#include "platform/loading/text_load.h"

#include <QByteArray>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

namespace test_support {

// Holds a source's read until the test says so; tells the test when a read reached it and when
// the source is gone.
struct LoadGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::atomic<bool> reached{false};
    std::atomic<bool> sourceGone{false};

    void Open() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    // True once a read has reached the gate; false when none did within five seconds.
    bool WaitReached() const {
        return QTest::qWaitFor([this] { return reached.load(); }, 5000);
    }
    void WaitOpen() {
        reached = true;
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return open; });
    }
    // The same, given up after `timeout`: a wait on the thread that should have opened the gate
    // then fails the test instead of hanging it.
    void WaitOpenFor(std::chrono::milliseconds timeout) {
        reached = true;
        std::unique_lock lock(mutex);
        changed.wait_for(lock, timeout, [this] { return open; });
    }
};

// A fixed text whose first read waits at the gate.
class THeldSource final : public platform::TTextSource {
public:
    THeldSource(QByteArray text, std::shared_ptr<LoadGate> gate)
        : m_text(std::move(text)), m_gate(std::move(gate)) {}
    ~THeldSource() override { m_gate->sourceGone = true; }
    THeldSource(const THeldSource&) = delete;
    THeldSource& operator=(const THeldSource&) = delete;

    qint64 ExpectedSize() const override { return m_text.size(); }
    std::size_t Read(char* buffer, std::size_t size) override {
        m_gate->WaitOpen();
        const auto given = std::min(size, static_cast<std::size_t>(m_text.size() - m_given));
        std::memcpy(buffer, m_text.constData() + m_given, given);
        m_given += static_cast<qsizetype>(given);
        return given;
    }
    bool Changed() const override { return false; } // a fixed text never changes
    void Restart() override { m_given = 0; }

private:
    QByteArray m_text;
    std::shared_ptr<LoadGate> m_gate;
    qsizetype m_given = 0;
};

inline std::unique_ptr<platform::TTextSource> HeldSource(QByteArray text,
                                                         std::shared_ptr<LoadGate> gate) {
    return std::make_unique<THeldSource>(std::move(text), std::move(gate));
}

} // namespace test_support
