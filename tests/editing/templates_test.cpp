// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the template buttons and New put into the editor go in as they are, with no line break
// conversion on the way: a line break in one would be a lone LF in a script whose every other
// line ends in CR LF. What each button inserts, and where the caret ends, is checked on the real
// buttons in the main window's tests.
#include "editing/templates.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr std::string_view kLineBreakBytes = "\r\n";

TEST(Templates, NoTextHoldsALineBreak) {
    for (const editing::TTemplateButton& row : editing::kTemplateButtons)
        EXPECT_EQ(row.text.find_first_of(kLineBreakBytes), std::string_view::npos) << row.button;
}

// A text is found by its button's name: a second row for a name would never be reached.
TEST(Templates, EachButtonHasOneRow) {
    std::set<std::string_view> buttons;
    for (const editing::TTemplateButton& row : editing::kTemplateButtons)
        EXPECT_TRUE(buttons.insert(row.button).second) << row.button;
}

TEST(ScriptHeader, HoldsNoLineBreak) {
    EXPECT_EQ(editing::kScriptHeader.find_first_of(kLineBreakBytes), std::string_view::npos);
}

} // namespace
