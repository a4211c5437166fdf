// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace platform {

// The frame the window manager will draw around a top-level window that has not appeared yet,
// asked of the window manager itself (X11's _NET_REQUEST_FRAME_EXTENTS). Nothing when the window
// system is not X11, no window manager answers the question, or the answer does not come soon.
std::optional<QMargins> RequestFrameExtents(QWidget* window);

} // namespace platform
