#pragma once
// The arithmetic of the tools' gestures that depends on nothing but its
// arguments: the image-size handles beside the view, where a dragged edge of
// the size outline snaps to and the sizes it may give, and where the
// eraser's square goes at the edges.
//
//   canvas:  6      6+Wd   6+Wd+6
//            +------+------+
//            | view |  [5] |   5 HandleRight at mid-height
//            +------+------+
//            |  [7] |  [6] |   7 HandleBottom at mid-width, 6 HandleCorner
//            +------+------+

#include <functional>
#include <vector>

#include "image/editor_state.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/cursor.h"

namespace canvas {

enum SizeHandle : int { HandleNone = 0, HandleRight = 5, HandleCorner = 6, HandleBottom = 7 };

// The size cursor shown over a handle and while it is dragged.
kit::Cursor sizeHandleCursor(int handle);

// The square a handle is drawn in beside a view of view.cx by view.cy canvas
// pixels (the whole image times the pitch): the frame's width on a side, in
// the frame's right or bottom bar, centred on the framed view's middle.
// Empty for HandleNone.
gdi::Rect sizeHandleRect(int handle, Extent view);

// The handle whose square holds canvas point c inside its outline (the left
// and top outline pixels excluded); HandleNone when none.
int hitSizeHandle(gdi::Point c, Extent view);

// Snap steps of the size outline's edges, in canvas pixels: the pictogram
// grid's when it is shown, else the pixel grid's (zoomBase + 2), else 0
// (no snapping).
gdi::Point resizeSnapSteps(const EditorState& s);
// A dragged edge for the clamped canvas coordinate v: step * (v / step) + 6,
// or v itself when step is 0.
int snapEdge(int v, int step);

// The image size a size outline (canvas rectangle) stands for at pitch d.
Extent outlineImageSize(const gdi::Rect& outline, int pitch);
// The nearest size an image of this depth may have: at least 1 by 1 and
// within the image limit. The side the handle drags gives way when the
// limit is the memory, the height for the corner.
Extent limitImageSize(Extent size, int depth, int handle);

// Left (top) edge of the eraser's square of side `side` for the pointer at
// v in an edit area `count` pixels long: kept inside, except that a square
// longer than the area sticks out at the left (top).
int eraserEdge(int v, int side, int count);

// Where a brush or eraser stroke stamps on a move from `from` to `to`, so
// that a fast move leaves no gaps: every point of the digital line after
// `from` up to `to`, each put in its place by `place` (clamped into the
// image, say), a point that lands where the one before it did left out.
// `from` itself was stamped by the move before.
std::vector<gdi::Point> strokeStamps(gdi::Point from, gdi::Point to,
                                     const std::function<gdi::Point(gdi::Point)>& place);

}  // namespace canvas
