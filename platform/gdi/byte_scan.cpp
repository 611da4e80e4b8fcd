#include "platform/gdi/byte_scan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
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

// Whether any of the 64 bytes from p is v (when equal) or is not v (when not
// equal). The comparisons are merged before one mask is taken, so that a long
// run costs little more than its loads; equalMask64 finds the byte after.
template <bool equal>
bool anyHit64(const std::uint8_t* p, std::uint8_t v) {
#if defined(__SSE2__)
    const __m128i value = _mm_set1_epi8(char(v));
    const auto eq = [&](int k) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k)), value);
    };
    if constexpr (equal)
        return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(eq(0), eq(16)), _mm_or_si128(eq(32), eq(48)))) != 0;
    else
        return _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(eq(0), eq(16)), _mm_and_si128(eq(32), eq(48)))) !=
               0xFFFF;
#else
    return equalMask64(p, v) != (equal ? 0 : ~std::uint64_t(0));
#endif
}

template <bool equal>
int forward(const std::uint8_t* row, int x, int end, std::uint8_t v) {
    constexpr std::uint64_t flip = equal ? 0 : ~std::uint64_t(0);
    for (; x + 64 <= end; x += 64)
        if (anyHit64<equal>(row + x, v)) return x + std::countr_zero(equalMask64(row + x, v) ^ flip);
    for (; x + 16 <= end; x += 16)
        if (const std::uint64_t hit = (equalMask16(row + x, v) ^ flip) & 0xFFFF)
            return x + std::countr_zero(hit);
    while (x < end && (row[x] == v) != equal) ++x;
    return x;
}

template <bool equal>
int backward(const std::uint8_t* row, int x, int begin, std::uint8_t v) {
    constexpr std::uint64_t flip = equal ? 0 : ~std::uint64_t(0);
    for (; x - 63 >= begin; x -= 64)
        if (anyHit64<equal>(row + x - 63, v)) return x - std::countl_zero(equalMask64(row + x - 63, v) ^ flip);
    for (; x - 15 >= begin; x -= 16)
        if (const std::uint64_t hit = (equalMask16(row + x - 15, v) ^ flip) & 0xFFFF)
            return x - 15 + 63 - std::countl_zero(hit);
    while (x >= begin && (row[x] == v) != equal) --x;
    return x;
}

// Stores value over the 64 bytes from p.
void store64(std::uint8_t* p, std::uint8_t value) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi8(char(value));
    for (int k = 0; k < 64; k += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + k), v);
#else
    std::memset(p, value, 64);
#endif
}

// The filling scans over whole 64-byte blocks: going up from x, or down to
// x, each block that holds old only gets value. They return where the
// blocks stopped: at a block with another byte, or short of a whole one.
int storeBlocksUp(std::uint8_t* row, int x, int end, std::uint8_t old, std::uint8_t value) {
    for (; x + 64 <= end && !anyHit64<false>(row + x, old); x += 64) store64(row + x, value);
    return x;
}

int storeBlocksDown(std::uint8_t* row, int x, int begin, std::uint8_t old, std::uint8_t value) {
    for (; x - 63 >= begin && !anyHit64<false>(row + x - 63, old); x -= 64) store64(row + x - 63, value);
    return x;
}

// The same with 32-byte registers, on processors that have them: half the
// work per block, which a wide area's fill feels as it streams through.
#if defined(__GNUC__) && defined(__x86_64__)
#define BYTE_SCAN_AVX2 1

__attribute__((target("avx2"))) bool oldOnly64(const std::uint8_t* p, __m256i old) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, old), _mm256_cmpeq_epi8(b, old))) == -1;
}

__attribute__((target("avx2"))) void store64(std::uint8_t* p, __m256i value) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), value);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 32), value);
}

__attribute__((target("avx2"))) int storeBlocksUpAvx2(std::uint8_t* row, int x, int end, std::uint8_t old,
                                                      std::uint8_t value) {
    const __m256i o = _mm256_set1_epi8(char(old)), v = _mm256_set1_epi8(char(value));
    for (; x + 64 <= end && oldOnly64(row + x, o); x += 64) store64(row + x, v);
    return x;
}

__attribute__((target("avx2"))) int storeBlocksDownAvx2(std::uint8_t* row, int x, int begin, std::uint8_t old,
                                                        std::uint8_t value) {
    const __m256i o = _mm256_set1_epi8(char(old)), v = _mm256_set1_epi8(char(value));
    for (; x - 63 >= begin && oldOnly64(row + x - 63, o); x -= 64) store64(row + x - 63, v);
    return x;
}
#endif

#if defined(BYTE_SCAN_AVX2)
bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

int storeBlocksUpBest(std::uint8_t* row, int x, int end, std::uint8_t old, std::uint8_t value) {
#if defined(BYTE_SCAN_AVX2)
    if (hasAvx2()) return storeBlocksUpAvx2(row, x, end, old, value);
#endif
    return storeBlocksUp(row, x, end, old, value);
}

int storeBlocksDownBest(std::uint8_t* row, int x, int begin, std::uint8_t old, std::uint8_t value) {
#if defined(BYTE_SCAN_AVX2)
    if (hasAvx2()) return storeBlocksDownAvx2(row, x, begin, old, value);
#endif
    return storeBlocksDown(row, x, begin, old, value);
}

// The plain scan and store, for the ends of a run outside whole blocks.
int storeUp(std::uint8_t* row, int x, int end, std::uint8_t old, std::uint8_t value) {
    const int stop = forward<false>(row, x, end, old);
    std::memset(row + x, value, std::size_t(stop - x));
    return stop;
}

int storeDown(std::uint8_t* row, int x, int begin, std::uint8_t old, std::uint8_t value) {
    const int stop = backward<false>(row, x, begin, old);
    std::memset(row + stop + 1, value, std::size_t(x - stop));
    return stop;
}

}  // namespace

// The blocks start on a cache line, so that no wide load spans two lines.
int fillForward(std::uint8_t* row, int x, int end, std::uint8_t old, std::uint8_t value) {
    const int head = std::min(end, x + int(-reinterpret_cast<std::uintptr_t>(row + x) % 64));
    if (const int stop = storeUp(row, x, head, old, value); stop < head) return stop;
    return storeUp(row, storeBlocksUpBest(row, head, end, old, value), end, old, value);
}

int fillBackward(std::uint8_t* row, int x, int begin, std::uint8_t old, std::uint8_t value) {
    const int head = std::max(begin - 1, x - int(reinterpret_cast<std::uintptr_t>(row + x + 1) % 64));
    if (const int stop = storeDown(row, x, head + 1, old, value); stop > head) return stop;
    return storeDown(row, storeBlocksDownBest(row, head, begin, old, value), begin, old, value);
}

int findForward(const std::uint8_t* row, int x, int end, std::uint8_t v, bool equal) {
    return equal ? forward<true>(row, x, end, v) : forward<false>(row, x, end, v);
}

int findBackward(const std::uint8_t* row, int x, int begin, std::uint8_t v, bool equal) {
    return equal ? backward<true>(row, x, begin, v) : backward<false>(row, x, begin, v);
}

}  // namespace gdi
