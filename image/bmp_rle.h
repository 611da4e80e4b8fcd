#pragma once
// Run-length encoded BMP pixels (RLE8 for 8-bit, RLE4 for 4-bit images).

#include <cstdint>
#include <span>

#include "platform/gdi/bitmap.h"

// Decodes stream into bmp (bottom-up, as the stream is ordered); pixels the
// stream skips or never reaches keep their value. False when a run or a
// jump leaves the image.
bool decodeRle(std::span<const std::uint8_t> stream, gdi::Bitmap& bmp);
