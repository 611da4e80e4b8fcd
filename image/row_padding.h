#pragma once
// Row padding: the bits after the last pixel of a stored row, up to the
// row's 4-byte end. Images in memory and in files keep them zero, so that
// the same picture is always the same bytes.

#include "platform/gdi/bitmap.h"

// Sets the padding of every row of bmp to zero.
void clearRowPadding(gdi::Bitmap& bmp);

// True when the padding of every row of bmp is zero.
bool rowPaddingClear(const gdi::Bitmap& bmp);
