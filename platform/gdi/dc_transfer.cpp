// Transfers and text of the drawing context.

#include "platform/gdi/dc.h"

#include "platform/gdi/stretch.h"

namespace gdi {

namespace {

// A copy of box of bmp (cut to it), for transfers whose source and target
// are the same bitmap. Null when it cannot be made.
BitmapPtr copyOf(const Bitmap& bmp, const Rect& box, Point& at) {
    // Only the size comes from box; the pixels are read from bmp starting at the point passed in
    // as at.
    BitmapPtr copy = Bitmap::create(box.width(), box.height(), bmp.bitsPerPixel(), bmp.colorTable());
    if (!copy) return nullptr;
    copy->setMasks(bmp.masks());
    transferBlock(*copy, {0, 0, box.width(), box.height()}, bmp, at, Rop::SrcCopy, 0);
    // The copy holds just the block, so the caller's source point moves to its corner and can be
    // used with the copy unchanged.
    at = {0, 0};
    return copy;
}

}  // namespace

void DC::bitBlt(int x, int y, int w, int h, const DC& src, int sx, int sy, Rop rop) {
    // Calling bitmap() on both contexts also fetches bitmaps still waiting in a source, which is
    // why bitmap_ can be read directly below.
    if (w <= 0 || h <= 0 || !bitmap() || !src.bitmap()) return;
    const Point at = toDevice(x, y);
    // Limiting the size keeps the sum from overflowing for a huge w or h.
    Rect box{at.x, at.y, at.x + std::min(w, MAX_BITMAP_SIDE), at.y + std::min(h, MAX_BITMAP_SIDE)};
    Point srcAt = src.toDevice(sx, sy);
    if (!clipTransfer(box, srcAt, deviceBounds(), *src.bitmap_)) return;
    BitmapPtr copy;
    // Made after clipping, so only the block that will be transferred is copied.
    if (src.bitmap_ == bitmap_ && !(copy = copyOf(*bitmap_, box, srcAt))) return;
    transferBlock(*bitmap_, box, copy ? *copy : *src.bitmap_, srcAt, rop, brush.color);
    touch(box);
}

void DC::maskedBlt(int x, int y, int w, int h, const DC& src, int sx, int sy, const DC& mask,
                   int mx, int my) {
    if (w <= 0 || h <= 0 || !bitmap() || !src.bitmap() || !mask.bitmap()) return;
    const Point at = toDevice(x, y);
    Rect box{at.x, at.y, at.x + std::min(w, MAX_BITMAP_SIDE), at.y + std::min(h, MAX_BITMAP_SIDE)};
    Point srcAt = src.toDevice(sx, sy), maskAt = mask.toDevice(mx, my);
    // Each clipTransfer() call moves the box and one source point together; the other point has to
    // follow by hand. If the mask's clip moves box.left from -3 to 0, srcAt.x goes from 5 to 8.
    // The second clip may cut the box again for src, and then maskAt is shifted by that further
    // amount.
    const Point before{box.left, box.top};
    if (!clipTransfer(box, maskAt, deviceBounds(), *mask.bitmap_)) return;
    srcAt = {srcAt.x + box.left - before.x, srcAt.y + box.top - before.y};
    const Point cut{box.left, box.top};
    if (!clipTransfer(box, srcAt, box, *src.bitmap_)) return;
    maskAt = {maskAt.x + box.left - cut.x, maskAt.y + box.top - cut.y};
    BitmapPtr copy;
    if (src.bitmap_ == bitmap_ && !(copy = copyOf(*bitmap_, box, srcAt))) return;
    maskedTransfer(*bitmap_, box, copy ? *copy : *src.bitmap_, srcAt, *mask.bitmap_, maskAt);
    touch(box);
}

void DC::stretchBlt(const Rect& dst, const DC& src, const Rect& srcBox, Rop rop) {
    if (dst.isEmpty() || srcBox.isEmpty() || !bitmap() || !src.bitmap()) return;
    const Point o = origin(), so = src.origin();
    // Kept whole and passed along with bounds, since the scale follows from the full boxes;
    // cutting this one to the clip first would change which source pixels land where.
    const Rect to{clampCoord(dst.left) + o.x, clampCoord(dst.top) + o.y, clampCoord(dst.right) + o.x,
                  clampCoord(dst.bottom) + o.y};
    const Rect from{clampCoord(srcBox.left) + so.x, clampCoord(srcBox.top) + so.y,
                    clampCoord(srcBox.right) + so.x, clampCoord(srcBox.bottom) + so.y};
    BitmapPtr copy;
    if (src.bitmap_ == bitmap_ && !(copy = bitmap_->clone())) return;
    const Rect bounds = deviceBounds();
    stretchBlock(*bitmap_, to, bounds, copy ? *copy : *src.bitmap_, from, rop, brush.color);
    touch(to.intersect(bounds));
}

void DC::textOut(int x, int y, std::string_view utf8) {
    if (!font || !bitmap()) return;
    x = clampCoord(x);
    y = clampCoord(y);
    const TextMask m = font->render(utf8);
    // The loop below indexes bits by width and height, so a mask whose size does not match is not
    // drawn.
    if (m.width <= 0 || m.height <= 0 || m.bits.size() != std::size_t(m.width) * std::size_t(m.height))
        return;
    const Rect bounds = deviceBounds();
    if (bounds.isEmpty()) return;
    // Neither ink is given the context's mix mode.
    InkedTarget glyphs(*bitmap_, Ink::solid(textColor), origin(), bounds, touched_);
    InkedTarget cells(*bitmap_, Ink::solid(bkColor), origin(), bounds, touched_);
    const bool opaque = bkMode == BkMode::Opaque;
    for (int row = 0; row < m.height; ++row) {
        const std::uint8_t* bits = m.bits.data() + std::size_t(row) * std::size_t(m.width);
        for (int c = 0; c < m.width;) {
            const std::uint8_t on = bits[c] != 0;
            // Finds the longest run of equal state, so a row 1 1 0 1 becomes [0, 2) and [3, 4) in
            // the text colour and [2, 3) in the background colour, or untouched when not opaque.
            int end = c + 1;
            while (end < m.width && (bits[end] != 0) == on) ++end;
            if (on) glyphs.clipped.span(y + row, x + c, x + end);
            else if (opaque) cells.clipped.span(y + row, x + c, x + end);
            c = end;
        }
    }
}

Point DC::textExtent(std::string_view utf8) const {
    // Measuring needs only the font, so it does not make a waiting source produce its bitmap.
    if (!font) return {};
    int w = 0, h = 0;
    font->extent(utf8, w, h);
    return {w, h};
}

}  // namespace gdi
