/*
 * Turns the compiled-in character art into bitmaps and cursor masks. Bitmaps are built anew for
 * each request, with single images and strips both drawn pixel by pixel through drawArt. Cursors
 * are converted to packed AND and XOR masks once and then served from a table by id.
 */
#include "platform/kit/core/resource_art.h"

#include <map>

#include "resources/bitmaps.h"
#include "resources/cursors.h"

namespace kit {
namespace {

gdi::BitmapPtr stripBitmap(const res::ImageStrip& strip) {
    const int count = int(strip.images.size());
    gdi::BitmapPtr b = gdi::Bitmap::create(strip.imageWidth * count, strip.imageHeight, 24);
    if (!b) return nullptr;
    // Image i starts at i times the strip's image width: with 16-pixel images, the third begins at
    // x = 32.
    for (int i = 0; i < count; ++i) drawArt(*b, strip.images[std::size_t(i)], i * strip.imageWidth, 0);
    return b;
}

// The AND and XOR bits of one cursor character, in that order.
struct MaskBits {
    bool andBit, xorBit;
};

// By the usual mask rule the screen is ANDed, then XORed: '#' gives black, 'o' white, 'x' inverts
// the screen, and any other character leaves it unchanged.
MaskBits maskBits(char c) {
    switch (c) {
    case '#': return {false, false};
    case 'o': return {false, true};
    case 'x': return {true, true};
    default: return {true, false};
    }
}

CursorShape shapeOf(const res::CursorArt& art) {
    CursorShape shape;
    shape.hotX = art.hotX;
    shape.hotY = art.hotY;
    for (int y = 0; y < res::CURSOR_SIDE; ++y) {
        for (int x = 0; x < res::CURSOR_SIDE; ++x) {
            const MaskBits bits = maskBits(art.rows[y][x]);
            // Each row takes four bytes, with the leftmost pixel in the highest bit. Pixel (10, 2)
            // lands in byte 2 * 4 + 1 = 9, bit 0x80 >> 2 = 0x20.
            const std::size_t byte = std::size_t(y * 4 + x / 8);
            const std::uint8_t bit = std::uint8_t(0x80 >> (x % 8));
            if (bits.andBit) shape.andMask[byte] |= bit;
            if (bits.xorBit) shape.xorMask[byte] |= bit;
        }
    }
    return shape;
}

}  // namespace

void drawArt(gdi::Bitmap& target, const res::PixelArt& art, int left, int top) {
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            const std::uint32_t c = res::artPixel(art, x, y);
            target.setPixel(left + x, top + y, c == res::ART_TRANSPARENT ? gdi::BLACK : c);
        }
    }
}

gdi::BitmapPtr artBitmap(const res::PixelArt& art, int bitsPerPixel) {
    gdi::BitmapPtr b = gdi::Bitmap::create(art.width, art.height, bitsPerPixel);
    if (b) drawArt(*b, art, 0, 0);
    return b;
}

gdi::BitmapPtr loadBitmap(int id) {
    // A single image wins if an id names both kinds.
    if (const res::PixelArt* art = res::findBitmap(id)) return artBitmap(*art, 24);
    if (const res::ImageStrip* strip = res::findImageStrip(id)) return stripBitmap(*strip);
    return nullptr;
}

Cursor loadCursor(int id) {
    // Kit cursors live until the process ends, so the handles stay good.
    static std::map<int, Cursor> made;
    if (auto it = made.find(id); it != made.end()) return it->second;
    const res::CursorArt* art = res::findCursor(id);
    // Unknown ids are not remembered, so each request for one searches again.
    if (!art) return 0;
    const Cursor c = createCursor(shapeOf(*art));
    made.emplace(id, c);
    return c;
}

}  // namespace kit
