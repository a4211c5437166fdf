// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/glyphs.h"

#include <QBitmap>
#include <QImage>

namespace platform {

// Cuts the first image from a strip and clears its background; a bitmap that cannot be read gives
// a null pixmap.
QPixmap LoadGlyph(const QString& path) {
    QImage bitmap(path);
    if (bitmap.isNull())
        return {};
    // A 32 by 16 strip gives 16; one narrower than it is high keeps its full width.
    const int side = std::min(bitmap.width(), bitmap.height());
    QImage first = bitmap.copy(0, 0, side, bitmap.height()).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = bitmap.pixel(0, bitmap.height() - 1);
    for (int y = 0; y < first.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(first.scanLine(y));
        for (int x = 0; x < first.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(first);
}

} // namespace platform
