// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace platform {

// A glyph bitmap holds its images side by side, each as wide as the bitmap is high (the normal
// one first, then a greyed one). Only the first is ever shown, since no button is disabled; the
// colour of the bitmap's bottom-left pixel is transparent.
QPixmap LoadGlyph(const QString& path);

} // namespace platform
