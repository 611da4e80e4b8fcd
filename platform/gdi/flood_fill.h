#pragma once
// Surface flood fill: the area 4-connected to a seed through pixels of
// exactly the seed's colour (for a table that holds the colour once, exactly
// the seed's stored value). Runs of a row are found with packed scans and the
// rows still to visit wait on an explicit stack of runs, so any image size
// fills without recursion.

#include <cstdint>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/ink.h"

namespace gdi {

// Stores value over the area of seed inside bounds (bitmap coordinates, cut
// to the bitmap). Nothing happens when the seed is outside or already holds
// value.
void floodFillValue(Bitmap& bmp, Point seed, const Rect& bounds, std::uint32_t value);

// Hands each run of the area to visit once and leaves the bitmap as it was,
// for fills whose new pixels depend on more than one stored value.
void floodFillSpans(Bitmap& bmp, Point seed, const Rect& bounds, const SpanFn& visit);

}  // namespace gdi
