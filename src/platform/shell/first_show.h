#pragma once

class QWidget;

namespace platform {

// Centres a top-level window on its screen by its outer size the first time it is shown; every
// later showing leaves it where it was when it was hidden. The outer size counts the frame that
// the window manager draws: until the window has been framed itself, the frame of another
// framed window of the program stands in for its own.
void CenterOnFirstShow(QWidget* window);

} // namespace platform
