#include "platform/gdi/stretch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/convert.h"
#include "platform/gdi/rows.h"

namespace gdi {

namespace {

// One axis of the scaling: destination index i (from `first`) takes source
// pixels lo[i] .. hi[i] - 1, already cut to the source bitmap.
struct AxisMap {
    int first = 0;  // first destination coordinate mapped
    std::vector<int> lo, hi;
    bool single = true;  // every destination pixel takes one source pixel
    int size() const { return int(lo.size()); }
};

// Destination d0 .. d1 - 1 onto source s0 .. s1 - 1, seen through the
// destination window [v0, v1) and the source extent [0, limit).
AxisMap mapAxis(int d0, int d1, int s0, int s1, int v0, int v1, int limit) {
    AxisMap m;
    const std::int64_t dn = d1 - d0, sn = s1 - s0;
    for (int d = std::max(d0, v0); d < std::min(d1, v1); ++d) {
        const std::int64_t i = d - d0;
        const int lo = int(s0 + i * sn / dn);
        const int hi = std::max(lo + 1, int(s0 + (i + 1) * sn / dn));
        const int clo = std::max(lo, 0), chi = std::min(hi, limit);
        if (clo >= chi) {
            if (!m.lo.empty()) break;  // past the source's far edge
            continue;
        }
        if (m.lo.empty()) m.first = d;
        m.lo.push_back(clo);
        m.hi.push_back(chi);
        m.single = m.single && chi - clo == 1;
    }
    return m;
}

// Enlarging copy: each needed source row is read, converted and expanded
// once; destination rows showing the same source row copy the first.
void stretchEnlarge(Bitmap& dst, const Bitmap& src, const AxisMap& xs, const AxisMap& ys) {
    ValueConverter convert(src, dst);
    const int sx0 = xs.lo.front(), sn = xs.lo.back() + 1 - sx0, n = xs.size();
    std::vector<std::uint32_t> source(static_cast<std::size_t>(sn)), row(xs.lo.size());
    const int bytesPerPixel = traitsOf(dst.bitsPerPixel()).bytesPerPixel;
    const std::size_t offset = std::size_t(xs.first) * bytesPerPixel;
    const std::size_t bytes = std::size_t(n) * bytesPerPixel;
    for (std::size_t i = 0; i < ys.lo.size(); ++i) {
        const int y = ys.first + int(i);
        const bool repeat = i > 0 && ys.lo[i] == ys.lo[i - 1];
        if (repeat && bytesPerPixel > 0) {
            std::memcpy(dst.row(y) + offset, dst.row(y - 1) + offset, bytes);
            continue;
        }
        if (!repeat) {
            unpackRow(src, ys.lo[i], sx0, sn, source.data());
            convert.convert(source.data(), sn);
            for (std::size_t j = 0; j < row.size(); ++j) row[j] = source[std::size_t(xs.lo[j] - sx0)];
        }
        packRow(dst, y, xs.first, n, row.data());
    }
}

// AND of the colours of source rows y0 .. y1 - 1 for columns x0 .. x1 - 1.
void andRows(const Bitmap& src, int y0, int y1, int x0, int x1, std::vector<ColorRef>& acc,
             std::vector<std::uint32_t>& values) {
    acc.assign(std::size_t(x1 - x0), 0xFFFFFF);
    for (int y = y0; y < y1; ++y) {
        unpackRow(src, y, x0, x1 - x0, values.data());
        for (int c = 0; c < x1 - x0; ++c) acc[std::size_t(c)] &= src.decode(values[std::size_t(c)]);
    }
}

}  // namespace

void stretchBlockReference(Bitmap& dst, const Rect& dstBox, const Rect& bounds,
                           const Bitmap& src, const Rect& srcBox, Rop rop, ColorRef brush) {
    if (dstBox.isEmpty() || srcBox.isEmpty()) return;
    const AxisMap xs = mapAxis(dstBox.left, dstBox.right, srcBox.left, srcBox.right, bounds.left,
                               bounds.right, src.width());
    const AxisMap ys = mapAxis(dstBox.top, dstBox.bottom, srcBox.top, srcBox.bottom, bounds.top,
                               bounds.bottom, src.height());
    if (xs.lo.empty() || ys.lo.empty()) return;
    ColorEncoder encode(dst);
    const int x0 = xs.lo.front(), x1 = xs.hi.back();
    std::vector<ColorRef> acc;
    std::vector<std::uint32_t> values(static_cast<std::size_t>(x1 - x0));
    for (std::size_t i = 0; i < ys.lo.size(); ++i) {
        andRows(src, ys.lo[i], ys.hi[i], x0, x1, acc, values);
        for (std::size_t j = 0; j < xs.lo.size(); ++j) {
            ColorRef c = 0xFFFFFF;
            for (int k = xs.lo[j]; k < xs.hi[j]; ++k) c &= acc[std::size_t(k - x0)];
            const int x = xs.first + int(j), y = ys.first + int(i);
            dst.setValue(x, y, encode(combineRop(rop, c, dst.decode(dst.getValue(x, y)), brush)));
        }
    }
}

void stretchBlock(Bitmap& dst, const Rect& dstBox, const Rect& bounds, const Bitmap& src,
                  const Rect& srcBox, Rop rop, ColorRef brush) {
    if (dstBox.isEmpty() || srcBox.isEmpty()) return;
    if (rop == Rop::SrcCopy) {
        const AxisMap xs = mapAxis(dstBox.left, dstBox.right, srcBox.left, srcBox.right,
                                   bounds.left, bounds.right, src.width());
        const AxisMap ys = mapAxis(dstBox.top, dstBox.bottom, srcBox.top, srcBox.bottom,
                                   bounds.top, bounds.bottom, src.height());
        if (xs.lo.empty() || ys.lo.empty()) return;
        if (xs.single && ys.single) return stretchEnlarge(dst, src, xs, ys);
    }
    stretchBlockReference(dst, dstBox, bounds, src, srcBox, rop, brush);
}

}  // namespace gdi
