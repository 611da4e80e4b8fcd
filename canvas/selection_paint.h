#pragma once
// The selection's part of the canvas paint: the closed free-form outline
// and the marquee with its handles, drawn over the image in canvas
// coordinates.

#include "image/editor_state.h"
#include "platform/gdi/dc.h"

namespace canvas {

// Draws the overlay when a selection exists and is not being moved: first,
// with the free-form tool and its outline finished, the outline inverted
// along its magnified pixels (set black at 1:1), then the marquee's dotted
// bands and its eight handles.
void drawSelectionOverlay(gdi::DC& dc, const EditorState& s);

}  // namespace canvas
