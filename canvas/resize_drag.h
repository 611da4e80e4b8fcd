#pragma once
// Resizing the image by dragging one of the three handles beside it. The
// size outline is a dotted rectangle around dragRect (canvas coordinates)
// inverted on the window by the canvas (ToolHost's invertSizeOutline), so
// drawing it again removes it; the release re-creates the image at the
// outline's size, scaled with Shift held, otherwise cropped or extended
// with white. The gesture's record and the mouse are the canvas's.

#include "canvas/tool_context.h"
#include "platform/kit/core/window.h"

namespace resize {

// dragRect becomes the image's frame for the handle and its outline shows.
void begin(const ToolContext& tools, int handle);
// The dragged edges follow the canvas point, kept in the visible part of
// the canvas, snapped to the grid shown, and held to the sizes an image may
// have.
void follow(const ToolContext& tools, gdi::Point canvasPoint, const gdi::Rect& visible);
void hideOutline(const ToolContext& tools);
// The image at the outline's size, as one step of the history, and the edit
// area rebuilt; a click that leaves the size as it was changes nothing and
// records no step. Without the memory: the cannot-create message to owner.
void apply(const ToolContext& tools, bool stretch, kit::Hwnd owner);

}  // namespace resize
