// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the end-to-end benchmarks share: a clock, the process's memory, a way to know the
// editor really painted, and the one line format bench/run.sh reads.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace bench {

class Stopwatch {
public:
    Stopwatch() : m_start(std::chrono::steady_clock::now()) {}
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

// The processor time this process spent, all threads: what a key costs on a loaded machine too.
class CpuStopwatch {
public:
    CpuStopwatch() : m_start(Now()) {}
    double Milliseconds() const { return (Now() - m_start) * 1e3; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
    double m_start;
};

// A value of /proc/self/status in KiB: "VmRSS" now, "VmHWM" the peak so far.
inline long StatusKib(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One result line: "RESULT <name> <value>".
inline void Report(const char* name, double value) {
    std::printf("RESULT %s %.3f\n", name, value);
    std::fflush(stdout);
}

// Counts the paints the editor's text area receives, so a measurement ends only once the
// change is on screen.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QAbstractScrollArea* editor) : m_viewport(editor->viewport()) {
        m_viewport->installEventFilter(this);
    }
    int Count() const { return m_count; }

    // Lets every queued event run, then paints the text area now and waits for that paint.
    void Repaint() {
        QApplication::processEvents();
        const int before = m_count;
        m_viewport->repaint();
        while (m_count == before)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_viewport && event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    QWidget* m_viewport;
    int m_count = 0;
};

// A key typed into the editor: press and release, as the keyboard sends them.
inline void TypeKey(QWidget* editor, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &release);
}

} // namespace bench
