#pragma once
// BMP files: the reader accepts the 12-byte core header, the 40, 52, 56, 108
// and 124-byte information headers and the 64-byte header of the other
// system's second version, 1, 4, 8, 16, 24 and 32 bits per pixel, RLE4 and
// RLE8, bit-field masks and top-down rows, and reads the variants other
// programs write as the common readers read them; every number in a file is
// checked before it is used. The writer stores the 14-byte file header, the
// 40-byte header, the full colour table (or the masks, or 16 bytes, above 8
// bits) and bottom-up rows, through a temporary file renamed over the target.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "image/image_read.h"
#include "platform/gdi/bitmap.h"

// The image of a BMP file, or the reason it cannot be read or is refused.
ImageRead readBmpFile(const std::string& path);
// The same for a file held in memory.
ImageRead decodeBmpFile(std::span<const std::uint8_t> file);
// The image alone: null when the file is refused.
gdi::BitmapPtr readBmp(const std::string& path);
gdi::BitmapPtr decodeBmp(std::span<const std::uint8_t> file);

// Writes image as a BMP file. The file appears complete or not at all: on
// any failure the previous file at path is left as it was and false returned.
bool writeBmp(const std::string& path, const gdi::Bitmap& image);
// The bytes writeBmp stores.
std::vector<std::uint8_t> encodeBmp(const gdi::Bitmap& image);

// Bytes the writer puts between the file header and the pixels: the 40-byte
// header plus the colour table (depths up to 8), the three masks of a 16 or
// 32-bit image written with bit fields, or 16 bytes (other deep images).
int bmpInfoSize(int depth, bool bitFields = false);
