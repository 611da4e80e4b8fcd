/*
 * Rounds the buffer inwards to whole 2 MiB pages and ignores the result of madvise, because the
 * request is only a hint.
 */
#include "image/large_buffer.h"

#include <sys/mman.h>

void adviseHugePages(std::uint8_t* buffer, std::size_t bytes) {
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    // A buffer from 1 MiB to 7 MiB gives the range 2 to 6 MiB.
    const std::uintptr_t first = (start + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t last = (start + bytes) & ~(HUGE_PAGE - 1);
    if (last > first) (void)::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
