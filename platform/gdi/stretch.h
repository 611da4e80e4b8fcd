#pragma once
// Stretched transfer: enlarging repeats pixels, shrinking combines the
// pixels that fall on one destination pixel by AND of their colours (dark
// pixels survive). Works for every depth, monochrome included.

#include "platform/gdi/bitmap.h"
#include "platform/gdi/blit.h"

namespace gdi {

// Scales srcBox of src onto dstBox of dst (bitmap coordinates), writing only
// the destination pixels inside bounds whose source lies inside src. A
// source pixel repeated over several destination rows is converted once and
// its row copied, which keeps the magnified canvas paint cheap.
void stretchBlock(Bitmap& dst, const Rect& dstBox, const Rect& bounds, const Bitmap& src,
                  const Rect& srcBox, Rop rop, ColorRef brush);

// The same by colour, pixel by pixel: the reference the fast path is checked
// against, and the path for shrinking and for operations other than a copy.
void stretchBlockReference(Bitmap& dst, const Rect& dstBox, const Rect& bounds,
                           const Bitmap& src, const Rect& srcBox, Rop rop, ColorRef brush);

}  // namespace gdi
