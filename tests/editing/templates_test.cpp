// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/templates.h"

#include <gtest/gtest.h>

namespace {

using editing::Template;

struct TemplateRow {
    Template which;
    std::string_view text;
    std::size_t characters;
};

// Every "\n" below is two characters, backslash and n: Perl's escape, never a line break.
constexpr TemplateRow kRows[] = {
    {Template::Print, "print \"Something\\n\";", 20},
    {Template::Open, "open (NAME, \">$value\");", 23},
    {Template::InsertValue, "$valuename = \"\";", 16},
    {Template::NewSub, "sub name {", 10},
    {Template::EndSub, "}", 1},
    {Template::PlainTextHeader, "print \"Content-Type: text/plain\\n\\n\";", 37},
    {Template::HtmlHeader, "print \"Content-type: text/html\\n\\n\";", 36},
};

class TemplateTable : public testing::TestWithParam<TemplateRow> {};

TEST_P(TemplateTable, TextIsExactAndHoldsNoLineBreak) {
    const TemplateRow& row = GetParam();
    EXPECT_EQ(editing::TemplateText(row.which), row.text);
    EXPECT_EQ(editing::TemplateText(row.which).size(), row.characters);
    EXPECT_EQ(row.text.find_first_of("\r\n"), std::string_view::npos);
}

INSTANTIATE_TEST_SUITE_P(AllButtons, TemplateTable, testing::ValuesIn(kRows));

TEST(ScriptHeader, IsTheFifteenCharacterPerlLine) {
    EXPECT_EQ(editing::kScriptHeader, "#!/usr/bin/perl");
    EXPECT_EQ(editing::kScriptHeader.size(), 15u);
}

} // namespace
