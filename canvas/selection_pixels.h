#pragma once
// The floating selection's pixels: the mask that says which of them show,
// and drawing them onto a surface. Everything here reads EditorState and
// writes only the bitmap it is given, so the canvas, the text tool and the
// clipboard draw a selection the same way.

#include "image/editor_state.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

namespace canvas {

// The tool the selection belongs to: currentTool, or previousTool while a
// move or stretch runs.
int selectionTool(const EditorState& s);
// True when the selection is drawn through its mask: a free-form selection,
// or any with a transparent background (the text tool's box aside).
bool selectionUsesMask(const EditorState& s);

// A new w by h monochrome mask: black where the selection's pixel shows,
// white where the pixel underneath shows through. A free-form selection
// (lassoPoints, moved to selectionRect's corner) is black inside its
// outline; with a transparent background the pixels of selectionBitmap that
// show exactly rightColor are white; an opaque rectangular selection's mask
// is all white (it is drawn without one). Null when the memory cannot be had.
gdi::BitmapPtr buildMask(int w, int h, const EditorState& s);

// Draws selectionBitmap onto target with its top-left at rect's: through
// selectionMask when the selection uses one (the selection's pixel where the
// mask is black, target's own elsewhere), else copied as it is. The
// target's bounds clip it.
void drawFloating(gdi::Bitmap& target, const gdi::Rect& rect, const EditorState& s);

}  // namespace canvas
