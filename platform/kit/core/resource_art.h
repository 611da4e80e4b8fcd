#pragma once
// The program's compiled-in artwork made into bitmaps and cursors.

#include "platform/gdi/bitmap.h"
#include "platform/kit/core/cursor.h"
#include "resources/pixel_art.h"

namespace kit {

// Copies art into target with its top-left corner at (left, top); pixels the
// art leaves transparent become black.
void drawArt(gdi::Bitmap& target, const res::PixelArt& art, int left, int top);
// The art as a new colour bitmap of the given depth, transparent pixels black;
// null when the bitmap cannot be made.
gdi::BitmapPtr artBitmap(const res::PixelArt& art, int bitsPerPixel);

// Bitmap resource id as a new 24-bit bitmap; an image strip comes whole, its
// images side by side. Null when there is no such bitmap.
gdi::BitmapPtr loadBitmap(int id);

// Cursor resource id, made on first use and the same handle afterwards; 0
// when there is no such cursor.
Cursor loadCursor(int id);

}  // namespace kit
