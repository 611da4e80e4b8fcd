#pragma once
// The stored values of a rectangle of a bitmap, without the bitmap's header
// or colour table: what an undo record keeps of the pixels it will put back.
// Each row keeps the whole bytes its pixels lie in, so one 8-bit pixel costs
// one byte and a 4-bit one a byte shared with its neighbour.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

class PixelBlock {
public:
    PixelBlock() = default;

    // The values of the part of rect (bitmap coordinates) inside bmp. Empty
    // when none of rect lies inside or the memory cannot be had.
    static PixelBlock copyOf(const gdi::Bitmap& bmp, const gdi::Rect& rect);

    // Writes the values back where they were taken. The pixels that share an
    // edge byte with the block but lie outside it keep their values. False,
    // and nothing written, for an empty block or a bitmap of another depth
    // or one that does not hold the block's rectangle.
    bool putInto(gdi::Bitmap& bmp) const;

    // The value kept for pixel (x, y), bitmap coordinates inside rect(), of
    // a block taken from a bitmap of at most 8 bits per pixel.
    std::uint32_t valueAt(int x, int y) const;

    bool empty() const { return data_ == nullptr; }
    // Bitmap coordinates; empty for an empty block.
    gdi::Rect rect() const;
    // The memory the block holds, header included.
    std::size_t byteCount() const;

private:
    struct Data {
        gdi::Rect rect;
        int bitsPerPixel = 0;
        int rowBytes = 0;
        std::unique_ptr<std::uint8_t[]> bytes;
    };
    std::unique_ptr<Data> data_;
};
