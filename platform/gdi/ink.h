#pragma once
// Ink: the ways of putting a run of pixels into a bitmap (copy, NOTXOR,
// pattern), and the one place where logical runs get the viewport origin and
// are cut to the clip and the bitmap. Geometry produces runs; writers ink them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

namespace gdi {

// A horizontal run x0 .. x1 - 1 of row y.
using SpanFn = std::function<void(int y, int x0, int x1)>;

struct Ink {
    MixMode mix = MixMode::CopyPen;
    ColorRef color = BLACK;  // solid ink, or the colour of a pattern's 0 bits
    bool patterned = false;
    std::array<std::uint8_t, 8> pattern{};  // row 0 first, bit 7 leftmost
    ColorRef color1 = WHITE;                // the colour of a pattern's 1 bits

    static Ink solid(ColorRef c, MixMode m = MixMode::CopyPen) { return {m, c, false, {}, WHITE}; }
};

// The pattern bit of bitmap pixel (x, y); patterns tile from the bitmap's (0, 0).
inline int patternBit(const std::array<std::uint8_t, 8>& p, int x, int y) {
    return p[std::size_t(y & 7)] >> (7 - (x & 7)) & 1;
}

// Stored value v to the stored value of NOT (ink XOR colour of v), computed
// on colours. Palettised targets remember each answer (decode, combine,
// nearest colour) the first time a value is met; deeper ones combine the
// packed channels directly.
class NotXorMap {
public:
    NotXorMap(const Bitmap& target, ColorRef ink);
    std::uint32_t operator()(std::uint32_t v) const {
        if (table_.empty()) return packed()(v);
        std::uint32_t& slot = table_[v & (table_.size() - 1)];
        if (slot == UNSET) slot = combine(v);
        return slot;
    }
    // The operation on packed channels (targets deeper than 8 bits), as a
    // value a loop can keep in registers.
    struct Packed {
        std::uint32_t ink, channels, pad;
        std::uint32_t operator()(std::uint32_t v) const { return (~(ink ^ v) & channels) | pad; }
    };
    Packed packed() const { return {inkValue_, channels_, pad_}; }

private:
    static constexpr std::uint32_t UNSET = 0xFFFFFFFF;
    std::uint32_t combine(std::uint32_t v) const;

    const Bitmap* target_;
    ColorRef ink_;
    std::uint32_t inkValue_ = 0, channels_ = 0, pad_ = 0;
    mutable std::vector<std::uint32_t> table_;
};

// Puts runs in bitmap coordinates, already clipped, into its target.
class SpanWriter {
public:
    virtual ~SpanWriter() = default;
    virtual void span(int y, int x0, int x1) = 0;
};
std::unique_ptr<SpanWriter> makeWriter(Bitmap& target, const Ink& ink);

// Logical coordinates are kept far from the integer limits, so that origins,
// pen widths and box arithmetic cannot overflow.
constexpr int COORD_LIMIT = 1 << 28;
inline int clampCoord(int v) { return v < -COORD_LIMIT ? -COORD_LIMIT : v > COORD_LIMIT ? COORD_LIMIT : v; }

// Widens box to take in row y from x0 to x1 - 1 (x0 < x1).
inline void addRun(Rect& box, int y, int x0, int x1) {
    if (box.isEmpty()) {
        box = {x0, y, x1, y + 1};
        return;
    }
    box = {std::min(box.left, x0), std::min(box.top, y), std::max(box.right, x1),
           std::max(box.bottom, y + 1)};
}

// Takes runs in logical coordinates: adds the origin and cuts them to bounds
// (bitmap coordinates) before the writer sees them. Every run that reaches
// the writer widens touched, which so ends up the bounding box of what was
// written.
class ClippedWriter {
public:
    ClippedWriter(SpanWriter& writer, Point origin, const Rect& bounds, Rect& touched)
        : writer_(writer), origin_(origin), bounds_(bounds), touched_(touched) {}
    void span(int y, int x0, int x1);
    void point(int x, int y) { span(y, x, x + 1); }
    // The bounds in logical coordinates, for geometry that skips unseen rows.
    Rect logicalBounds() const { return bounds_.offset(-origin_.x, -origin_.y); }
    SpanFn fn() { return [this](int y, int x0, int x1) { span(y, x0, x1); }; }

private:
    SpanWriter& writer_;
    Point origin_;
    Rect bounds_;
    Rect& touched_;
};

// A writer for one ink behind an origin and bounds.
struct InkedTarget {
    InkedTarget(Bitmap& bmp, const Ink& ink, Point origin, const Rect& bounds, Rect& touched)
        : writer(makeWriter(bmp, ink)), clipped(*writer, origin, bounds, touched) {}
    std::unique_ptr<SpanWriter> writer;
    ClippedWriter clipped;
};

}  // namespace gdi
