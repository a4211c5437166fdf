// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>

namespace platform {

// The client area of a form. Children carry an "align" property ("top", "bottom" or "client");
// top-aligned ones keep their height along the top edge at full width, bottom-aligned ones along
// the bottom, the client-aligned one takes what is left; the rest keep their stored places.
// The area never lays out smaller than its content needs: below that, the form scrolls.
class TAlignPanel : public QWidget {
    Q_OBJECT

public:
    explicit TAlignPanel(QWidget* parent = nullptr);

    // The smallest client area that shows every unaligned control and the bottom-aligned ones.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void alignChildren();
};

} // namespace platform
