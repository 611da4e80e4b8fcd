/*
 * Advises huge pages for the whole 2 MiB blocks inside a buffer, then populates its whole pages; a
 * buffer without such a block is left alone.
 */
#include "platform/gdi/large_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

namespace gdi {

namespace {

// The part of [start, start + bytes) made of whole units of `unit` bytes.
bool innerRange(std::uintptr_t start, std::size_t bytes, std::uintptr_t unit, std::uintptr_t& first,
                std::uintptr_t& last) {
    // Unit must be a power of two. Start 5000 with 10000 bytes and unit 4096 gives 8192 to 12288.
    first = (start + unit - 1) & ~(unit - 1);
    last = (start + bytes) & ~(unit - 1);
    return last > first;
}

}  // namespace

void prefaultLargeBuffer(std::uint8_t* buffer, std::size_t bytes) {
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    std::uintptr_t first = 0, last = 0;
    if (!innerRange(start, bytes, HUGE_PAGE, first, last)) return;
    (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    // Populating comes after the advice so that its faults can use huge pages.
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    if (page > 0 && innerRange(start, bytes, page, first, last))
        (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

}  // namespace gdi
