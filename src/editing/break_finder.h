// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstring>

namespace editing {

// Finds the next CR or LF with memchr, so long runs of plain text are skipped at memory speed.
// The next CR and the next LF found so far are remembered: each is searched for again only once
// the scan has passed it, so no byte is searched twice for the same character.
class BreakFinder {
public:
    BreakFinder(const char* begin, const char* end)
        : m_end(end), m_nextCr(find('\r', begin)), m_nextLf(find('\n', begin)) {}

    // The first CR or LF at or after `from`, or the end of the text.
    const char* Next(const char* from) {
        if (m_nextCr < from)
            m_nextCr = find('\r', from);
        if (m_nextLf < from)
            m_nextLf = find('\n', from);
        return std::min(m_nextCr, m_nextLf);
    }

private:
    const char* find(char wanted, const char* from) const {
        const void* hit = std::memchr(from, wanted, static_cast<std::size_t>(m_end - from));
        return hit != nullptr ? static_cast<const char*>(hit) : m_end;
    }

    const char* m_end;
    const char* m_nextCr;
    const char* m_nextLf;
};

} // namespace editing
