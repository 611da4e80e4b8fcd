#pragma once
// The freehand tools that paint where the pointer is: pencil, eraser,
// brush, flood fill and colour picker. Each takes image coordinates of the
// edit area; the document pixel is the same point plus the edit origin.
// The strokes' presses, releases and capture are the canvas's
// (mouse_input.cpp).

#include <optional>

#include "canvas/tool_context.h"

namespace freehand {

// The pencil from the stroke's last point to p, clamped into the edit area.
void pencilTo(const ToolContext& tools, gdi::Point p, gdi::ColorRef color);
// commit false draws the pointer preview into the edit surface only.
// With `from` (a move of a stroke under way) they stamp along the line
// from there, so that a fast move leaves no gaps.
void eraserAt(const ToolContext& tools, gdi::Point p, bool commit, std::optional<gdi::Point> from = std::nullopt);
void brushAt(const ToolContext& tools, gdi::Point p, gdi::ColorRef color, bool commit,
             std::optional<gdi::Point> from = std::nullopt);
// Records the whole edit area, then fills from the seed, never past it.
void fillAt(const ToolContext& tools, gdi::Point seed, gdi::ColorRef color);
// Posts the pixel's colour to the frame; a point outside the edit area
// picks nothing.
void pickColorAt(const ToolContext& tools, gdi::Point p, bool forRightButton);

}  // namespace freehand
