#pragma once
// Moving pixels between bitmaps: raw copies that keep stored values, and
// conversion to another depth or colour table by nearest colour.

#include "platform/gdi/bitmap.h"

// Copies the w by h block at (sx, sy) of src to (dx, dy) of dst, stored
// values unchanged; both must have the same depth. Pixels outside either
// bitmap are skipped.
void copyPixels(const gdi::Bitmap& src, int sx, int sy, gdi::Bitmap& dst, int dx, int dy, int w,
                int h);

// Copies the common top-left area of src into dst, each pixel becoming the
// value that stands for its colour in dst (the nearest table entry for depths
// up to 8). Values are kept as they are when depth, table and masks agree.
void convertPixels(const gdi::Bitmap& src, gdi::Bitmap& dst);

// Sets every pixel of bmp to the stored value v, the row padding to zero.
void fillPixels(gdi::Bitmap& bmp, std::uint32_t v);
