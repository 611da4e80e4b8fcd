#pragma once
// The drawn parts of the kit's own buttons: 3-D edges, the dotted focus
// rectangle and the dithered face of a checked tool button. Every function
// draws through the context's origin and clip.

#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"

namespace kit {

// The 3-D colours around the button face (COLOR_BTNFACE, window.h).
constexpr gdi::ColorRef COLOR_3DHILIGHT = gdi::WHITE;
constexpr gdi::ColorRef COLOR_3DLIGHT = 0xDFDFDF;
constexpr gdi::ColorRef COLOR_3DSHADOW = 0x808080;
constexpr gdi::ColorRef COLOR_3DDKSHADOW = gdi::BLACK;

// One ring of pixels just inside box: the top and left sides in topLeft,
// the bottom and right sides in bottomRight (which take the corners there).
void drawRing(gdi::DC& dc, const gdi::Rect& box, gdi::ColorRef topLeft, gdi::ColorRef bottomRight);

// The 2-pixel edge of a push button inside box. Raised: white and light at
// the top-left, black and dark grey at the bottom-right; sunken mirrors it.
void drawButtonEdge(gdi::DC& dc, const gdi::Rect& box, bool sunken);

// The 1-pixel edge of a flat tool button: white top-left and dark grey
// bottom-right when raised, the other way round when sunken.
void drawThinEdge(gdi::DC& dc, const gdi::Rect& box, bool sunken);

// Inverts every other pixel of box's outline, starting at its top-left.
void drawFocusRect(gdi::DC& dc, const gdi::Rect& box);

// The face of a checked tool button: white and button face in a
// checkerboard, aligned with the surface.
void fillCheckedFace(gdi::DC& dc, const gdi::Rect& box);

}  // namespace kit
