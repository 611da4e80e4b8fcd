#pragma once
// PNG files through libpng. Palette PNG at 1, 2, 4 and 8 bits and greyscale
// PNG up to 8 bits become indexed images (a 2-bit file at 4 bits, its four
// entries in order); every other kind becomes a 24-bit image. The table is
// kept exactly as stored (order, count, duplicates) and a tRNS entry that is
// fully transparent becomes the mask colour. The writer stores a palette PNG
// at the image's own depth (2 bits when the layout says the file had them)
// and a 24-bit one for deeper images, with no chunk the picture does not
// need.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "image/palette_layout.h"
#include "platform/gdi/bitmap.h"

// True when the bytes begin with the PNG signature.
bool hasPngSignature(std::span<const std::uint8_t> bytes);

PictureRead readPng(const std::string& path);
PictureRead decodePng(std::span<const std::uint8_t> file);

// The PNG file of image; empty, with the reason, when libpng refuses it.
std::vector<std::uint8_t> encodePng(const gdi::Bitmap& image, const PaletteLayout& layout,
                                    std::string& reason);
// Writes that file atomically (the previous file survives any failure).
bool writePng(const std::string& path, const gdi::Bitmap& image, const PaletteLayout& layout,
              std::string& reason);
