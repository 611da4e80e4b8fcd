#include "image/bmp_rle.h"

#include <algorithm>

namespace {

// The decoder's position, x from the left and y from the bottom row. x never
// passes the right edge (pixels beyond it are dropped) and y stops at the
// height, where nothing more can land.
struct RleCursor {
    gdi::Bitmap& bmp;
    int x = 0, y = 0;

    bool pastTop() const { return y >= bmp.height(); }
    // Puts the pixels of one command, pixel(i) giving the i-th, and moves on
    // by all n of them.
    template <typename Pixel>
    void put(int n, Pixel pixel) {
        const int shown = std::min(n, bmp.width() - x);
        for (int i = 0; i < shown; ++i) bmp.setValue(x + i, bmp.height() - 1 - y, pixel(i));
        x += shown;
    }
    void move(int dx, int dy) {
        x = std::min(x + dx, bmp.width());
        y = std::min(y + dy, bmp.height());
    }
    // True once the image's last pixel is behind the cursor.
    bool finished() const { return pastTop() || (y == bmp.height() - 1 && x == bmp.width()); }
    // The row, from the top, of the first pixel not reached.
    int missingRow() const { return bmp.height() - 1 - (x == bmp.width() ? y + 1 : y); }
};

// Pixel i of a run or literal: RLE4 alternates the high and low nibble.
std::uint32_t runPixel(std::uint8_t byte, int i, bool four) {
    if (!four) return byte;
    return i % 2 == 0 ? byte >> 4 : byte & 0xF;
}

// An escape after a zero byte: end of line, end of image, jump, or literal
// pixels padded to an even byte count. pos is on the escape's second byte.
enum class Step { Next, Done, Cut };
Step escape(std::span<const std::uint8_t> s, std::size_t& pos, RleCursor& cur, bool four) {
    const std::uint8_t code = s[pos++];
    if (code == 0) {
        cur.x = 0;
        cur.move(0, 1);
        return Step::Next;
    }
    if (code == 1) return Step::Done;
    if (code == 2) {
        if (s.size() - pos < 2) return Step::Cut;
        cur.move(s[pos], s[pos + 1]);
        pos += 2;
        return Step::Next;
    }
    const std::size_t bytes = four ? (code + 1u) / 2 : code;
    if (s.size() - pos < bytes) return Step::Cut;
    const std::uint8_t* literal = s.data() + pos;
    cur.put(code, [&](int i) { return runPixel(literal[four ? i / 2 : i], i, four); });
    pos = std::min(s.size(), pos + bytes + (bytes & 1));
    return Step::Next;
}

}  // namespace

std::optional<int> decodeRle(std::span<const std::uint8_t> s, gdi::Bitmap& bmp) {
    const bool four = bmp.bitsPerPixel() == 4;
    RleCursor cur{bmp};
    std::size_t pos = 0;
    while (s.size() - pos >= 2 && !cur.pastTop()) {
        const std::uint8_t count = s[pos++];
        if (count == 0) {
            const Step step = escape(s, pos, cur, four);
            if (step == Step::Done) return std::nullopt;
            if (step == Step::Cut) break;
            continue;
        }
        const std::uint8_t value = s[pos++];
        cur.put(count, [&](int i) { return runPixel(value, i, four); });
    }
    if (cur.finished()) return std::nullopt;
    return cur.missingRow();
}

bool rleStreamCanCover(std::uint64_t streamBytes, std::uint64_t pixels) {
    constexpr std::uint64_t ANY_STREAM_PIXELS = std::uint64_t(1) << 24;
    return pixels <= ANY_STREAM_PIXELS || pixels <= streamBytes / 2 * 255;
}
