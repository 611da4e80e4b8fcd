#include "canvas/spray_pattern.h"

#include "platform/kit/core/loop.h"

namespace {

// The disc as a monochrome picture: black inside the ellipse (its border
// included) inscribed in the 2r by 2r box, white around it.
gdi::BitmapPtr discMask(int r) {
    gdi::BitmapPtr mask = gdi::Bitmap::createMonochrome(2 * r, 2 * r);
    if (!mask) return nullptr;
    gdi::DC dc(mask.get());
    dc.fillRect({0, 0, 2 * r, 2 * r}, gdi::Brush::solid(gdi::WHITE));
    dc.pen = gdi::Pen{gdi::PenStyle::Solid, 1, gdi::BLACK};
    dc.brush = gdi::Brush::solid(gdi::BLACK);
    dc.ellipse({0, 0, 2 * r, 2 * r});
    return mask;
}

}  // namespace

void sprayDab(gdi::DC& dc, int x, int y, int r, gdi::ColorRef c, std::uint32_t seed) {
    if (r <= 0) return;
    const gdi::BitmapPtr mask = discMask(r);
    if (!mask) return;
    SprayRandom random(seed);
    for (int i = 0; i < 2 * r; ++i) {
        for (int j = 0; j < 2 * r; ++j) {
            if (mask->getPixel(j, i) != gdi::BLACK) continue;
            if (random.next() % 3 == 0) dc.setPixel(x - r + j, y - r + i, c);
        }
    }
}

void sprayDab(gdi::DC& dc, int x, int y, int r, gdi::ColorRef c) {
    sprayDab(dc, x, y, r, c, std::uint32_t(kit::calendarSeconds()));
}
