#pragma once
// Raster-engine bitmaps and Qt images, both ways, pixel for pixel: the one
// place where their storage meets.

#include <QImage>

#include "platform/gdi/bitmap.h"

namespace kit::qt {

// Depths up to 8 become Format_Indexed8 with the bitmap's whole colour table
// and the same indices; deeper ones Format_RGB32. A null image when the memory
// cannot be had.
QImage toQImage(const gdi::Bitmap& bitmap);

// A 32-bit bitmap showing the image's colours; translucent pixels are laid
// over white, the colour of a fresh picture. Null when the image is null or
// the memory cannot be had.
gdi::BitmapPtr toBitmap32(const QImage& image);

}  // namespace kit::qt
