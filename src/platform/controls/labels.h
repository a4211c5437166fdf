// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace platform {

// A label whose font may ask for a heavier weight than any installed face has: the stored
// layouts name "Arial Black", and its stand-ins stop at bold. The missing weight is made up by
// drawing the glyph outlines with a pen as wide as the difference, so the text stays as heavy
// as it was drawn to be; with a face that has the weight, the label draws as any other.
class TLabel : public QLabel {
    Q_OBJECT
    // The font weight of the stored layout (QFont::Weight values: 700 bold, 900 black).
    Q_PROPERTY(int fontWeight READ FontWeight WRITE SetFontWeight)

public:
    explicit TLabel(QWidget* parent = nullptr);

    int FontWeight() const { return font().weight(); }
    void SetFontWeight(int weight);

    // The width of the pen that makes up for the weight the installed face lacks; 0 if none.
    qreal MissingWeightPen() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
