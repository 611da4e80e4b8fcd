/*
 * Moves pixel values between a bitmap's packed rows and arrays holding one 32-bit value per pixel,
 * and fills runs with a single value. Each operation picks its loop by depth: shifts and masks at
 * 1 and 4 bits, plain bytes at 8, low byte first at 16 and 24, whole words at 32. fillRow relies
 * on packRow to lay down the first pixel, then copies those bytes along the row. Nothing here
 * checks x or y against the bitmap.
 */
#include "platform/gdi/rows.h"

#include <algorithm>
#include <cstring>

namespace gdi {

// A depth outside the list gets the 32-bit record, the same fallback as the default branches of
// unpackRow and packRow.
const DepthTraits& traitsOf(int bitsPerPixel) {
    static const DepthTraits TRAITS[] = {
        {1, 8, 0, true}, {4, 2, 0, true}, {8, 1, 1, true},
        {16, 0, 2, false}, {24, 0, 3, false}, {32, 0, 4, false},
    };
    switch (bitsPerPixel) {
    case 1: return TRAITS[0];
    case 4: return TRAITS[1];
    case 8: return TRAITS[2];
    case 16: return TRAITS[3];
    case 24: return TRAITS[4];
    default: return TRAITS[5];
    }
}

namespace {

// Sub-byte depths: pixel x sits at bit offset x * bits from the row's first
// byte's most significant bit.
struct SubBytePixel {
    std::size_t byte;
    int shift;
};
// The leftmost pixel of a byte takes its highest bits. At 4 bits, x = 5 gives byte 2, shift 0; at
// 1 bit, x = 10 gives byte 1, shift 5.
SubBytePixel subBytePixel(int x, int bits) {
    const int perByte = 8 / bits;
    return {std::size_t(x / perByte), 8 - bits * (x % perByte + 1)};
}

void unpackSubByte(const std::uint8_t* row, int bits, int x0, int n, std::uint32_t* out) {
    const std::uint32_t mask = (1u << bits) - 1;
    for (int i = 0; i < n; ++i) {
        const SubBytePixel p = subBytePixel(x0 + i, bits);
        out[i] = row[p.byte] >> p.shift & mask;
    }
}

void packSubByte(std::uint8_t* row, int bits, int x0, int n, const std::uint32_t* in) {
    const std::uint32_t mask = (1u << bits) - 1;
    for (int i = 0; i < n; ++i) {
        const SubBytePixel p = subBytePixel(x0 + i, bits);
        std::uint8_t& b = row[p.byte];
        // Clears only this pixel's bits, so its neighbours survive; masking the input keeps larger
        // values from spilling into them.
        b = std::uint8_t((b & ~(mask << p.shift)) | (in[i] & mask) << p.shift);
    }
}

// Repeats the first `unit` bytes of p until `total` bytes are set, doubling
// the copied block each time.
void replicate(std::uint8_t* p, std::size_t unit, std::size_t total) {
    std::size_t done = std::min(unit, total);
    while (done < total) {
        // Taking no more than is already done keeps source and target apart, as memcpy requires.
        // With unit 3 and total 15, done goes 3, 6, 12, 15.
        const std::size_t n = std::min(done, total - done);
        std::memcpy(p + done, p, n);
        done += n;
    }
}

// Single pixels up to a byte boundary, whole bytes, then single pixels again. At 1 bit, 5 .. 26
// becomes pixels 5 to 7, bytes 1 and 2, and pixels 24 to 26.
void fillSubByte(std::uint8_t* row, int bits, int x0, int x1, std::uint32_t value) {
    const int perByte = 8 / bits;
    int x = x0;
    for (; x < x1 && x % perByte; ++x) packSubByte(row, bits, x, 1, &value);
    const int whole = (x1 - x) / perByte;
    if (whole > 0) {
        std::uint8_t byte = 0;
        // Repeats the value across the byte: 5 at 4 bits becomes 0x55.
        for (int i = 0; i < perByte; ++i) byte = std::uint8_t(byte << bits | (value & ((1u << bits) - 1)));
        std::memset(row + x / perByte, byte, std::size_t(whole));
        x += whole * perByte;
    }
    for (; x < x1; ++x) packSubByte(row, bits, x, 1, &value);
}

}  // namespace

void unpackRow(const Bitmap& bmp, int y, int x0, int n, std::uint32_t* out) {
    const std::uint8_t* p = bmp.row(y);
    switch (bmp.bitsPerPixel()) {
    case 1: case 4: unpackSubByte(p, bmp.bitsPerPixel(), x0, n, out); break;
    case 8: for (int i = 0; i < n; ++i) out[i] = p[x0 + i]; break;
    case 16:
        p += 2 * x0;
        for (int i = 0; i < n; ++i) out[i] = std::uint32_t(p[2 * i]) | std::uint32_t(p[2 * i + 1]) << 8;
        break;
    case 24:
        p += 3 * x0;
        for (int i = 0; i < n; ++i)
            out[i] = std::uint32_t(p[3 * i]) | std::uint32_t(p[3 * i + 1]) << 8 |
                     std::uint32_t(p[3 * i + 2]) << 16;
        break;
    default: std::memcpy(out, p + 4 * x0, std::size_t(n) * 4); break;
    }
}

void packRow(Bitmap& bmp, int y, int x0, int n, const std::uint32_t* in) {
    std::uint8_t* p = bmp.row(y);
    switch (bmp.bitsPerPixel()) {
    case 1: case 4: packSubByte(p, bmp.bitsPerPixel(), x0, n, in); break;
    case 8: for (int i = 0; i < n; ++i) p[x0 + i] = std::uint8_t(in[i]); break;
    case 16:
        p += 2 * x0;
        for (int i = 0; i < n; ++i) {
            p[2 * i] = std::uint8_t(in[i]);
            p[2 * i + 1] = std::uint8_t(in[i] >> 8);
        }
        break;
    case 24:
        p += 3 * x0;
        for (int i = 0; i < n; ++i) {
            p[3 * i] = std::uint8_t(in[i]);
            p[3 * i + 1] = std::uint8_t(in[i] >> 8);
            p[3 * i + 2] = std::uint8_t(in[i] >> 16);
        }
        break;
    default: std::memcpy(p + 4 * x0, in, std::size_t(n) * 4); break;
    }
}

void fillRow(Bitmap& bmp, int y, int x0, int x1, std::uint32_t value) {
    // A negative length would turn into a huge size_t below, and packRow would store one pixel
    // even for an empty run.
    if (x1 <= x0) return;
    std::uint8_t* p = bmp.row(y);
    if (bmp.bitsPerPixel() == 8) {
        std::memset(p + x0, int(value & 0xFF), std::size_t(x1 - x0));
        return;
    }
    const DepthTraits& t = traitsOf(bmp.bitsPerPixel());
    if (t.bytesPerPixel == 0) return fillSubByte(p, t.bits, x0, x1, value);
    const std::size_t unit = std::size_t(t.bytesPerPixel);
    std::uint8_t* start = p + unit * std::size_t(x0);
    // Must come before replicate, which reads this first pixel as its pattern.
    packRow(bmp, y, x0, 1, &value);
    replicate(start, unit, unit * std::size_t(x1 - x0));
}

void fillRowReference(Bitmap& bmp, int y, int x0, int x1, std::uint32_t value) {
    for (int x = x0; x < x1; ++x) bmp.setValue(x, y, value);
}

}  // namespace gdi
