#pragma once
// Coordinate spaces of the canvas and the arithmetic every canvas operation
// shares. Client coordinates plus the scroll position are canvas coordinates;
// image pixel (i, j) of the edit area covers the canvas square
// (6 + i*p, 6 + j*p) to (6 + (i+1)*p, 6 + (j+1)*p), right and bottom excluded,
// p being the pixel pitch:
//
//     0     6                 6+W  6+W+6     6+W+24
//     +-----+-----------------+-----+-------+
//     |frame|   image (W=w*p) |frame| white |
//
// These are pure functions of their arguments so that the window, the paint
// and the tests use one definition.

#include "image/editor_state.h"
#include "platform/gdi/types.h"

namespace canvas {

// Width of the frame around the image on the canvas: 6 logical pixels, in
// the device pixels the canvas's client area counts (6 at 100 %, 9 at 150 %,
// 12 at 200 %), so that the frame and its size handles keep their size on
// the screen. The figures in the drawing above are those at 100 %.
int frameMargin();

// Truncates toward zero, so points up to p - 1 pixels left of or above the
// image still map to column or row 0.
gdi::Point canvasToImage(gdi::Point canvasPoint, int pitch);
gdi::Point imageToCanvas(gdi::Point imagePoint, int pitch);
using gdi::normalizeRect;
// Each corner by imageToCanvas, then minus the scroll position.
gdi::Rect imageRectToClient(const gdi::Rect& imageRect, int pitch, gdi::Point scroll);
// Normalised, grown by one image pixel on every side (by 6 at pitch 1), in
// client coordinates: what a change of imageRect must repaint.
gdi::Rect imageRectToUpdateRect(const gdi::Rect& imageRect, int pitch, gdi::Point scroll);
// The client rectangle the cross-hair spans: the visible part of the image.
gdi::Rect visibleImageRect(Extent view, gdi::Point scroll, const gdi::Rect& client);

// Image columns (or rows) [first, last) that meet the canvas span [lo, hi)
// of one axis; count is the edit size and view = count * pitch.
struct PixelRange {
    int first = 0, last = 0;
    int size() const { return last - first; }
};
PixelRange visiblePixels(int lo, int hi, int count, int pitch);

// Scrollable length for a view of this length in a client of this length:
// view + view mod (client + 1).
int scrollExtent(int view, int client);

// First column (or row) shown when centring on pixel x with `visible` whole
// pixels in the client and `count` in the edit area.
int centeredFirst(int x, int visible, int count);

// What autoScroll does for a drag at image point `image`. dx, dy are the
// scroll changes; reveal* is set when the drag reached the last column (row)
// and the strip of width dx (height dy) at the client's right (bottom) edge
// must be repainted to show the frame.
struct AutoScrollStep {
    int dx = 0, dy = 0;
    bool revealRight = false, revealBottom = false;
};
struct AutoScrollInput {
    gdi::Point image;      // the drag's image point, unclamped
    Extent edit;           // editSize
    int pitch = 1;
    gdi::Point scroll;
    gdi::Rect client;
    gdi::Point mouse;      // pointer now, client coordinates
    gdi::Point lastMouse;  // lastMousePos
};
AutoScrollStep autoScrollStep(const AutoScrollInput& in);

}  // namespace canvas
