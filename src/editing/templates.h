// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace editing {

// The first line of every new script.
inline constexpr std::string_view kScriptHeader = "#!/usr/bin/perl";

// The pieces of Perl that the template buttons put at the caret. Every "\n" in them is Perl's
// own escape, backslash and n, which the program never interprets; no text holds a line break.
enum class Template { Print, Open, InsertValue, NewSub, EndSub, PlainTextHeader, HtmlHeader };

inline constexpr std::array<std::string_view, 7> kTemplateTexts = {
    R"(print "Something\n";)",
    R"(open (NAME, ">$value");)",
    R"($valuename = "";)",
    R"(sub name {)",
    R"(})",
    R"(print "Content-Type: text/plain\n\n";)",
    R"(print "Content-type: text/html\n\n";)",
};

constexpr std::string_view TemplateText(Template which) {
    return kTemplateTexts[static_cast<std::size_t>(which)];
}

} // namespace editing
