/*
 * Moves blocks of pixels between bitmaps a row at a time, picking the cheapest way that still
 * gives the right colours. transferBlock sends raster operations other than a plain copy to
 * combineRows, byte-copyable equal formats to copyRows, and the rest to convertRows.
 * maskedTransfer has its own loop, as a mask pixel decides each write. Both test only for an empty
 * box, so clipTransfer, or a like cut, has to come first.
 */
#include "platform/gdi/blit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/gdi/convert.h"
#include "platform/gdi/rows.h"

namespace gdi {

ColorRef combineRop(Rop rop, ColorRef src, ColorRef dst, ColorRef brush) {
    switch (rop) {
    case Rop::SrcCopy: return src;
    case Rop::SrcAnd: return src & dst;
    case Rop::SrcPaint: return (src | dst) & 0xFFFFFF;
    case Rop::DstAndNotSrc: return dst & ~src & 0xFFFFFF;
    case Rop::MaskFillBrush: return src == BLACK ? brush : dst;
    }
    return src;
}

namespace {

// Needs equal formats of whole-byte pixels. Going through row() for each line keeps bytes outside
// the box untouched and works for either storage order.
void copyRows(Bitmap& dst, const Rect& box, const Bitmap& src, Point srcAt) {
    const int bytesPerPixel = traitsOf(dst.bitsPerPixel()).bytesPerPixel;
    for (int i = 0; i < box.height(); ++i)
        std::memcpy(dst.row(box.top + i) + std::size_t(box.left) * bytesPerPixel,
                    src.row(srcAt.y + i) + std::size_t(srcAt.x) * bytesPerPixel,
                    std::size_t(box.width()) * bytesPerPixel);
}

// Row by row in pieces of a buffer on the stack: a window's paint converts
// a small box many times over, and a heap buffer would cost more than it.
void convertRows(Bitmap& dst, const Rect& box, const Bitmap& src, Point srcAt) {
    ValueConverter convert(src, dst);
    std::array<std::uint32_t, 512> values;
    for (int i = 0; i < box.height(); ++i)
        for (int x = 0; x < box.width(); x += int(values.size())) {
            // A box 1200 wide goes in pieces of 512, 512 and 176.
            const int n = std::min(box.width() - x, int(values.size()));
            unpackRow(src, srcAt.y + i, srcAt.x + x, n, values.data());
            convert.convert(values.data(), n);
            packRow(dst, box.top + i, box.left + x, n, values.data());
        }
}

void combineRows(Bitmap& dst, const Rect& box, const Bitmap& src, Point srcAt, Rop rop,
                 ColorRef brush) {
    ColorEncoder encode(dst);
    const int w = box.width();
    const std::size_t n = std::size_t(w);
    std::vector<std::uint32_t> s(n), d(n);
    for (int i = 0; i < box.height(); ++i) {
        unpackRow(src, srcAt.y + i, srcAt.x, w, s.data());
        unpackRow(dst, box.top + i, box.left, w, d.data());
        // Pixels the operation leaves alone are encoded again too: where two table entries are
        // equal, the stored index can drop to the lower one, though the colour stays.
        for (std::size_t j = 0; j < n; ++j)
            d[j] = encode(combineRop(rop, src.decode(s[j]), dst.decode(d[j]), brush));
        packRow(dst, box.top + i, box.left, w, d.data());
    }
}

}  // namespace

void transferBlock(Bitmap& dst, const Rect& box, const Bitmap& src, Point srcAt, Rop rop,
                   ColorRef brush) {
    if (box.isEmpty()) return;
    if (rop != Rop::SrcCopy) return combineRows(dst, box, src, srcAt, rop, brush);
    // Below 8 bits a box may start or end inside a byte, so equal formats go to convertRows as
    // well, where the converter leaves the values as they are.
    if (sameFormat(src, dst) && dst.bitsPerPixel() >= 8) return copyRows(dst, box, src, srcAt);
    convertRows(dst, box, src, srcAt);
}

namespace {

// Which stored values of a palettised mask show black, looked up once per
// value rather than decoded per pixel; empty for deeper masks.
std::vector<std::uint8_t> blackValues(const Bitmap& mask) {
    std::vector<std::uint8_t> black;
    if (mask.bitsPerPixel() > 8) return black;
    black.resize(std::size_t(1) << mask.bitsPerPixel());
    for (std::size_t v = 0; v < black.size(); ++v) black[v] = mask.decode(std::uint32_t(v)) == BLACK;
    return black;
}

}  // namespace

void maskedTransfer(Bitmap& dst, const Rect& box, const Bitmap& src, Point srcAt,
                    const Bitmap& mask, Point maskAt) {
    if (box.isEmpty()) return;
    ValueConverter convert(src, dst);
    const std::vector<std::uint8_t> black = blackValues(mask);
    const int w = box.width();
    const std::size_t n = std::size_t(w);
    std::vector<std::uint32_t> s(n), d(n), m(n);
    for (int i = 0; i < box.height(); ++i) {
        unpackRow(src, srcAt.y + i, srcAt.x, w, s.data());
        unpackRow(mask, maskAt.y + i, maskAt.x, w, m.data());
        // packRow writes the whole run, so the destination is read first; pixels the mask hides go
        // back with their stored values unchanged.
        unpackRow(dst, box.top + i, box.left, w, d.data());
        for (std::size_t j = 0; j < n; ++j) {
            const bool shows = black.empty() ? mask.decode(m[j]) == BLACK : black[m[j] & (black.size() - 1)] != 0;
            if (shows) d[j] = convert(s[j]);
        }
        packRow(dst, box.top + i, box.left, w, d.data());
    }
}

bool clipTransfer(Rect& box, Point& srcAt, const Rect& bounds, const Bitmap& src) {
    // The source's area in dst coordinates: with box.left 10 and srcAt.x 4, source column 0 falls
    // at x 6.
    const Rect inSource = Rect{0, 0, src.width(), src.height()}.offset(box.left - srcAt.x,
                                                                       box.top - srcAt.y);
    const Rect cut = box.intersect(bounds).intersect(inSource);
    if (cut.isEmpty()) return false;
    // Uses the old corner of box, so it must run before box is replaced. With box.left -5, srcAt.x
    // 0 and a cut starting at 0, srcAt.x becomes 5. When nothing is left, both stay unchanged.
    srcAt = {srcAt.x + cut.left - box.left, srcAt.y + cut.top - box.top};
    box = cut;
    return true;
}

}  // namespace gdi
