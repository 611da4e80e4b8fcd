#include "platform/gdi/byte_scan.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gdi {

namespace {

// Bit k set when byte k of the 16 from p is v.
std::uint64_t equalMask16(const std::uint8_t* p, std::uint8_t v) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(char(v)))));
#else
    std::uint64_t mask = 0;
    for (int k = 0; k < 16; ++k) mask |= std::uint64_t(p[k] == v) << k;
    return mask;
#endif
}

std::uint64_t equalMask64(const std::uint8_t* p, std::uint8_t v) {
    return equalMask16(p, v) | equalMask16(p + 16, v) << 16 | equalMask16(p + 32, v) << 32 |
           equalMask16(p + 48, v) << 48;
}

}  // namespace

int findForward(const std::uint8_t* row, int x, int end, std::uint8_t v, bool equal) {
    const std::uint64_t flip = equal ? 0 : ~std::uint64_t(0);
    for (; x + 64 <= end; x += 64)
        if (const std::uint64_t hit = equalMask64(row + x, v) ^ flip) return x + std::countr_zero(hit);
    for (; x + 16 <= end; x += 16)
        if (const std::uint64_t hit = (equalMask16(row + x, v) ^ flip) & 0xFFFF)
            return x + std::countr_zero(hit);
    while (x < end && (row[x] == v) != equal) ++x;
    return x;
}

int findBackward(const std::uint8_t* row, int x, int begin, std::uint8_t v, bool equal) {
    const std::uint64_t flip = equal ? 0 : ~std::uint64_t(0);
    for (; x - 63 >= begin; x -= 64)
        if (const std::uint64_t hit = equalMask64(row + x - 63, v) ^ flip) return x - std::countl_zero(hit);
    for (; x - 15 >= begin; x -= 16)
        if (const std::uint64_t hit = (equalMask16(row + x - 15, v) ^ flip) & 0xFFFF)
            return x - 15 + 63 - std::countl_zero(hit);
    while (x >= begin && (row[x] == v) != equal) --x;
    return x;
}

}  // namespace gdi
