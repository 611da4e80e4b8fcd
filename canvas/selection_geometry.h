#pragma once
// The arithmetic of the selection that depends on nothing but its
// arguments: the marquee's parts on the canvas and the hit test over them,
// where a moved or stretched selection goes, and the free-form outline's
// bounds and scaling.
//
// For a selection occupying the canvas box S, the marquee is the band of
// width d around it (O is S grown by d), with eight d by d handles:
//
//     O +--2---3---4--+       1 inside S
//       |  +-------+  |       2..9 the handles, clockwise from top-left
//       9  |   S   |  5
//       |  +-------+  |
//       +--8---7---6--+

#include <array>
#include <span>
#include <vector>

#include "image/editor_state.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/cursor.h"

namespace canvas {

// Hit codes of the selection.
enum SelectionHit : int {
    HitNone = 0,
    HitInside = 1,
    HitTopLeft = 2,
    HitTop = 3,
    HitTopRight = 4,
    HitRight = 5,
    HitBottomRight = 6,
    HitBottom = 7,
    HitBottomLeft = 8,
    HitLeft = 9,
};

// The marquee's band width: the pitch when magnified, 6 at 1:1.
int selectionBand(int zoomIndex, int pitch);
// The canvas box S of an image rectangle at the pitch.
gdi::Rect selectionCanvasBox(const gdi::Rect& imageRect, int pitch);

// The part of the selection at canvas point c (all bounds inclusive, the
// first match in the order 2, 3, 4-5-6, 7, 8-9, 1).
int hitTestSelection(gdi::Point c, const gdi::Rect& imageRect, int pitch, int band);
// The cursor shown over a hit code (1 to 9).
kit::Cursor selectionCursor(int hit);

// The four bands between S and O and the eight handles, for the painting.
struct Marquee {
    std::array<gdi::Rect, 4> bands;
    std::array<gdi::Rect, 8> handles;
};
Marquee selectionMarquee(const gdi::Rect& imageRect, int pitch, int band);

// The four inverted bars of the stretch frame just outside rect (image
// coordinates), in canvas coordinates.
std::array<gdi::Rect, 4> stretchFrameBars(const gdi::Rect& imageRect, int pitch);

// Where a selection at `from` goes when moved by d in an edit area of `edit`:
// the same size, stopped at the edges, never leaving the area.
gdi::Rect movedSelection(const gdi::Rect& from, gdi::Point d, Extent edit);

// dragRect after a stretch move of handle (2..9) to q: q is clamped into
// 0..w, 0..h; an edge never reaches the opposite one; with a grid step
// (x, y > 0) each moved edge is rounded down to it. An axis that snapping
// would leave empty or inverted keeps its edges from `drag`.
gdi::Rect stretchedSelection(const gdi::Rect& drag, int handle, gdi::Point q, Extent edit,
                             gdi::Point gridStep);

// The smallest rectangle holding every point, corners inclusive (right and
// bottom are the last column and row, not past them).
gdi::Rect lassoBounds(std::span<const gdi::Point> points);
// True when the outline has at least three distinct points and its inside
// holds at least one pixel: anything less selects nothing.
bool lassoEnclosesPixels(std::span<const gdi::Point> points);
// Moves every point from rectangle o onto rectangle n, scaled and rounded.
void rescaleLasso(std::vector<gdi::Point>& points, const gdi::Rect& n, const gdi::Rect& o);

}  // namespace canvas
