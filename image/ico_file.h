#pragma once
// ICO files: a directory of pictures, each a device-independent bitmap with
// an AND mask after its pixels, or a whole PNG file. The reader lists the
// entries and opens one as an indexed (or deeper) image; the mask colour is
// the one entry that every masked pixel holds and no other pixel does. The
// writer stores each image at its own depth with the full table and an AND
// mask made from the mask colour.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/png_file.h"
#include "platform/gdi/bitmap.h"

// Largest side an icon may have.
constexpr int MAX_ICON_SIDE = 256;

struct IcoEntry {
    int width = 0, height = 0, bitsPerPixel = 0;
    bool png = false;
    std::uint32_t offset = 0, size = 0;  // the picture's bytes in the file
};

// True when the bytes begin as an icon directory does.
bool hasIcoSignature(std::span<const std::uint8_t> bytes);

// The entries of the directory; false with the reason when it is broken.
bool listIcoEntries(std::span<const std::uint8_t> file, std::vector<IcoEntry>& entries, std::string& reason);

// Entry index of the file as an image (PNG entries through the PNG reader).
PictureRead decodeIcoEntry(std::span<const std::uint8_t> file, int index);

struct IconImage {
    const gdi::Bitmap* bitmap = nullptr;
    std::optional<int> maskIndex;
};

// One ICO of the images in order; empty with the reason when one cannot be
// an icon (larger than MAX_ICON_SIDE).
std::vector<std::uint8_t> encodeIco(std::span<const IconImage> images, std::string& reason);
// The file with entry index replaced by image, every other entry's bytes
// as they were; empty with the reason when that cannot be done.
std::vector<std::uint8_t> replaceIcoEntry(std::span<const std::uint8_t> file, int index, const IconImage& image,
                                          std::string& reason);
