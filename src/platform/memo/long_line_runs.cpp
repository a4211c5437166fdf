// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memo/long_line_runs.h"

namespace platform::long_line_runs {
namespace {

// A mix of the last four bytes, so that the place of a cut depends on all four.
std::uint32_t Mixed(std::uint32_t lastFourBytes) {
    return lastFourBytes * 0x9E3779B1u;
}

bool StartsCharacter(unsigned char byte) {
    return byte < 0x80 || byte >= 0xC0;
}

} // namespace

std::size_t StyleRuns(const char* text, std::size_t length, char* styles) {
    std::uint32_t window = 0;
    std::size_t run = 0;
    std::size_t runs = length > 0 ? 1 : 0;
    char style = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (run >= kShortestRun) {
            const std::uint32_t mixed = Mixed(window);
            // About one place in sixteen, before an ASCII byte; or anywhere a character starts
            // once the run is as long as it may grow. A run of stray bytes, each drawn apart
            // anyway, is cut wherever it reaches the limit.
            const bool chosen = (mixed >> 28) == 0 && byte < 0x80;
            if (chosen || (run >= kLongestRun - 4 && StartsCharacter(byte)) || run >= kLongestRun) {
                const char wanted = static_cast<char>((mixed >> 20) & 1);
                style = style != 2 && wanted == style ? char{2} : wanted;
                run = 0;
                ++runs;
            }
        }
        styles[i] = style;
        window = (window << 8) | byte;
        ++run;
    }
    return runs;
}

} // namespace platform::long_line_runs
