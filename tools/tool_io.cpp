/*
 * Wraps the image library's file functions so that failures are told on standard error and callers
 * need only test the result.
 */
#include "tools/tool_io.h"

#include <cstdio>

void sayWhy(const std::string& what, const std::string& why) {
    std::fprintf(stderr, "bmptool: %s: %s\n", what.c_str(), why.c_str());
}

PictureRead readPicture(const std::string& path) {
    DocumentFile file;
    PictureRead read = readImageFile(path, 0, file);
    if (!read.bitmap) sayWhy(path, read.reason);
    // Warnings don't fail the read: the bitmap is still returned.
    for (const std::string& w : read.warnings) sayWhy(path, "warning: " + w);
    return read;
}

bool writePicture(const std::string& path, const gdi::Bitmap& image, const PaletteLayout& layout) {
    std::string reason;
    if (writeImageFile(path, image, {formatForName(path), layout, {}}, reason)) return true;
    sayWhy(path, reason);
    return false;
}
