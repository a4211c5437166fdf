// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Qt's raster engine splits a large fill into pieces, hands them to the application's thread
// pool and waits for every piece. A piece handed to a thread that could not be started (no
// address space left for its stack, or a limit on threads reached) never runs: the window hangs
// painting, and so does the end of the program, which waits for that thread too. So the pool's
// threads are all started here, once, while threads and memory can still be had, and kept for
// the program's life: painting never needs a new thread after that. Nothing else may run long
// on that pool (QThreadPool::globalInstance()): a fill would wait behind it.
//
// Call it once, right after the application object is made and before any window paints.
void StartPaintThreads();

} // namespace platform
