#include "image/pixel_copy.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "image/row_padding.h"
#include "platform/gdi/convert.h"
#include "platform/gdi/rows.h"

namespace {

using gdi::Bitmap;

bool storedAlike(const Bitmap& a, const Bitmap& b) {
    return a.bitsPerPixel() == b.bitsPerPixel() && gdi::sameColorTable(a, b) &&
           (a.bitsPerPixel() <= 8 || a.masks() == b.masks());
}

// One row of a sub-byte depth where whole bytes line up: the bytes are
// copied at once and the pixels of a last partial byte one by one.
void copyRowPacked(const Bitmap& src, int sx, int sy, Bitmap& dst, int dx, int dy, int w) {
    // Both starts must lie on a byte boundary. Five 4-bit pixels copy as two whole bytes plus one
    // setValue, which leaves the other half of the last destination byte alone.
    const int bits = src.bitsPerPixel();
    const int perByte = 8 / bits;
    const int whole = w / perByte;
    std::memcpy(dst.row(dy) + dx / perByte, src.row(sy) + sx / perByte, std::size_t(whole));
    for (int i = whole * perByte; i < w; ++i) dst.setValue(dx + i, dy, src.getValue(sx + i, sy));
}

// Copies n bytes; rows of small cells are a few bytes long, and two
// overlapping fixed-size copies of them beat a call into the library.
void copyBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
    if (n >= 8 && n <= 16) {
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else {
        std::memcpy(to, from, n);
    }
}

void copyRow(const Bitmap& src, int sx, int sy, Bitmap& dst, int dx, int dy, int w) {
    const int bits = src.bitsPerPixel();
    if (bits >= 8) {
        const int bpp = bits / 8;
        copyBytes(dst.row(dy) + std::size_t(dx) * bpp, src.row(sy) + std::size_t(sx) * bpp, std::size_t(w) * bpp);
    } else if (sx * bits % 8 == 0 && dx * bits % 8 == 0) {
        copyRowPacked(src, sx, sy, dst, dx, dy, w);
    } else {
        for (int i = 0; i < w; ++i) dst.setValue(dx + i, dy, src.getValue(sx + i, sy));
    }
}

// Index of each source index in the destination table.
std::array<std::uint8_t, 256> indexMap(const Bitmap& src, const Bitmap& dst) {
    // One nearest-colour search per table entry replaces one per pixel. Indices past the end of
    // the source table map to 0.
    std::array<std::uint8_t, 256> lut{};
    const auto& from = src.colorTable();
    for (std::size_t i = 0; i < from.size(); ++i)
        lut[i] = std::uint8_t(gdi::nearestIndex(dst.colorTable(), gdi::toColorRef(from[i])));
    return lut;
}

void convertIndexed(const Bitmap& src, Bitmap& dst, int w, int h) {
    const auto lut = indexMap(src, dst);
    const int sb = src.bitsPerPixel(), db = dst.bitsPerPixel();
    if (sb == 8 && db == 4) {  // the common depth change, without the index buffer
        for (int y = 0; y < h; ++y) gdi::packThroughTable(src.row(y), w, lut, dst.row(y));
        return;
    }
    // One index per pixel, reused for every row.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        gdi::unpackRow(src, y, 0, w, line.data());
        for (auto& v : line) v = lut[v];
        gdi::packRow(dst, y, 0, w, line.data());
    }
}

// Any pair involving a depth above 8: colour by colour, remembering the last
// conversion since neighbouring pixels often repeat.
void convertByColor(const Bitmap& src, Bitmap& dst, int w, int h) {
    // Needed because a first pixel of value 0 would otherwise match the initial lastIn and take
    // lastOut without being converted.
    bool have = false;
    std::uint32_t lastIn = 0, lastOut = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = src.getValue(x, y);
            if (!have || v != lastIn) {
                lastIn = v;
                lastOut = dst.encode(src.decode(v));
                have = true;
            }
            dst.setValue(x, y, lastOut);
        }
    }
}

}  // namespace

void copyPixels(const Bitmap& src, int sx, int sy, Bitmap& dst, int dx, int dy, int w, int h) {
    // Clip against the source, then the destination, moving both origins.
    const int left = std::max({0, -sx, -dx});
    // Offsets are relative to the block, so one bound serves both bitmaps: with sx = -3, dx = 0
    // and w = 10, left is 3, and source column 0 lands in destination column 3.
    const int top = std::max({0, -sy, -dy});
    const int right = std::min({w, src.width() - sx, dst.width() - dx});
    const int bottom = std::min({h, src.height() - sy, dst.height() - dy});
    for (int j = top; j < bottom; ++j)
        copyRow(src, sx + left, sy + j, dst, dx + left, dy + j, right - left);
}

void convertPixels(const Bitmap& src, Bitmap& dst) {
    const int w = std::min(src.width(), dst.width());
    const int h = std::min(src.height(), dst.height());
    // Tested first because a nearest-colour search could merge equal entries: the default 8-bit
    // table has white at both 15 and 27, and a raw copy keeps the two indices apart.
    if (storedAlike(src, dst))
        copyPixels(src, 0, 0, dst, 0, 0, w, h);
    else if (src.bitsPerPixel() <= 8 && dst.bitsPerPixel() <= 8)
        convertIndexed(src, dst, w, h);
    else
        convertByColor(src, dst, w, h);
}

void fillPixels(Bitmap& bmp, std::uint32_t v) {
    for (int y = 0; y < bmp.height(); ++y) gdi::fillRow(bmp, y, 0, bmp.width(), v);
    // Done after the fill, so the padding ends up zero whatever the fill left in a row's last
    // byte.
    clearRowPadding(bmp);
}
