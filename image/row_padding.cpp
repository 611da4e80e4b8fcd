#include "image/row_padding.h"

#include <algorithm>
#include <cstring>

namespace {

// Bits of a row that hold pixels; pixels fill each byte from its high bit.
int usedBits(const gdi::Bitmap& bmp) { return bmp.width() * bmp.bitsPerPixel(); }

// The bits of the byte that holds the row's last pixel past that pixel.
std::uint8_t partialPadMask(int used) { return used % 8 ? std::uint8_t(0xFF >> (used % 8)) : 0; }

}  // namespace

void clearRowPadding(gdi::Bitmap& bmp) {
    const int used = usedBits(bmp);
    if (used == bmp.rowBytes() * 8) return;
    const std::uint8_t mask = partialPadMask(used);
    const int whole = (used + 7) / 8;
    for (int y = 0; y < bmp.height(); ++y) {
        std::uint8_t* row = bmp.row(y);
        if (mask) row[used / 8] &= std::uint8_t(~mask);
        std::memset(row + whole, 0, std::size_t(bmp.rowBytes() - whole));
    }
}

bool rowPaddingClear(const gdi::Bitmap& bmp) {
    const int used = usedBits(bmp);
    const std::uint8_t mask = partialPadMask(used);
    const int whole = (used + 7) / 8;
    for (int y = 0; y < bmp.height(); ++y) {
        const std::uint8_t* row = bmp.row(y);
        if (mask && (row[used / 8] & mask)) return false;
        if (std::any_of(row + whole, row + bmp.rowBytes(), [](std::uint8_t b) { return b != 0; })) return false;
    }
    return true;
}
