/*
 * Builds a fresh default colour table for depths 1, 4 and 8 from the built-in colours, and an
 * empty one for any other depth.
 */
#include "image/standard_colors.h"

#include <algorithm>

std::vector<gdi::RgbQuad> defaultColorTable(int depth) {
    switch (depth) {
    case 1: return {gdi::toQuad(gdi::BLACK), gdi::toQuad(gdi::WHITE)};
    case 4:
    case 8: {
        std::vector<gdi::RgbQuad> table(std::size_t(1) << depth);  // black past the colours
        // 16 at 4 bits, 28 at 8 bits.
        const std::size_t n = std::min(table.size(), STANDARD_COLORS.size());
        for (std::size_t i = 0; i < n; ++i) table[i] = gdi::toQuad(STANDARD_COLORS[i]);
        return table;
    }
    default: return {};
    }
}
