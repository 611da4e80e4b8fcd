#pragma once
// The document's file formats side by side: which one a file holds (by its
// first bytes) or a name asks for (by its extension), and reading and
// writing whichever it is. A document remembers the format and table layout
// of the file it came from, so that Save gives back the same kind of file.

#include <optional>
#include <string>
#include <vector>

#include "image/ico_file.h"
#include "image/palette_layout.h"
#include "platform/gdi/bitmap.h"

enum class ImageFormat { Bmp, Png, Ico };

// By the extension, in any case of its letters; BMP for every other name.
ImageFormat formatForName(const std::string& path);
// By the file's first bytes: PNG and ICO signatures, else BMP.
ImageFormat formatOfFile(const std::string& path);

// What the document knows of its file beyond the pixels.
struct DocumentFile {
    ImageFormat format = ImageFormat::Bmp;
    PaletteLayout layout;
    // The entry of an icon file the image was opened from, which Save
    // writes back in place; none for a new icon file.
    std::optional<int> icoEntry;
    // The entry the file marked as its mask when it was opened (a PNG's
    // tRNS, an icon's AND mask), whatever the document's mask is now.
    std::optional<int> openedMask = std::nullopt;
};

// The entries of an icon file; false with the reason when it is none.
bool readIcoFileEntries(const std::string& path, std::vector<IcoEntry>& entries, std::string& reason);

// Reads the file in its own format (entry icoEntry of an icon file); the
// layout and format go into file.
PictureRead readImageFile(const std::string& path, int icoEntry, DocumentFile& file);

// Writes image to path in file's format; false with the reason. An icon
// opened from an entry has that entry replaced, the others kept.
bool writeImageFile(const std::string& path, const gdi::Bitmap& image, const DocumentFile& file,
                    std::string& reason);
