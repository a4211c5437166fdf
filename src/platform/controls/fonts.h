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

// Applies the form's own stored height the moment its layout code sets it, which is before the
// controls are made: they are then made in the face at its size, rather than all being told of
// a new font once made. Call before the layout code runs; ApplyStoredFontHeights afterwards
// still sees to the controls that carry a height of their own. A client area (TAlignPanel) made
// without a parent, as for a scroll area, is made in that font too.
void ApplyFontHeightWhenSet(QWidget* form);

} // namespace platform
