/*
 * Reads one pixel of character art: bounds first, then the row's character, then the first colour
 * entry with that key.
 */
#include "resources/pixel_art.h"

namespace res {

std::uint32_t artPixel(const PixelArt& art, int x, int y) {
    if (x < 0 || y < 0 || x >= art.width || y >= art.height) return ART_TRANSPARENT;
    char c = art.rows[std::size_t(y)][x];
    for (const ArtColor& k : art.colors) {
        if (k.key == c) return k.color;
    }
    return ART_TRANSPARENT;
}

}  // namespace res
