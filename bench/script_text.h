// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

enum class LineEnds { Lf, CrLf, Mixed };
enum class Content { Utf8, StrayBytes };

// A Perl CGI script of about `size` bytes, made of lines a script really has (prints of HTML,
// assignments from form fields, opens, subs, comments), the same for the same arguments.
// Lf: every line ends with LF, as scripts written on Unix do. CrLf: every line ends with CR LF,
// the editor's own form. Mixed: LF, CR LF and lone CR at random. Utf8: some lines hold accented
// letters, euro signs and CJK in valid UTF-8. StrayBytes: some also hold Latin-1 letters, a
// lone 0xFF and a zero byte, none of which is valid UTF-8.
std::string MakeScript(std::size_t size, LineEnds ends, Content content, std::uint32_t seed = 1);

} // namespace bench
