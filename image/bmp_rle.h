#pragma once
// Run-length encoded BMP pixels (RLE8 for 8-bit, RLE4 for 4-bit images).

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/bitmap.h"

// Decodes stream into bmp (bottom-up, as the stream is ordered) the way the
// common readers do: pixels of a run or literal past the row's right edge
// are dropped, the command still consumed whole; nothing lands above the top
// row; a jump that leaves the image stops at its edge. Pixels the stream
// skips keep their value. Gives the row (counted from the top) of the first
// pixel not reached when the stream runs out before its end mark and before
// the image's last pixel; nothing when it ends properly.
std::optional<int> decodeRle(std::span<const std::uint8_t> stream, gdi::Bitmap& bmp);

// True when a stream of this many bytes may stand for a picture of this many
// pixels: any picture of up to 16 Mi pixels (which leaves skipped parts to
// the stream at no great cost), a larger one only if runs of 255 pixels in
// two bytes each could set all of it.
bool rleStreamCanCover(std::uint64_t streamBytes, std::uint64_t pixels);
