#pragma once
// Compiled-in artwork as character rows: each character is one pixel, and a
// small table maps characters to colours (0x00BBGGRR).

#include <cstdint>
#include <span>
#include <string_view>

namespace res {

// A pixel that is not painted (icon transparency).
constexpr std::uint32_t ART_TRANSPARENT = 0xFF000000;

struct ArtColor {
    char key;
    std::uint32_t color;  // 0x00BBGGRR, or ART_TRANSPARENT
};

struct PixelArt {
    int width;
    int height;
    std::span<const char* const> rows;  // height rows of width characters
    std::span<const ArtColor> colors;
};

// The colour of pixel (x, y); ART_TRANSPARENT outside the picture or for a
// character the table lacks.
std::uint32_t artPixel(const PixelArt& art, int x, int y);

// Every row has the stated width and only characters of the colour table.
// Artwork tables check themselves with it at compile time.
constexpr bool wellFormed(const PixelArt& art) {
    if (art.rows.size() != std::size_t(art.height)) return false;
    for (const char* row : art.rows) {
        std::string_view r(row);
        if (r.size() != std::size_t(art.width)) return false;
        for (char c : r) {
            bool known = false;
            for (const ArtColor& k : art.colors) known = known || k.key == c;
            if (!known) return false;
        }
    }
    return true;
}

}  // namespace res
