// The gestures of the shape tools, from the mouse handlers. The edit
// surface holds at most one preview, at previewRect: each figure takes it
// off before drawing (shape_tools.cpp), so a commit never takes an older
// preview with it.
//
//   line, rectangle, ellipse:
//     1. press inside the image: stage 1 (the rectangle and ellipse take
//        their hover cross-hair away first), the anchor, the first preview;
//        the canvas captures;
//     2. each move: the preview from the anchor to the pointer;
//     3. release: the figure is committed, stage 0, the capture goes and
//        the size pane is cleared.
//   curve:
//     1. press: stage 1, the anchor; moves drag the chord;
//     2. first release: the end point is fixed, stage 2, the capture stays,
//        so the next press and release may come from anywhere;
//     3. moves bend the curve, both control points at the pointer;
//     4. second press: stage 3, the first control point stays where it was;
//        moves take the second one;
//     5. second release: the curve is committed, stage 0, the capture goes.
//        A release in stage 2 (the second press missed the image) commits
//        with both control points at the release point.

#include <algorithm>

#include "canvas/canvas_view.h"
#include "canvas/tool_values.h"
#include "image/messages.h"

void CanvasView::pressShapeTool(const MouseEvent& e, bool rightButton) {
    EditorState& s = editorState;
    if (!e.inside) return;
    const gdi::Point p = e.image;
    const gdi::ColorRef color = e.right() ? s.rightColor : s.leftColor;
    if (gesture_.kind() != Gesture::Kind::Shape) gesture_.begin(Gesture::Kind::Shape);
    switch (s.currentTool) {
    case ToolLine:
        s.toolStage += 1;
        s.anchorPoint = p;
        shapes_.lineAt(p, color, false);
        break;
    case ToolCurve:
        if (s.toolStage == 0) {
            s.anchorPoint = p;
            s.toolStage = 1;
        } else if (s.toolStage == 2) {
            s.toolStage = 3;
        }
        shapes_.curveAt(p, color, false);
        break;
    default:
        eraseFeedback();
        s.toolStage += 1;
        s.anchorPoint = p;
        if (s.currentTool == ToolRectangle) shapes_.rectangleAt(p, rightButton, false);
        else shapes_.ellipseAt(p, rightButton, false);
        break;
    }
    s.closeStroke();
    kit::setCapture(hwnd());
}

void CanvasView::moveShapeTool(const MouseEvent& e) {
    EditorState& s = editorState;
    const gdi::Point p = e.image;
    const gdi::ColorRef color = e.right() ? s.rightColor : s.leftColor;
    switch (s.currentTool) {
    case ToolLine: shapes_.lineAt(p, color, false); break;
    case ToolCurve: shapes_.curveAt(p, color, false); break;
    default:
        if (s.toolStage == 0) {
            hoverCrossHair(e);
            break;
        }
        if (s.currentTool == ToolRectangle) shapes_.rectangleAt(p, e.right(), false);
        else shapes_.ellipseAt(p, e.right(), false);
        break;
    }
}

void CanvasView::releaseShapeTool(const MouseEvent& e, bool rightButton) {
    EditorState& s = editorState;
    if (s.toolStage == 0) return;
    const gdi::Point p = e.image;
    const gdi::ColorRef color = rightButton ? s.rightColor : s.leftColor;
    switch (s.currentTool) {
    case ToolLine: shapes_.lineAt(p, color, true); break;
    case ToolCurve:
        if (s.toolStage == 1) {
            const Extent size = s.editSize();
            const gdi::Point end{std::clamp(p.x, 0, size.cx - 1), std::clamp(p.y, 0, size.cy - 1)};
            s.curvePoints = {s.anchorPoint, end, end};
            s.toolStage = 2;
            shapes_.curveAt(end, color, false);
            return;
        }
        shapes_.curveAt(p, color, true);
        break;
    case ToolRectangle: shapes_.rectangleAt(p, rightButton, true); break;
    default: shapes_.ellipseAt(p, rightButton, true); break;
    }
    s.toolStage = 0;
    s.previewRect = {};
    endStroke();
    if (s.currentTool != ToolCurve) postStatus(p, STATUS_NONE);
}

// Esc: the preview goes and the gesture with it; nothing was recorded.
void CanvasView::cancelShapeTool() {
    EditorState& s = editorState;
    gesture_.end();
    if (s.toolStage == 0) return;
    s.toolStage = 0;
    tools_.restorePreview();
    s.previewRect = {};
    kit::releaseCapture();
}
