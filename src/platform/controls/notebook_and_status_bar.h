// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

namespace platform {

// Tabs in one low row along the top edge; pages start at a fixed origin inside the notebook so
// that the controls on them keep their stored positions whatever the style draws.
class TTabbedNotebook : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int kTabHeight = 18;
    static constexpr QPoint kPageOrigin{4, 24};

    explicit TTabbedNotebook(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placePages();
};

// A status bar with a sizing grip at its right end, empty except while its form shows a passing
// message there (the progress of a long load).
class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TStatusBar(QWidget* parent = nullptr);
};

} // namespace platform
