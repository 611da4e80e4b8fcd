/*
 * Paints the pieces of a button's look straight onto a drawing context and keeps no state between
 * calls. The push-button edge is two nested rings and the flat edge a single one, so both come
 * down to drawRing with different colours. The focus outline inverts what is already there, so it
 * has to be drawn after the face beneath it.
 */
#include "platform/kit/core/button_look.h"

#include "platform/kit/core/window.h"

namespace kit {

void drawRing(gdi::DC& dc, const gdi::Rect& box, gdi::ColorRef topLeft, gdi::ColorRef bottomRight) {
    if (box.isEmpty()) return;
    const gdi::Brush light = gdi::Brush::solid(topLeft), dark = gdi::Brush::solid(bottomRight);
    dc.fillRect({box.left, box.top, box.right, box.top + 1}, light);
    dc.fillRect({box.left, box.top, box.left + 1, box.bottom}, light);
    // The dark sides come last and overwrite the ends of the light ones: in a 4 by 3 box at the
    // origin, pixels (3, 0) and (0, 2) end up dark.
    dc.fillRect({box.left, box.bottom - 1, box.right, box.bottom}, dark);
    dc.fillRect({box.right - 1, box.top, box.right, box.bottom}, dark);
}

void drawButtonEdge(gdi::DC& dc, const gdi::Rect& box, bool sunken) {
    const gdi::Rect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    if (sunken) {
        drawRing(dc, box, COLOR_3DDKSHADOW, COLOR_3DHILIGHT);
        drawRing(dc, inner, COLOR_3DSHADOW, COLOR_3DLIGHT);
    } else {
        drawRing(dc, box, COLOR_3DHILIGHT, COLOR_3DDKSHADOW);
        drawRing(dc, inner, COLOR_3DLIGHT, COLOR_3DSHADOW);
    }
}

void drawThinEdge(gdi::DC& dc, const gdi::Rect& box, bool sunken) {
    if (sunken) drawRing(dc, box, COLOR_3DSHADOW, COLOR_3DHILIGHT);
    else drawRing(dc, box, COLOR_3DHILIGHT, COLOR_3DSHADOW);
}

void drawFocusRect(gdi::DC& dc, const gdi::Rect& box) {
    if (box.isEmpty()) return;
    auto dot = [&](int x, int y) {
        if ((x - box.left + y - box.top) % 2 == 0) dc.setPixel(x, y, dc.getPixel(x, y) ^ 0xFFFFFF);
    };
    for (int x = box.left; x < box.right; ++x) {
        dot(x, box.top);
        if (box.bottom - 1 > box.top) dot(x, box.bottom - 1);
    }
    // Leaves out the first and last rows, whose pixels were handled above; inverting a corner
    // twice would restore it.
    for (int y = box.top + 1; y < box.bottom - 1; ++y) {
        dot(box.left, y);
        if (box.right - 1 > box.left) dot(box.right - 1, y);
    }
}

void fillCheckedFace(gdi::DC& dc, const gdi::Rect& box) {
    const gdi::DC::State saved = dc.save();
    dc.textColor = COLOR_3DHILIGHT;
    dc.bkColor = COLOR_BTNFACE;
    dc.fillRect(box, gdi::Brush::patterned({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));
    dc.restore(saved);
}

}  // namespace kit
