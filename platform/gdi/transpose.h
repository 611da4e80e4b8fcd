#pragma once
// Turning a block of an 8-bit bitmap over its diagonal, so that its columns
// become rows: for work that walks columns, which are far apart in memory.

#include "platform/gdi/bitmap.h"

namespace gdi {

// Writes the w by h block of src at (sx, sy) into dst at (dx, dy) turned over
// its diagonal: dst(dx + j, dy + i) = src(sx + i, sy + j). Both bitmaps are
// 8 bits deep; callers clip the block to both.
void transposeBytes(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy);

}  // namespace gdi
