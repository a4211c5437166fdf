// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace editing {

// Normalises line breaks as NormaliseLineBreaks does, for a text that arrives in pieces of any
// size: feeding every piece in order, then finishing, gives the same bytes as normalising the
// whole text at once. Each byte is looked at once, and the result goes into a buffer the caller
// keeps and reuses, so a text of any size needs no more memory than one piece.
class ChunkedLineBreaks {
public:
    // The room `out` must have for a piece of `size` bytes: every byte may become CR LF, and a
    // CR held back from the piece before may come out with it.
    static constexpr std::size_t OutputRoom(std::size_t size) { return 2 * size + 2; }

    // Writes the normalised form of the next piece to `out` and returns how many bytes it wrote.
    // A CR at the end of the piece is held back: whether it begins a CR LF is known only from
    // the first byte of the next piece.
    std::size_t Feed(const char* piece, std::size_t size, char* out);

    // The end of the text: a CR still held back is a lone CR and becomes CR LF. Returns the
    // bytes written to `out` (room for 2). The object is then ready for a new text.
    std::size_t Finish(char* out);

private:
    bool m_heldCr = false;
};

} // namespace editing
