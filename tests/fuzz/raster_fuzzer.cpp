// Drives the raster engine with arbitrary operations. The input picks the
// depth, size and colour table of a target bitmap, a second bitmap of another
// depth and a monochrome mask, then a sequence of operations with arbitrary
// int parameters: pixels, lines, figures, polygons, Bezier curves, fills with
// every brush kind, flood fill, block, masked and stretched transfers, text,
// mix modes, clip rectangles and viewport origins. The sanitizers and the
// fuzzer's time limit catch any access outside a bitmap and any hang; after
// each operation the target must be unchanged outside its clip rectangle and
// in the padding bits of its rows.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi/dc.h"
#include "tests/gdi/block_font.h"

namespace {

using namespace gdi;

constexpr int MAX_SIDE = 300;
constexpr int DEPTHS[] = {1, 4, 8, 16, 24, 32};

// Mostly values near the bitmaps, sometimes anything at all.
int coord(FuzzedDataProvider& in) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.ConsumeIntegral<int>();
    return in.ConsumeIntegralInRange(-2 * MAX_SIDE, 2 * MAX_SIDE);
}
// Pen widths: mostly the ones the editor uses (wide pens are costly to
// fuzz), sometimes anything at all.
int penWidth(FuzzedDataProvider& in) {
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.ConsumeIntegral<int>();
    return in.ConsumeIntegralInRange(-2, 40);
}
Point point(FuzzedDataProvider& in) { return {coord(in), coord(in)}; }
Rect rect(FuzzedDataProvider& in) { return {coord(in), coord(in), coord(in), coord(in)}; }
std::vector<Point> points(FuzzedDataProvider& in, int most) {
    std::vector<Point> out(in.ConsumeIntegralInRange(0, most));
    for (Point& p : out) p = point(in);
    return out;
}

BitmapPtr makeBitmap(FuzzedDataProvider& in, int bits) {
    std::vector<RgbQuad> table(in.ConsumeIntegralInRange<std::size_t>(0, 256));
    for (RgbQuad& q : table) q = toQuad(in.ConsumeIntegral<ColorRef>());
    BitmapPtr bmp = Bitmap::create(in.ConsumeIntegralInRange(1, MAX_SIDE),
                                   in.ConsumeIntegralInRange(1, MAX_SIDE), bits, table);
    if (bits == 16 && in.ConsumeBool()) bmp->setMasks({0xF800, 0x07E0, 0x001F});
    return bmp;
}

Brush brush(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return Brush::solid(in.ConsumeIntegral<ColorRef>());
    case 1: return Brush::hollow();
    default: {
        std::array<std::uint8_t, 8> rows{};
        for (std::uint8_t& r : rows) r = in.ConsumeIntegral<std::uint8_t>();
        return Brush::patterned(rows);
    }
    }
}

Rop rop(FuzzedDataProvider& in) { return Rop(in.ConsumeIntegralInRange(0, 4)); }

struct Scene {
    BitmapPtr target, other, mask;
    DC dc, otherDc, maskDc;
    test::BlockFont font;
};

// A source context for a transfer: the other bitmap, the mask, or the target itself.
const DC& source(Scene& s, FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return s.otherDc;
    case 1: return s.maskDc;
    default: return s.dc;
    }
}

void setState(Scene& s, FuzzedDataProvider& in) {
    DC& dc = s.dc;
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0: dc.pen = {in.ConsumeBool() ? PenStyle::Solid : PenStyle::Null, penWidth(in),
                      in.ConsumeIntegral<ColorRef>()}; break;
    case 1: dc.brush = brush(in); break;
    case 2: dc.mix = in.ConsumeBool() ? MixMode::CopyPen : MixMode::NotXorPen; break;
    case 3: dc.viewportOrigin = point(in); break;
    case 4: if (in.ConsumeBool()) dc.clip = rect(in); else dc.clip.reset(); break;
    case 5: s.otherDc.viewportOrigin = point(in); break;
    default: dc.bkColor = in.ConsumeIntegral<ColorRef>(); dc.textColor = in.ConsumeIntegral<ColorRef>();
             dc.bkMode = in.ConsumeBool() ? BkMode::Opaque : BkMode::Transparent; break;
    }
}

