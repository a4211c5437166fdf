// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/align_panel.h"

#include <QEvent>
#include <QFont>
#include <QVariant>
#include <algorithm>

namespace platform {
namespace {

// Places a form's direct children by their "align" property. Each resize runs alignChildren, which
// stacks bands from the top and bottom edges and gives the gap between them to the client child.
// minimumSizeHint works out from the same children how small the area may become. A child without
// the property reads as an empty string and is never moved.
QString alignOf(const QWidget* child) {
    return child->property("align").toString();
}

QList<QWidget*> controlsOf(const QWidget* parent) {
    return parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TAlignPanel::TAlignPanel(QWidget* parent) : QWidget(parent) {
    // Qt chose the font while this was still a plain QWidget; an empty font chooses it again,
    // now with the face the application keeps for client areas (fonts.cpp), and sets none of
    // its own: once placed in its form, the area still takes the form's font.
    if (parent == nullptr)
        setFont(QFont());
}

QSize TAlignPanel::minimumSizeHint() const {
    int right = 0;
    int bottom = 0;
    int bottomBand = 0;
    for (const QWidget* child : controlsOf(this)) {
        const QString align = alignOf(child);
        if (align == QLatin1String("bottom"))
            bottomBand += child->height();
        else if (align == QLatin1String("top"))
            bottom = std::max(bottom, child->y() + child->height());
        else if (align.isEmpty()) {
            right = std::max(right, child->x() + child->width());
            bottom = std::max(bottom, child->y() + child->height());
        }
    }
    // A plain control at y 20, 30 high, with a bottom band of 19 needs 20 + 30 + 19 = 69 pixels.
    return {right, bottom + bottomBand};
}

void TAlignPanel::alignChildren() {
    int top = 0;
    int bottom = height();
    QWidget* client = nullptr;
    for (QWidget* child : controlsOf(this)) {
        const QString align = alignOf(child);
        if (align == QLatin1String("top")) {
            child->setGeometry(0, top, width(), child->height());
            top += child->height();
        } else if (align == QLatin1String("bottom")) {
            // Bottom children stack upwards, so the first one found lies lowest.
            bottom -= child->height();
            child->setGeometry(0, bottom, width(), child->height());
        } else if (align == QLatin1String("client")) {
            client = child;
        }
    }
    // Placed last, once every band has been counted; max stops a negative height when the bands
    // overlap.
    if (client)
        client->setGeometry(0, top, width(), std::max(0, bottom - top));
}

void TAlignPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignChildren();
}

bool TAlignPanel::event(QEvent* event) {
    // The hint depends on the children, so the layout must ask for it again.
    if (event->type() == QEvent::Polish || event->type() == QEvent::ChildAdded)
        updateGeometry();
    return QWidget::event(event);
}

} // namespace platform
