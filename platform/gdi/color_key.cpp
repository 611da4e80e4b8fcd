/*
 * Turns mask pixels white wherever the picture shows the key colour, working row by row through
 * unpacked values. For palettised pictures the colour comparison is done once per possible value
 * by keyValues, and keyOutColor then only looks up the answers.
 */
#include "platform/gdi/color_key.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/rows.h"

namespace gdi {

namespace {

// For a palettised source, which stored values show the key; empty for
// deeper ones, whose values are decoded one by one.
std::vector<bool> keyValues(const Bitmap& src, ColorRef key) {
    std::vector<bool> keyed;
    if (!traitsOf(src.bitsPerPixel()).palettised) return keyed;
    keyed.resize(std::size_t(1) << src.bitsPerPixel());
    // Comparing colours rather than indices catches each table entry that repeats the key.
    for (std::size_t v = 0; v < keyed.size(); ++v) keyed[v] = src.decode(std::uint32_t(v)) == key;
    return keyed;
}

}  // namespace

void keyOutColor(Bitmap& mask, const Bitmap& src, ColorRef key) {
    const int w = std::min(mask.width(), src.width()), h = std::min(mask.height(), src.height());
    if (w <= 0 || h <= 0) return;
    const std::vector<bool> keyed = keyValues(src, key);
    const std::uint32_t white = mask.encode(WHITE);
    const std::size_t n = std::size_t(w);
    std::vector<std::uint32_t> s(n), m(n);
    for (int y = 0; y < h; ++y) {
        unpackRow(src, y, 0, w, s.data());
        // The mask row is loaded first because packRow stores the full width, including pixels
        // that don't match.
        unpackRow(mask, y, 0, w, m.data());
        for (std::size_t x = 0; x < n; ++x) {
            const bool isKey = keyed.empty() ? src.decode(s[x]) == key : bool(keyed[s[x]]);
            if (isKey) m[x] = white;
        }
        packRow(mask, y, 0, w, m.data());
    }
}

}  // namespace gdi
