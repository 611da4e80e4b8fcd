#pragma once
// The shape tools' figures: the line drawn with the brush stamp, the cubic
// Bezier curve, and the rectangle, rounded rectangle and ellipse in their
// three styles. Each takes the previous preview off the edit surface,
// draws the figure there and records its extent in previewRect; commit
// false leaves it as the preview, commit true also records the figure's
// rectangle and copies it into the document, clipped to the edit area. The
// gestures that call them are the canvas's (shape_gestures.cpp).

#include <functional>
#include <initializer_list>
#include <vector>

#include "canvas/preview_change.h"
#include "canvas/tool_context.h"

class ShapeTools {
public:
    explicit ShapeTools(const ToolContext& tools) : tools_(tools) {}

    void lineAt(gdi::Point p, gdi::ColorRef color, bool commit);
    void curveAt(gdi::Point p, gdi::ColorRef color, bool commit);
    void rectangleAt(gdi::Point p, bool useRightButton, bool commit);
    void ellipseAt(gdi::Point p, bool useRightButton, bool commit);

private:
    // The rectangle, rounded rectangle and ellipse from anchorPoint to p.
    void closedFigureAt(gdi::Figure::Kind kind, gdi::Point p, bool useRightButton, bool commit);
    // Before a figure is drawn within next: notes the edit surface under the
    // old preview and next, then takes the old preview off (from the
    // document, without repainting).
    void takePreviewOff(const gdi::Rect& next);
    // After it: what changed since takePreviewOff is repainted (all of the
    // canvas when, with scroll, the view had to scroll to show pointer).
    void showChange(gdi::Point pointer, bool scroll);
    // The same three steps for a preview that draw can draw under any clip:
    // the old preview off and the new one drawn within next, returning the
    // bands of the edit surface that changed.
    std::vector<gdi::Rect> redrawInRowBands(const gdi::Rect& next, const std::function<void(gdi::DC&)>& draw);

    const ToolContext& tools_;
    canvas::SurfaceSnapshot before_;
};
