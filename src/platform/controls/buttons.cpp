// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/buttons.h"

#include "platform/controls/glyphs.h"

namespace platform {

// Both kinds of button turn a resource path into an icon through LoadGlyph and keep the path for
// their glyph property. A speed button shows its text until a glyph loads.
TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::SetGlyph(const QString& path) {
    m_glyph = path;
    const QPixmap glyph = LoadGlyph(path);
    setIcon(QIcon(glyph));
    setIconSize(glyph.size());
    // A path that does not load gives a null pixmap, and the caption shows instead.
    setToolButtonStyle(glyph.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
}

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::SetGlyph(const QString& path) {
    m_glyph = path;
    const QPixmap glyph = LoadGlyph(path);
    setIcon(QIcon(glyph));
    setIconSize(glyph.size());
}

} // namespace platform