void draw(Scene& s, FuzzedDataProvider& in) {
    DC& dc = s.dc;
    switch (in.ConsumeIntegralInRange(0, 10)) {
    case 0: { const Point p = point(in); dc.setPixel(p.x, p.y, in.ConsumeIntegral<ColorRef>()); break; }
    case 1: { const Point p = point(in); (void)dc.getPixel(p.x, p.y); break; }
    case 2: { const Point p = point(in); dc.moveTo(p.x, p.y); break; }
    case 3: { const Point p = point(in); dc.lineTo(p.x, p.y); break; }
    case 4: dc.rectangle(rect(in)); break;
    case 5: dc.ellipse(rect(in)); break;
    case 6: { const Rect r = rect(in); dc.roundRect(r, coord(in), coord(in)); break; }
    case 7: dc.polygon(points(in, 16)); break;
    case 8: dc.polyBezierTo(points(in, 12)); break;
    case 9: { const Rect r = rect(in); dc.fillRect(r, brush(in)); break; }
    default: { const Point p = point(in); (void)dc.floodFill(p.x, p.y); break; }
    }
}

void transfer(Scene& s, FuzzedDataProvider& in) {
    DC& dc = s.dc;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const Rect r = rect(in);
        const Point from = point(in);
        dc.bitBlt(r.left, r.top, r.right, r.bottom, source(s, in), from.x, from.y, rop(in));
        break;
    }
    case 1: {
        const Rect r = rect(in);
        const Point from = point(in), at = point(in);
        dc.maskedBlt(r.left, r.top, r.right, r.bottom, source(s, in), from.x, from.y, s.maskDc, at.x, at.y);
        break;
    }
    case 2: { const Rect to = rect(in), from = rect(in); dc.stretchBlt(to, source(s, in), from, rop(in)); break; }
    default: {
        const Point p = point(in);
        dc.font = &s.font;
        dc.textOut(p.x, p.y, in.ConsumeRandomLengthString(40));
        (void)dc.textExtent("ab");
        break;
    }
    }
}

// The clip in bitmap coordinates, as the context applies it: normalised,
// moved by the viewport origin, each coordinate kept within the engine's range.
Rect deviceClip(const DC& dc) {
    const Rect all{0, 0, dc.bitmap()->width(), dc.bitmap()->height()};
    if (!dc.clip) return all;
    const Rect& c = *dc.clip;
    if (c.isEmpty()) return {};
    const int ox = clampCoord(dc.viewportOrigin.x), oy = clampCoord(dc.viewportOrigin.y);
    return all.intersect({clampCoord(std::min(c.left, c.right)) + ox, clampCoord(std::min(c.top, c.bottom)) + oy,
                          clampCoord(std::max(c.left, c.right)) + ox, clampCoord(std::max(c.top, c.bottom)) + oy});
}

bool paddingClear(const Bitmap& b) {
    const int usedBits = b.width() * b.bitsPerPixel();
    for (int y = 0; y < b.height(); ++y) {
        const std::uint8_t* row = b.row(y);
        if (usedBits % 8 && (row[usedBits / 8] & (0xFF >> (usedBits % 8)))) return false;
        for (int i = (usedBits + 7) / 8; i < b.rowBytes(); ++i)
            if (row[i]) return false;
    }
    return true;
}

// Every pixel outside clip is as it was in before: whole rows above and
// below it, the pixels left and right of it on the rows it crosses.
bool sameOutside(const Bitmap& before, const Bitmap& after, const Rect& clip) {
    for (int y = 0; y < after.height(); ++y) {
        if (y < clip.top || y >= clip.bottom) {
            if (std::memcmp(before.row(y), after.row(y), std::size_t(after.rowBytes()))) return false;
            continue;
        }
        for (int x = 0; x < after.width(); x = x == clip.left - 1 ? clip.right : x + 1)
            if (!clip.contains({x, y}) && before.getValue(x, y) != after.getValue(x, y)) return false;
    }
    return true;
}

void step(Scene& s, FuzzedDataProvider& in) {
    const BitmapPtr before = s.dc.clip ? s.target->clone() : nullptr;
    const Rect clip = deviceClip(s.dc);
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: setState(s, in); return;
    case 1: draw(s, in); break;
    default: transfer(s, in); break;
    }
    if (!paddingClear(*s.target) || (before && !sameOutside(*before, *s.target, clip))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Scene s;
    const int bits = in.PickValueInArray(DEPTHS);
    s.target = makeBitmap(in, bits);
    s.other = makeBitmap(in, in.PickValueInArray(DEPTHS));
    s.mask = Bitmap::createMonochrome(in.ConsumeIntegralInRange(1, MAX_SIDE), in.ConsumeIntegralInRange(1, MAX_SIDE));
    if (!s.target || !s.other || !s.mask) return 0;
    s.dc.selectBitmap(s.target.get());
    s.otherDc.selectBitmap(s.other.get());
    s.maskDc.selectBitmap(s.mask.get());
    for (int i = 0; i < 64 && in.remaining_bytes() > 0; ++i) step(s, in);
    return 0;
}
