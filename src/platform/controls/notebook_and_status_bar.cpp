// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/notebook_and_status_bar.h"

#include "platform/controls/notebook_accessible.h"

#include <QStackedWidget>

namespace platform {
namespace {

class TTabRow : public QTabBar {
public:
    explicit TTabRow(QWidget* parent) : QTabBar(parent) {
        setExpanding(false);
        setDrawBase(false);
    }

protected:
    QSize tabSizeHint(int index) const override {
        return {QTabBar::tabSizeHint(index).width(), TTabbedNotebook::kTabHeight};
    }
};

} // namespace

TTabbedNotebook::TTabbedNotebook(QWidget* parent) : QTabWidget(parent) {
    InstallNotebookAccessibility();
    setTabBar(new TTabRow(this));
    // Only a click on a tab takes the focus; a click on a page's buttons must leave it alone.
    // (Qt hands a focus policy on to the focus proxy, so the tab row's own comes last.)
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(tabBar());
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

void TTabbedNotebook::placePages() {
    auto* pages = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pages)
        return;
    pages->setGeometry(kPageOrigin.x(), kPageOrigin.y(), width() - 2 * kPageOrigin.x(),
                       height() - kPageOrigin.y() - kPageOrigin.x());
}

void TTabbedNotebook::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    placePages();
}

void TTabbedNotebook::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    placePages();
}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
}

} // namespace platform
