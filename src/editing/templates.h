// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace editing {

// The first line of every new script.
inline constexpr std::string_view kScriptHeader = "#!/usr/bin/perl";

// A template button of the main window, by its name in the stored layout, and the piece of Perl
// it puts at the caret. Every "\n" in a text is Perl's own escape, backslash and n, which the
// program never interprets; no text holds a line break.
struct TTemplateButton {
    std::string_view button;
    std::string_view text;
};

// The one table of templates: a button's text is found by the button's name, never by a
// position. In the order the notebook's pages show them; each comment gives the page and the
// caption the layout shows.
inline constexpr std::array<TTemplateButton, 7> kTemplateButtons = {{
    {"SpeedButton12", R"(print "Something\n";)"},                  // Standard: Print
    {"SpeedButton13", R"(open (NAME, ">$value");)"},               // Standard: Open
    {"SpeedButton18", R"($valuename = "";)"},                      // Standard: Insert Value
    {"SpeedButton16", R"(sub name {)"},                            // Subs: New Sub
    {"SpeedButton17", R"(})"},                                     // Subs: End Sub
    {"SpeedButton14", R"(print "Content-Type: text/plain\n\n";)"}, // Content: Text
    {"SpeedButton15", R"(print "Content-type: text/html\n\n";)"},  // Content: HTML
}};

// The text of the named button's template. Evaluated while compiling, so a name the table
// lacks is a build error, not a button that inserts nothing.
consteval std::string_view TemplateText(std::string_view button) {
    for (const TTemplateButton& row : kTemplateButtons) {
        if (row.button == button)
            return row.text;
    }
    throw "no template button of that name";
}

} // namespace editing
