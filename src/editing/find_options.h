// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace editing {

// What a search looks for besides the text: the direction from the selection, whether letter
// case must match, and whether the match must be a whole word.
struct TFindOptions {
    bool down = true;
    bool matchCase = false;
    bool wholeWord = false;

    friend bool operator==(const TFindOptions&, const TFindOptions&) = default;
};

} // namespace editing
