#pragma once
// Test helpers: bitmaps shown as rows of characters, so that expected pixels
// can be written as small pictures.

#include <map>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace gdi::test {

// One string per row; each pixel becomes the character its colour maps to in
// legend, or '.' for any other colour.
inline std::vector<std::string> art(const Bitmap& bmp, const std::map<ColorRef, char>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < bmp.height(); ++y) {
        std::string row;
        for (int x = 0; x < bmp.width(); ++x) {
            const auto it = legend.find(bmp.getPixel(x, y));
            row += it == legend.end() ? '.' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// A white 32-bit bitmap.
inline BitmapPtr canvas32(int w, int h) {
    BitmapPtr b = Bitmap::create(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->setPixel(x, y, WHITE);
    return b;
}

constexpr ColorRef RED = 0x0000FF;
constexpr ColorRef BLUE = 0xFF0000;

// The sixteen standard colours of a new 4-bit image.
inline std::vector<RgbQuad> standard16() {
    const ColorRef c[16] = {0x000000, 0xC0C0C0, 0x808080, 0x0000FF, 0x000080, 0x00FFFF,
                            0x008080, 0x00FF00, 0x008000, 0xFFFF00, 0x808000, 0xFF0000,
                            0x800000, 0xFF00FF, 0x800080, 0xFFFFFF};
    std::vector<RgbQuad> t;
    for (ColorRef x : c) t.push_back(toQuad(x));
    return t;
}

}  // namespace gdi::test
