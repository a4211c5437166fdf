// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where the program puts its windows: the main window and the About box centred on the screen,
// dialogs with their left edge at (screen width - width) / 2 and their top edge at
// (screen height - height) / 3. Both go by the outer size, the window with the frame the window
// manager draws around it, and the quotients are truncated toward zero. Window managers differ in
// where they put new windows, so the program places every one itself.
enum class TPlacement { Centred, DialogRule };

// The outer top-left corner the rule gives a window of `outer` size on `screen`.
QPoint PlacedCorner(const QRect& screen, const QSize& outer, TPlacement placement);

// The frame around a top-level window: its own once it has been shown, else the window manager's
// answer for it, else the frame of another window of the program already on screen.
QMargins FrameMargins(QWidget* window);

// Places a hidden window, or one in its show event (before it appears), so that it appears where
// the rule says; it is never moved once visible.
void PlaceWindow(QWidget* window, TPlacement placement);

// PlaceWindow at the first showing; every later showing leaves the window where it was left.
void PlaceOnFirstShow(QWidget* window, TPlacement placement);

} // namespace platform
