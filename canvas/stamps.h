#pragma once
// What the brush puts on a surface at one point, apart from any window:
// the twelve brush stamps (the line tool draws with them too). The spray's
// dab is in spray_pattern.h.

#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"

namespace canvas {

// One stamp of brush shape `shape` (0..11) at (x, y) in colour, with a
// one-pixel pen and a solid brush; h is half the shape's size:
//   0, 1   disc: the ellipse in (x-h, y-h)..(x+h, y+h)
//   2      the pixel (x, y)
//   3..5   square: the rectangle (x-h, y-h)..(x+h, y+h)
//   6..8   rising stroke from (x-h, y+h) to (x+h, y-h), end excluded
//   9..11  falling stroke from (x-h, y-h) to (x+h, y+h), end excluded
// An index outside 0..11 stamps nothing.
void brushStamp(gdi::DC& dc, int shape, int x, int y, gdi::ColorRef color);

}  // namespace canvas
