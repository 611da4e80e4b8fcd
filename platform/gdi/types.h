#pragma once
// Basic value types of the raster engine: colours, points, rectangles.

#include <algorithm>
#include <cstdint>
#include <utility>

namespace gdi {

// A colour as 0x00BBGGRR: red in the low byte.
using ColorRef = std::uint32_t;

constexpr ColorRef rgb(int r, int g, int b) {
    return ColorRef(r & 0xFF) | ColorRef(g & 0xFF) << 8 | ColorRef(b & 0xFF) << 16;
}
constexpr int redOf(ColorRef c) { return int(c & 0xFF); }
constexpr int greenOf(ColorRef c) { return int(c >> 8 & 0xFF); }
constexpr int blueOf(ColorRef c) { return int(c >> 16 & 0xFF); }

constexpr ColorRef BLACK = 0x000000;
constexpr ColorRef WHITE = 0xFFFFFF;

// One colour-table entry as stored in a bitmap file: blue, green, red, 0.
struct RgbQuad {
    std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};
constexpr RgbQuad toQuad(ColorRef c) {
    return {std::uint8_t(blueOf(c)), std::uint8_t(greenOf(c)), std::uint8_t(redOf(c)), 0};
}
constexpr ColorRef toColorRef(RgbQuad q) { return rgb(q.red, q.green, q.blue); }

// How pen and brush pixels meet the target. NotXorPen stores
// NOT (ink XOR destination) on the colour values, which with black ink inverts
// the target; twice at the same place is the identity wherever the inverted
// colours are stored exactly (every depth above 8, and tables closed under
// inversion).
enum class MixMode { CopyPen, NotXorPen };
enum class BkMode { Opaque, Transparent };

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A box whose right and bottom edges are excluded.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Moved out by `by` on every side (in, for a negative `by`).
    Rect grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Rect intersect(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        return r.isEmpty() ? Rect{} : r;
    }
    Rect unite(const Rect& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Swaps the edges so that left <= right and top <= bottom.
constexpr Rect normalizeRect(Rect r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

}  // namespace gdi
