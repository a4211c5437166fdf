// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The notebook's tab row as a screen reader sees it: a list of page tabs, the current one
// selected, and focused only while the row has the keyboard. (Qt's own tabs report the current
// one as focused wherever the keyboard is, so a screen reader heard of a focused tab while the
// editor had the focus.) Installed once, for every notebook.
void InstallNotebookAccessibility();

} // namespace platform
