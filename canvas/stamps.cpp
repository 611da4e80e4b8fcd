#include "canvas/stamps.h"

#include "canvas/tool_sizes.h"

namespace canvas {

void brushStamp(gdi::DC& dc, int shape, int x, int y, gdi::ColorRef color) {
    if (shape < 0 || shape >= int(BRUSH_SIZES.size())) return;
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

void sprayDab(gdi::DC& dc, int x, int y, int r, gdi::ColorRef color, std::uint32_t seed) {
    if (r <= 0) return;
    const gdi::BitmapPtr mask = gdi::Bitmap::createMonochrome(2 * r, 2 * r);
    if (!mask) return;
    gdi::DC m(mask.get());
    m.fillRect({0, 0, 2 * r, 2 * r}, gdi::Brush::solid(gdi::WHITE));
    m.pen = {gdi::PenStyle::Solid, 1, gdi::BLACK};
    m.brush = gdi::Brush::solid(gdi::BLACK);
    m.ellipse({0, 0, 2 * r, 2 * r});
    SprayRandom random(seed);
    for (int i = 0; i < 2 * r; ++i) {
        for (int j = 0; j < 2 * r; ++j) {
            if (mask->getValue(j, i) != 0) continue;  // white: outside the disc
            if (random.next() % 3 == 0) dc.setPixel(x - r + j, y - r + i, color);
        }
    }
}

}  // namespace canvas
