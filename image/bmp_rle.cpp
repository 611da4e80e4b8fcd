#include "image/bmp_rle.h"

#include <algorithm>

namespace {

// The decoder's position, x from the left and y from the bottom row.
struct RleCursor {
    gdi::Bitmap& bmp;
    int x = 0, y = 0;

    bool fits(int n) const { return y < bmp.height() && n <= bmp.width() - x; }
    void put(std::uint32_t v) {
        bmp.setValue(x, bmp.height() - 1 - y, v);
        ++x;
    }
};

// Pixel i of a run or literal: RLE4 alternates the high and low nibble.
std::uint32_t runPixel(std::uint8_t byte, int i, bool four) {
    if (!four) return byte;
    return i % 2 == 0 ? byte >> 4 : byte & 0xF;
}

// An escape after a zero byte: end of line, end of image, jump, or literal
// pixels padded to an even byte count. pos is on the escape's second byte.
enum class Step { Next, Done, Bad };
Step escape(std::span<const std::uint8_t> s, std::size_t& pos, RleCursor& cur, bool four) {
    const std::uint8_t code = s[pos++];
    if (code == 0) {  // rows past the top stay there: only a later pixel is wrong
        cur.x = 0;
        cur.y = std::min(cur.y + 1, cur.bmp.height());
        return Step::Next;
    }
    if (code == 1) return Step::Done;
    if (code == 2) {
        if (s.size() - pos < 2) return Step::Done;
        cur.x += s[pos];
        cur.y += s[pos + 1];
        pos += 2;
        return cur.x <= cur.bmp.width() && cur.y <= cur.bmp.height() ? Step::Next : Step::Bad;
    }
    const std::size_t bytes = four ? (code + 1u) / 2 : code;
    if (!cur.fits(code) || s.size() - pos < bytes) return Step::Bad;
    for (int i = 0; i < code; ++i) cur.put(runPixel(s[pos + std::size_t(four ? i / 2 : i)], i, four));
    pos = std::min(s.size(), pos + bytes + (bytes & 1));
    return Step::Next;
}

}  // namespace

bool decodeRle(std::span<const std::uint8_t> s, gdi::Bitmap& bmp) {
    const bool four = bmp.bitsPerPixel() == 4;
    RleCursor cur{bmp};
    std::size_t pos = 0;
    // A stream cut short ends the image where it stops, as an end mark would.
    while (s.size() - pos >= 2) {
        const std::uint8_t count = s[pos++];
        if (count == 0) {
            const Step step = escape(s, pos, cur, four);
            if (step == Step::Done) return true;
            if (step == Step::Bad) return false;
            continue;
        }
        const std::uint8_t value = s[pos++];
        if (!cur.fits(count)) return false;
        for (int i = 0; i < count; ++i) cur.put(runPixel(value, i, four));
    }
    return true;
}
