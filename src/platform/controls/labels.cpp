// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/labels.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace platform {
namespace {

// Pen width per unit of missing weight, as a share of the pixel size: from bold (700) to black
// (900) the stems of a sans-serif face grow by about a twentieth of the em.
constexpr qreal kPenPerWeight = 0.05 / 200.0;

} // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::SetFontWeight(int weight) {
    QFont heavier = font();
    heavier.setWeight(static_cast<QFont::Weight>(weight));
    setFont(heavier);
}

qreal TLabel::MissingWeightPen() const {
    const QFontInfo drawn(font());
    const int available = QFontDatabase::weight(drawn.family(), drawn.styleName());
    if (available <= 0 || font().weight() <= available)
        return 0;
    return drawn.pixelSize() * (font().weight() - available) * kPenPerWeight;
}

void TLabel::paintEvent(QPaintEvent* event) {
    const qreal pen = MissingWeightPen();
    if (pen <= 0 || textFormat() == Qt::RichText || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // The same place QLabel gives plain text, filled and outlined in the label's text colour.
    const QFontMetrics metrics = fontMetrics();
    const QRect box = style()->itemTextRect(metrics, contentsRect(), static_cast<int>(alignment()),
                                            isEnabled(), text());
    QPainterPath outline;
    outline.addText(box.left(), box.top() + metrics.ascent(), font(), text());
    const QColor colour = palette().color(foregroundRole());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(outline);
}

} // namespace platform
