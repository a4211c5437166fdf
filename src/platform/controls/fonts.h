// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {

// The stored layouts name faces of another desktop ("MS Sans Serif", "Arial Black"); map each
// to the closest face installed here. Safe to call more than once.
void RegisterFontSubstitutes();

// Applies the "fontHeight" property of the stored layouts: a negative height is the character
// height in pixels without internal leading, a positive one the cell height.
void ApplyStoredFontHeights(QWidget* root);

} // namespace platform
