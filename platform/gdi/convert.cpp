#include "platform/gdi/convert.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define RALMINA_X86_VECTORS 1
#endif

namespace gdi {

namespace {
constexpr std::size_t MEMO_SIZE = 4096;

std::size_t memoSlot(ColorRef c) {
    return std::size_t((c * 2654435761u) >> 20) & (MEMO_SIZE - 1);
}

// A colour table entry as the bytes B, G, R of a 24-bit value or a 32-bit
// one with the default masks.
std::uint32_t storedBgr(RgbQuad q) {
    return std::uint32_t(q.blue) | std::uint32_t(q.green) << 8 | std::uint32_t(q.red) << 16;
}
}  // namespace

ColorEncoder::ColorEncoder(const Bitmap& target) : target_(target) {
    if (target.bitsPerPixel() <= 8) memo_.resize(MEMO_SIZE);
}

std::uint32_t ColorEncoder::operator()(ColorRef c) {
    c &= 0xFFFFFF;
    if (memo_.empty()) return target_.encode(c);
    Entry& e = memo_[memoSlot(c)];
    if (e.key != c + 1) {
        e.key = c + 1;
        e.value = target_.encode(c);
    }
    return e.value;
}

// The tables are compared as bytes (an entry is four bytes, no padding):
// joining thousands of cells compares a whole table for each.
bool sameFormat(const Bitmap& a, const Bitmap& b) {
    return a.bitsPerPixel() == b.bitsPerPixel() && sameColorTable(a, b) && a.masks() == b.masks() &&
           a.padBits() == b.padBits();
}

ValueConverter::ValueConverter(const Bitmap& src, const Bitmap& dst)
    : src_(src), encode_(dst), identity_(sameFormat(src, dst)) {
    if (identity_ || src.bitsPerPixel() > 8) return;
    tableMask_ = (1u << src.bitsPerPixel()) - 1;
    fillTable(dst);
}

void ValueConverter::fillTable(const Bitmap& dst) {
    const std::size_t entries = std::size_t(tableMask_) + 1;
    if (dst.bitsPerPixel() != 24 && !(dst.bitsPerPixel() == 32 && dst.hasDefaultMasks())) {
        for (std::uint32_t i = 0; i < entries; ++i) table_[i] = encode_(src_.decode(i));
        return;
    }
    // Values past the colour table show black, as decode has it.
    const std::vector<RgbQuad>& colors = src_.colorTable();
    const std::size_t n = std::min(entries, colors.size());
    const std::uint32_t pad = dst.padBits();
    const RgbQuad* from = colors.data();
    std::uint32_t* to = table_.data();
    for (std::size_t i = 0; i < n; ++i) to[i] = storedBgr(from[i]) | pad;
    std::fill(table_.begin() + std::ptrdiff_t(n), table_.begin() + std::ptrdiff_t(entries), pad);
}

void ValueConverter::convert(std::uint32_t* values, int n) {
    if (identity_) return;
    if (tableMask_ != NO_TABLE) {
        for (int i = 0; i < n; ++i) values[i] = table_[values[i] & tableMask_];
        return;
    }
    for (int i = 0; i < n; ++i) values[i] = encode_(src_.decode(values[i]));
}

namespace {

void packPairs(const std::uint8_t* src, int pairs, const std::array<std::uint8_t, 256>& lut,
               std::uint8_t* dst) {
    for (int i = 0; i < pairs; ++i)
        dst[i] = std::uint8_t((lut[src[2 * i]] & 0xF) << 4 | (lut[src[2 * i + 1]] & 0xF));
}

#ifdef RALMINA_X86_VECTORS
// 64 source bytes a step: two 128-entry byte permutes cover the table, the
// top bit of each byte picks between them, and each pair of results is
// packed by one multiply-add (high * 16 + low) and a narrowing store.
// Returns the pairs done; the caller packs the rest.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) int packPairsBytePermutes(
    const std::uint8_t* src, int pairs, const std::array<std::uint8_t, 256>& lut, std::uint8_t* dst) {
    const __m512i low4 = _mm512_set1_epi8(0xF);
    __m512i t[4];
    for (int k = 0; k < 4; ++k)
        t[k] = _mm512_and_si512(_mm512_loadu_si512(lut.data() + 64 * k), low4);
    const __m512i highThenLow = _mm512_set1_epi16(0x0110);  // bytes 16, 1
    int i = 0;
    for (; i + 32 <= pairs; i += 32) {
        const __m512i v = _mm512_loadu_si512(src + 2 * i);
        const __m512i below = _mm512_permutex2var_epi8(t[0], v, t[1]);
        const __m512i above = _mm512_permutex2var_epi8(t[2], v, t[3]);
        const __m512i mapped = _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), below, above);
        const __m512i packed = _mm512_maddubs_epi16(mapped, highThenLow);
        const __m256i bytes = _mm512_maskz_cvtepi16_epi8(~__mmask32(0), packed);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), bytes);
    }
    return i;
}

