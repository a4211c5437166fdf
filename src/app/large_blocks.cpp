// SPDX-License-Identifier: GPL-3.0-or-later
// Every allocation of the program goes through here, so that large blocks (a script's text
// buffer and its line index, allocated inside the editing component) may live in 2 MiB pages.
// Where the system hands out such pages on request only, as Debian's kernels do, a 50 MiB
// script otherwise costs some 13,000 page faults when its buffer is first written, about half
// of the time its load takes on a virtual machine. The request is a hint: where huge pages are
// off it does nothing, and the block is still ordinary malloc() memory that operator delete
// frees as before.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Smaller blocks would gain a page or two at most.
constexpr std::size_t kLargeBlock = 4 * kHugePage;

void askForHugePages(void* block, std::size_t size) {
    // Only the whole 2 MiB pages inside the block: nothing outside it changes.
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t start = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (first + size) & ~(kHugePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

} // namespace

// The standard replaceable form; the array and no-throw forms of the library call this one.
void* operator new(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size > 0 ? size : 1)) {
            if (size >= kLargeBlock)
                askForHugePages(block, size);
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}
