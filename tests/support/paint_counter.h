// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Counts the paint events a widget receives, so a test can see that a window went on painting
// while an operation ran.

#include <QEvent>
#include <QObject>

namespace test_support {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

} // namespace test_support
