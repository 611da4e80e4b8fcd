#pragma once
// Row access by bit depth: one traits record per depth, and the packed row
// operations (unpack, pack, fill) that every drawing and transfer goes
// through. Coordinates are bitmap pixels with top-left origin; callers clip.

#include <cstdint>

#include "platform/gdi/bitmap.h"

namespace gdi {

struct DepthTraits {
    int bits;           // bits per pixel
    int pixelsPerByte;  // 8, 2 or 1 (0 above 8 bits)
    int bytesPerPixel;  // 0 below 8 bits
    bool palettised;    // values are colour-table indices
};
// The record for a supported depth (1, 4, 8, 16, 24, 32).
const DepthTraits& traitsOf(int bitsPerPixel);

// Reads the stored values of pixels x0 .. x0 + n - 1 of row y into out.
void unpackRow(const Bitmap& bmp, int y, int x0, int n, std::uint32_t* out);
// Stores values into pixels x0 .. x0 + n - 1 of row y.
void packRow(Bitmap& bmp, int y, int x0, int n, const std::uint32_t* values);

// Stores one value over x0 .. x1 - 1 of row y, with packed fast paths.
void fillRow(Bitmap& bmp, int y, int x0, int x1, std::uint32_t value);
// The same pixel by pixel: the reference the fast paths are checked against.
void fillRowReference(Bitmap& bmp, int y, int x0, int x1, std::uint32_t value);

}  // namespace gdi
