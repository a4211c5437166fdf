// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

namespace editing {

// The first line of every new script.
inline constexpr std::string_view kScriptHeader = "#!/usr/bin/perl";

// A template button of the main window: its name in the stored layout, the piece of Perl it puts
// at the caret, and what a screen reader says it does. Every "\n" in a text is Perl's own escape,
// backslash and n, which the program never interprets; no text holds a line break. The
// description is translated (context "TForm1") and has %1 for the text, which no language
// changes.
struct TTemplateButton {
    std::string_view button;
    std::string_view text;
    const char* description;
};

// The one table of templates: a button's text is found by the button's name, never by a
// position. In the order the notebook's pages show them; their captions are the layout's.
inline constexpr std::array<TTemplateButton, 7> kTemplateButtons = {{
    {"SpeedButton12", R"(print "Something\n";)",
     QT_TRANSLATE_NOOP("TForm1", "Inserts a print statement: %1")},
    {"SpeedButton13", R"(open (NAME, ">$value");)",
     QT_TRANSLATE_NOOP("TForm1", "Inserts a statement that opens a file for writing: %1")},
    {"SpeedButton18", R"($valuename = "";)",
     QT_TRANSLATE_NOOP("TForm1", "Inserts a variable set to an empty string: %1")},
    {"SpeedButton16", R"(sub name {)",
     QT_TRANSLATE_NOOP("TForm1", "Inserts the start of a subroutine: %1")},
    {"SpeedButton17", R"(})",
     QT_TRANSLATE_NOOP("TForm1", "Inserts the closing brace that ends a subroutine: %1")},
    {"SpeedButton14", R"(print "Content-Type: text/plain\n\n";)",
     QT_TRANSLATE_NOOP("TForm1", "Inserts the CGI header of a plain-text page: %1")},
    {"SpeedButton15", R"(print "Content-type: text/html\n\n";)",
     QT_TRANSLATE_NOOP("TForm1", "Inserts the CGI header of an HTML page: %1")},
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
