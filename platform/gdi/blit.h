#pragma once
// Block transfers between bitmaps, on colours: every raster operation states
// its result per pixel on the colours shown, so it is right at every depth
// and for every colour table. Boxes are in bitmap coordinates; callers clip.

#include <cstdint>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

namespace gdi {

enum class Rop {
    SrcCopy,       // source
    SrcAnd,        // source AND destination
    SrcPaint,      // source OR destination
    DstAndNotSrc,  // destination AND NOT source
    // With a monochrome mask as source: where the mask is black the result is
    // the brush colour, elsewhere the destination stays (a cut-out filled with
    // a colour).
    MaskFillBrush,
};

// The colour a raster operation leaves from a source and a destination colour.
ColorRef combineRop(Rop rop, ColorRef src, ColorRef dst, ColorRef brush);

// Copies box of dst from src, the pixel at box's top-left taken from srcAt.
// Equal formats copy stored values; others convert by nearest colour.
void transferBlock(Bitmap& dst, const Rect& box, const Bitmap& src, Point srcAt, Rop rop,
                   ColorRef brush);

// Where the mask is black, the source's pixel; elsewhere the destination
// stays. The mask pixel for box's top-left is at maskAt.
void maskedTransfer(Bitmap& dst, const Rect& box, const Bitmap& src, Point srcAt,
                    const Bitmap& mask, Point maskAt);

// Cuts a transfer to bounds (bitmap coordinates of dst) and to the source's
// own pixels: moves box and srcAt together. False when nothing is left.
bool clipTransfer(Rect& box, Point& srcAt, const Rect& bounds, const Bitmap& src);

}  // namespace gdi