bool hasBytePermutes() {
    static const bool has = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
    return has;
}

// The table as eight 16-byte slices for in-lane byte shuffles, each in both
// lanes: byte c of the 128 holds the values of c (low half) and c + 128 (high
// half), and slice j is stored XORed with slice j + 1 (the lookup undoes it).
__attribute__((target("avx2"))) void shuffleSlices(const std::array<std::uint8_t, 256>& lut,
                                                   __m256i (&slice)[8]) {
    const __m256i low4 = _mm256_set1_epi8(0xF);
    __m256i two[4];  // slices 2k and 2k + 1
    for (int k = 0; k < 4; ++k) {
        const auto* below = reinterpret_cast<const __m256i*>(lut.data() + 32 * k);
        const auto* above = reinterpret_cast<const __m256i*>(lut.data() + 128 + 32 * k);
        two[k] = _mm256_or_si256(_mm256_and_si256(_mm256_loadu_si256(below), low4),
                                 _mm256_slli_epi16(_mm256_and_si256(_mm256_loadu_si256(above), low4), 4));
    }
    for (int k = 0; k < 4; ++k) {
        // Slices 2k + 1 and 2k + 2; past the last one, zero.
        const __m256i next = k < 3 ? _mm256_permute2x128_si256(two[k], two[k + 1], 0x21)
                                   : _mm256_permute2x128_si256(two[k], two[k], 0x81);
        const __m256i stored = _mm256_xor_si256(two[k], next);
        slice[2 * k] = _mm256_permute4x64_epi64(stored, 0x44);
        slice[2 * k + 1] = _mm256_permute4x64_epi64(stored, 0xEE);
    }
}

// The values of 32 source bytes, one to a byte. A shuffle gives zero where
// its index has bit 7 set, so slice j is looked up with the index c + 112 -
// 16j (c: the low 7 bits): bit 7 is clear exactly for the c of slice j and
// those below, and XORing the eight results leaves c's own slice. Bit 7 of
// the source byte then picks the half.
__attribute__((target("avx2"))) __m256i lookupByteShuffles(__m256i v, const __m256i (&slice)[8]) {
    const __m256i low7 = _mm256_and_si256(v, _mm256_set1_epi8(0x7F));
    __m256i index = _mm256_add_epi8(low7, _mm256_set1_epi8(0x70));
    __m256i both = _mm256_shuffle_epi8(slice[0], index);
    for (int j = 1; j < 8; ++j) {
        index = _mm256_sub_epi8(index, _mm256_set1_epi8(0x10));
        both = _mm256_xor_si256(both, _mm256_shuffle_epi8(slice[j], index));
    }
    const __m256i half = _mm256_blendv_epi8(both, _mm256_srli_epi16(both, 4), v);
    return _mm256_and_si256(half, _mm256_set1_epi8(0xF));
}

// 64 source bytes a step, packed as the wider path packs them. Returns the
// pairs done; the caller packs the rest.
__attribute__((target("avx2"))) int packPairsByteShuffles(
    const std::uint8_t* src, int pairs, const std::array<std::uint8_t, 256>& lut, std::uint8_t* dst) {
    __m256i slice[8];
    shuffleSlices(lut, slice);
    const __m256i highThenLow = _mm256_set1_epi16(0x0110);  // bytes 16, 1
    int i = 0;
    for (; i + 32 <= pairs; i += 32) {
        const auto* from = reinterpret_cast<const __m256i*>(src + 2 * i);
        const __m256i first = lookupByteShuffles(_mm256_loadu_si256(from), slice);
        const __m256i second = lookupByteShuffles(_mm256_loadu_si256(from + 1), slice);
        const __m256i packed = _mm256_packus_epi16(_mm256_maddubs_epi16(first, highThenLow),
                                                   _mm256_maddubs_epi16(second, highThenLow));
        // The narrowing pack works within lanes; the permute puts the halves in order.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_permute4x64_epi64(packed, 0xD8));
    }
    return i;
}

bool hasByteShuffles() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void packThroughTable(const std::uint8_t* src, int n, const std::array<std::uint8_t, 256>& lut,
                      std::uint8_t* dst) {
    const int pairs = n / 2;
    int done = 0;
#ifdef RALMINA_X86_VECTORS
    if (hasBytePermutes())
        done = packPairsBytePermutes(src, pairs, lut, dst);
    else if (hasByteShuffles())
        done = packPairsByteShuffles(src, pairs, lut, dst);
#endif
    packPairs(src + 2 * done, pairs - done, lut, dst + done);
    if (n % 2) dst[pairs] = std::uint8_t((dst[pairs] & 0x0F) | (lut[src[n - 1]] & 0xF) << 4);
}

}  // namespace gdi
