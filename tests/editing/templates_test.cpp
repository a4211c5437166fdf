// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the template buttons and New put into the editor go in as they are, with no line break
// conversion on the way: a line break in one would be a lone LF in a script whose every other
// line ends in CR LF. What each button inserts, and where the caret ends, is checked on the real
// buttons in the main window's tests.
#include "editing/templates.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kLineBreakBytes = "\r\n";

TEST(Templates, NoTextHoldsALineBreak) {
    for (const std::string_view text : editing::kTemplateTexts)
        EXPECT_EQ(text.find_first_of(kLineBreakBytes), std::string_view::npos) << text;
}

TEST(ScriptHeader, HoldsNoLineBreak) {
    EXPECT_EQ(editing::kScriptHeader.find_first_of(kLineBreakBytes), std::string_view::npos);
}

} // namespace
