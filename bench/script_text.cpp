// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_text.h"

#include <array>
#include <string_view>

namespace bench {
namespace {

// A small fixed generator: the same input on every machine and every run.
class Random {
public:
    // The multiplication spreads small seeds over 32 bits, wrapping on overflow: seed 1 gives
    // 2654435762. Adding 1 keeps seed 0 from giving state 0, from which Next would return nothing
    // but 0.
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    std::uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // The bound must not be zero; the result runs from 0 to bound - 1.
    std::size_t Below(std::size_t bound) { return Next() % bound; }

private:
    std::uint32_t m_state;
};

constexpr std::array<std::string_view, 16> kLines = {
    "#!/usr/bin/perl",
    "use strict;",
    "print \"Content-type: text/html\\n\\n\";",
    "print \"<html><head><title>Guest book</title></head><body>\\n\";",
    "my $name = $query->param('name');",
    "my $comment = $query->param('comment');",
    "open (NAME, \">>$value\") || die \"Cannot open $value: $!\";",
    "print NAME \"$name\\t$comment\\n\";",
    "close (NAME);",
    "sub print_entry {",
    "    my ($entry) = @_;",
    "    $entry =~ s/</&lt;/g;",
    "    print \"<p>$entry</p>\\n\";",
    "}",
    "# Read the guest book and show every entry, newest first.",
    "foreach my $line (reverse <BOOK>) { print_entry($line); }",
};

// A hex escape takes in every hex digit after it, so the literal is split before "e" and the "be"
// of the last line is written as escapes.
constexpr std::array<std::string_view, 3> kUtf8Lines = {
    "print \"<p>Caf\xc3\xa9 cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
    "e</p>\\n\";",
    "my $price = \"\xe2\x82\xac 5\"; # \xe4\xb8\xad\xe6\x96\x87",
    "print \"\xc3\x84pfel, \xc3\x96l und \xc3\x9c\x62\x65rmut\\n\";",
};

// Latin-1 letters, a lone 0xFF and a zero byte: bytes a script from an old editor may hold.
constexpr std::array<std::string_view, 2> kStrayLines = {
    "print \"Caf\xe9 cr\xe8me\\n\"; # \xff",
    std::string_view("my $nul = \"a\0b\";", 16),
};

// Only Mixed draws a number, so Lf and CrLf scripts with the same seed and content hold the same
// sequence of lines.
std::string_view LineEnd(LineEnds ends, Random& random) {
    switch (ends) {
    case LineEnds::Lf:
        return "\n";
    case LineEnds::CrLf:
        return "\r\n";
    case LineEnds::Mixed:
        break;
    }
    constexpr std::array<std::string_view, 3> kEnds = {"\n", "\r\n", "\r"};
    return kEnds[random.Below(kEnds.size())];
}

} // namespace

std::string MakeScript(std::size_t size, LineEnds ends, Content content, std::uint32_t seed) {
    Random random(seed);
    std::string script;
    // The slack holds the line that crosses the requested size, so appending never reallocates.
    script.reserve(size + 128);
    while (script.size() < size) {
        // Of 40 values, 37 gives a UTF-8 line and 38 a stray one if asked for. Otherwise the
        // remainder picks: 38 % 16 = 6, the "open" line.
        const std::size_t pick = random.Below(40);
        std::string_view line = kLines[pick % kLines.size()];
        if (pick == 37)
            line = kUtf8Lines[random.Below(kUtf8Lines.size())];
        else if (pick == 38 && content == Content::StrayBytes)
            line = kStrayLines[random.Below(kStrayLines.size())];
        script.append(line);
        script.append(LineEnd(ends, random));
    }
    // Cuts to exactly the requested size, which may end the script inside a line.
    script.resize(size);
    return script;
}

} // namespace bench
