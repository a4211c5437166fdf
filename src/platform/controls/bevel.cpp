// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/bevel.h"

#include <QPainter>

namespace platform {

TBevel::TBevel(QWidget* parent) : QWidget(parent) {
    // A bevel is decoration: clicks pass through to the form beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::setShape(Shape value) {
    m_shape = value;
    update();
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    const int right = width() - 1;
    const int bottom = height() - 1;
    switch (m_shape) {
    case TopLine: // etched: shadow on the edge, highlight just inside it
        painter.setPen(shadow);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(highlight);
        painter.drawLine(0, 1, right, 1);
        break;
    case LeftLine:
        painter.setPen(shadow);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(highlight);
        painter.drawLine(1, 0, 1, bottom);
        break;
    case RaisedBox:
        painter.setPen(highlight);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(shadow);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
        break;
    }
}

} // namespace platform
