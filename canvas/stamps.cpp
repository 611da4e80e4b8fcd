/*
 * Rejects an unknown shape before it indexes the size table, then draws the stamp around the
 * centre; the pen and brush it sets stay on dc afterwards.
 */
#include "canvas/stamps.h"

#include "canvas/tool_sizes.h"

namespace canvas {

void brushStamp(gdi::DC& dc, int shape, int x, int y, gdi::ColorRef color) {
    if (shape < 0 || shape >= int(BRUSH_SIZES.size())) return;
    // Integer halving drops the odd unit: size 5 gives h = 2.
    const int h = BRUSH_SIZES[std::size_t(shape)] / 2;
    dc.pen = {gdi::PenStyle::Solid, 1, color};
    dc.brush = gdi::Brush::solid(color);
    switch (shape) {
    case 0:
    case 1: dc.ellipse({x - h, y - h, x + h, y + h}); break;
    case 2: dc.setPixel(x, y, color); break;
    case 3:
    case 4:
    case 5: dc.rectangle({x - h, y - h, x + h, y + h}); break;
    case 6:
    case 7:
    case 8:
        dc.moveTo(x - h, y + h);
        dc.lineTo(x + h, y - h);
        break;
    default:
        dc.moveTo(x - h, y - h);
        dc.lineTo(x + h, y + h);
        break;
    }
}

}  // namespace canvas
