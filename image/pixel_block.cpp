/*
 * Copies the bytes that a rectangle's columns touch in each row, then merges them back into a
 * bitmap of the same depth. The copy takes neighbouring pixels' bits along in the edge bytes, and
 * putInto masks them out again. Both directions find a row's first byte through firstByte, so
 * their offsets agree.
 */
#include "image/pixel_block.h"

#include <cstring>
#include <new>

namespace {

// The bytes of a stored row that hold the columns from left up to right.
int firstByte(int left, int bits) { return int(std::int64_t(left) * bits / 8); }
// Rounds up so that a partly covered byte counts. At 4 bits, columns 3 up to 6 start in byte 1 and
// end before byte 3, giving two bytes.
int endByte(int right, int bits) { return int((std::int64_t(right) * bits + 7) / 8); }

// The bits of the first byte that belong to columns from left on, and of the
// last byte to columns before right; the leftmost pixel is the most
// significant. Whole-byte depths give 0xFF for both.
std::uint8_t leadMask(int left, int bits) {
    return std::uint8_t(0xFF >> (std::int64_t(left) * bits % 8));
}
std::uint8_t tailMask(int right, int bits) {
    const int used = int(std::int64_t(right) * bits % 8);
    // When right falls on a byte boundary the last byte belongs wholly to the block; the shift
    // would be by 8 and leave an empty mask.
    return used == 0 ? 0xFF : std::uint8_t(0xFF << (8 - used));
}

std::uint8_t merge(std::uint8_t dst, std::uint8_t src, std::uint8_t mask) {
    return std::uint8_t((dst & ~mask) | (src & mask));
}

}  // namespace

PixelBlock PixelBlock::copyOf(const gdi::Bitmap& bmp, const gdi::Rect& rect) {
    PixelBlock block;
    const gdi::Rect r = rect.intersect({0, 0, bmp.width(), bmp.height()});
    if (r.isEmpty()) return block;
    const int bits = bmp.bitsPerPixel();
    const int first = firstByte(r.left, bits);
    const int rowBytes = endByte(r.right, bits) - first;
    std::unique_ptr<Data> d(new (std::nothrow) Data);
    if (!d) return block;
    d->bytes.reset(new (std::nothrow) std::uint8_t[std::size_t(rowBytes) * std::size_t(r.height())]);
    if (!d->bytes) return block;
    for (int y = 0; y < r.height(); ++y)
        std::memcpy(d->bytes.get() + std::size_t(y) * std::size_t(rowBytes), bmp.row(r.top + y) + first,
                    std::size_t(rowBytes));
    d->rect = r;
    d->bitsPerPixel = bits;
    d->rowBytes = rowBytes;
    // Handed over after both allocations have succeeded, so a failure leaves the block empty, not
    // half filled.
    block.data_ = std::move(d);
    return block;
}

bool PixelBlock::putInto(gdi::Bitmap& bmp) const {
    if (!data_ || bmp.bitsPerPixel() != data_->bitsPerPixel) return false;
    const gdi::Rect r = data_->rect;
    // Checked before the first write, so a refusal leaves bmp untouched.
    if (r.intersect({0, 0, bmp.width(), bmp.height()}) != r) return false;
    const int bits = data_->bitsPerPixel, n = data_->rowBytes;
    const int first = firstByte(r.left, bits);
    std::uint8_t lead = leadMask(r.left, bits), tail = tailMask(r.right, bits);
    // Both edges share this byte, so a pixel must pass both masks: at 1 bit, columns 2 up to 5
    // give 0x3F & 0xF8 = 0x38.
    if (n == 1) lead = tail = std::uint8_t(lead & tail);
    for (int y = 0; y < r.height(); ++y) {
        std::uint8_t* dst = bmp.row(r.top + y) + first;
        const std::uint8_t* src = data_->bytes.get() + std::size_t(y) * std::size_t(n);
        dst[0] = merge(dst[0], src[0], lead);
        if (n > 2) std::memcpy(dst + 1, src + 1, std::size_t(n - 2));
        if (n > 1) dst[n - 1] = merge(dst[n - 1], src[n - 1], tail);
    }
    return true;
}

// The block must not be empty, and (x, y) is not checked against rect().
std::uint32_t PixelBlock::valueAt(int x, int y) const {
    const int bits = data_->bitsPerPixel;
    const std::int64_t bit = std::int64_t(x) * bits;
    const std::uint8_t byte = data_->bytes[std::size_t(y - data_->rect.top) * std::size_t(data_->rowBytes) +
                                           std::size_t(bit / 8 - firstByte(data_->rect.left, bits))];
    // Moves the pixel down to the low bits: at 4 bits, x = 2 shifts by 4 and x = 3 by 0.
    return std::uint32_t(byte >> (8 - bits - int(bit % 8))) & ((1u << bits) - 1);
}

gdi::Rect PixelBlock::rect() const { return data_ ? data_->rect : gdi::Rect{}; }

std::size_t PixelBlock::byteCount() const {
    if (!data_) return 0;
    return sizeof(Data) + std::size_t(data_->rowBytes) * std::size_t(data_->rect.height());
}
