// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one generated benchmark input: make_script BYTES lf|crlf|mixed utf8|stray OUT
#include "script_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Turns the four arguments into one MakeScript call and writes the result to OUT. Unknown words
// are not rejected: anything but crlf or mixed means LF, and anything but stray means UTF-8.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_script BYTES lf|crlf|mixed utf8|stray OUT\n");
        return 2;
    }
    const auto size = static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10));
    const bench::LineEnds ends = std::strcmp(argv[2], "crlf") == 0    ? bench::LineEnds::CrLf
                                 : std::strcmp(argv[2], "mixed") == 0 ? bench::LineEnds::Mixed
                                                                      : bench::LineEnds::Lf;
    const bench::Content content =
        std::strcmp(argv[3], "stray") == 0 ? bench::Content::StrayBytes : bench::Content::Utf8;
    const std::string script = bench::MakeScript(size, ends, content);
    // Binary mode, so the chosen line ends reach the file unchanged.
    std::FILE* out = std::fopen(argv[4], "wb");
    // fclose is checked too, because buffered bytes may only be written, and fail, there.
    if (!out || std::fwrite(script.data(), 1, script.size(), out) != script.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[4]);
        return 1;
    }
    return 0;
}
