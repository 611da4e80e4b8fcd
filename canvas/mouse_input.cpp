// The five mouse handlers and the tool state machine. Every message is
// turned into its canvas and image points once, then one switch over
// currentTool acts. The gesture of a freehand tool:
//
//   1. press: the stroke starts (strokeUndoCount = 0; a stroke still open
//      closes first), the canvas captures; the eraser and the brush start
//      only on a press over the image;
//   2. each move with the capture paints one record's worth (the pencil
//      joins the previous point, the brush stamps, the eraser squares);
//      otherwise the brush and eraser show their shape as a preview;
//   3. release: the stroke's records become one undo step, the capture goes.
//      Undo, Redo and a tool switch end it the same way.
//
// Pressing one of the three image-size handles enters the transient
// ToolResizeImage until the left release, which returns to previousTool.

#include <algorithm>
#include <cstdlib>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/resize_drag.h"
#include "canvas/freehand.h"
#include "canvas/spray.h"
#include "canvas/tool_geometry.h"
#include "canvas/tool_values.h"
#include "image/messages.h"

bool CanvasView::isInsideImage(int cx, int cy) const {
    const Extent view = editorState.viewSize();
    const int m = canvas::frameMargin();
    return cx >= m && cx < m + view.cx && cy >= m && cy < m + view.cy;
}

int CanvasView::hitSizeHandle(int cx, int cy) const {
    const EditorState& s = editorState;
    const int p = s.pixelPitch();
    return canvas::hitSizeHandle({cx, cy}, {s.imageWidth * p, s.imageHeight * p});
}

CanvasView::MouseEvent CanvasView::mouseEvent(kit::WParam w, kit::LParam l) const {
    MouseEvent e;
    e.flags = std::uint32_t(w);
    e.client = {kit::xOf(l), kit::yOf(l)};
    e.canvas = {e.client.x + scrollX, e.client.y + scrollY};
    e.image = canvasToImage(e.canvas);
    e.inside = isInsideImage(e.canvas.x, e.canvas.y);
    return e;
}

bool CanvasView::holdsCapture() const { return kit::getCapture() == hwnd(); }

// The eraser's and the brush's preview follows the pointer over the image
// only: off it, it would stand at the nearest edge pixel and look painted.
// A stroke under way paints on, clamped to the edge.
bool CanvasView::paintsOrInside(const MouseEvent& e) const { return e.inside || holdsCapture(); }

// Leaving the window takes the pointer's preview away.
kit::LResult CanvasView::onMouseLeave(kit::WParam, kit::LParam, bool&) {
    const int tool = editorState.currentTool;
    if ((tool == ToolEraser || tool == ToolBrush) && !holdsCapture()) tools_.restorePreview();
    return 0;
}

// A move of a stroke that holds the mouse stamps on from its last point.
std::optional<gdi::Point> CanvasView::strokeFrom(bool painting) const {
    if (!painting || !holdsCapture()) return std::nullopt;
    return editorState.lastStrokePoint;
}

// ---- Pointer movement --------------------------------------------------------

kit::LResult CanvasView::onMouseMove(kit::WParam w, kit::LParam l, bool& handled) {
    const MouseEvent e = mouseEvent(w, l);
    showPointerAndStatus(e);
    if (hoverHit(e) == 0) moveTool(e);
    editorState.lastStrokePoint = e.image;
    editorState.lastMousePos = e.client;
    handled = false;
    return 0;
}

// Inside the image: the tool's cursor and the position, with the size of the
// shape being drawn. The size belongs to the shape tools and the selection;
// the freehand tools have none.
void CanvasView::showPointerAndStatus(const MouseEvent& e) {
    const EditorState& s = editorState;
    if (!e.inside) {
        kit::setCursor(kit::IDC_ARROW);
        return;
    }
    kit::setCursor(s.currentCursor);
    kit::LParam size = STATUS_NONE;
    if (s.toolStage != 0) {
        const int dx = std::abs(e.image.x - s.anchorPoint.x), dy = std::abs(e.image.y - s.anchorPoint.y);
        switch (s.currentTool) {
        case ToolLine: size = kit::makeLong(dx, dy); break;
        case ToolRectangle:
        case ToolEllipse:
        case ToolSelectRect: size = kit::makeLong(dx + 1, dy + 1); break;
        case ToolStretchSelection:
            size = kit::makeLong(std::abs(s.dragRect.width()), std::abs(s.dragRect.height()));
            break;
        default: break;
        }
    }
    postStatus(e.image, size);
}

// With a selection present, its hit test replaces the handle's result, so
// that an image-size handle under it does not block the tool.
int CanvasView::hoverHit(const MouseEvent& e) {
    int handle = 0;
    if (!editorState.libraryEditing) {
        handle = hitSizeHandle(e.canvas.x, e.canvas.y);
        if (handle != 0) kit::setCursor(canvas::sizeHandleCursor(handle));
    }
    return hoverSelection(e, handle);
}

void CanvasView::moveTool(const MouseEvent& e) {
    EditorState& s = editorState;
    const gdi::Point p = e.image;
    switch (s.currentTool) {
    case ToolResizeImage: {
        const gdi::Rect client = kit::clientRect(hwnd());
        resize::follow(tools_, e.canvas, client.offset(scrollX, scrollY));
        break;
    }
    case ToolColorPick:
        if (e.left()) freehand::pickColorAt(tools_, p, false);
        else if (e.right()) freehand::pickColorAt(tools_, p, true);
        break;
    case ToolPencil:
        if (!holdsCapture()) break;
        if (e.left()) freehand::pencilTo(tools_, p, s.leftColor);
        else if (e.right()) freehand::pencilTo(tools_, p, s.rightColor);
        break;
    case ToolEraser:
        tools_.restorePreview();
        if (!paintsOrInside(e)) break;
        freehand::eraserAt(tools_, p, e.left() && holdsCapture(), strokeFrom(e.left()));
        break;
    case ToolBrush: {
        tools_.restorePreview();
        if (!paintsOrInside(e)) break;
        const bool commit = p != s.lastStrokePoint && holdsCapture();
        if (e.left()) freehand::brushAt(tools_, p, s.leftColor, commit, strokeFrom(commit));
        else if (e.right()) freehand::brushAt(tools_, p, s.rightColor, commit, strokeFrom(commit));
        else freehand::brushAt(tools_, p, s.leftColor, false);
        break;
    }
    case ToolSpray:
        if (autoScroll(p.x, p.y)) kit::invalidateRect(hwnd(), std::nullopt, true);
        break;
    case ToolLine:
    case ToolCurve:
    case ToolRectangle:
    case ToolEllipse: moveShapeTool(e); break;
    case ToolSelectRect:
    case ToolText:
        if (s.toolStage == 0) hoverCrossHair(e);
        else dragMarkingRect(e);
        break;
    case ToolSelectFree:
        if (s.toolStage == 0) hoverCrossHair(e);
        else addLassoPoint(e);
        break;
    case ToolMoveSelection: dragSelection(e); break;
    case ToolStretchSelection: updateStretch(e.image); break;
    default: break;
    }
}

// The cross-hair moves to the pixel under the pointer, and goes when the
// pointer leaves the image.
void CanvasView::hoverCrossHair(const MouseEvent& e) {
    EditorState& s = editorState;
    if (s.feedbackShown) drawCrossHair(s.anchorPoint.x, s.anchorPoint.y);
    s.feedbackShown = 0;
    if (!e.inside) return;
    s.anchorPoint = e.image;
    drawCrossHair(e.image.x, e.image.y);
    s.feedbackShown = 1;
}

// ---- Buttons -----------------------------------------------------------------

kit::LResult CanvasView::onLeftButtonDown(kit::WParam w, kit::LParam l, bool& handled) {
    EditorState& s = editorState;
    const MouseEvent e = mouseEvent(w, l);
    const gdi::Point p = e.image;
    const int handle = s.libraryEditing ? 0 : hitSizeHandle(e.canvas.x, e.canvas.y);
    const bool dragging = s.currentTool == ToolResizeImage || s.currentTool == ToolMoveSelection ||
                          s.currentTool == ToolStretchSelection;
    if (dragging) {
        // A second press (a double click's) during a drag does nothing: the
        // drag ends at its release, back to the tool it began with.
    } else if (handle != 0) {
        beginResizeDrag(handle);
    } else if (!(textToolCurrent() ? pressTextBox(e) : pressSelection(e))) {
        switch (s.currentTool) {
        case ToolColorPick: freehand::pickColorAt(tools_, p, false); break;
        case ToolPencil: beginPencilStroke(p, s.leftColor); break;
        case ToolFill:
            s.anchorPoint = p;
            freehand::fillAt(tools_, p, s.leftColor);
            break;
        case ToolEraser:
        case ToolBrush: beginStampStroke(e, s.currentTool == ToolEraser, s.leftColor); break;
        case ToolSpray: startSpray(s.leftColor); break;
        case ToolLine:
        case ToolCurve:
        case ToolRectangle:
        case ToolEllipse: pressShapeTool(e, false); break;
        case ToolSelectRect: beginMarkingRect(e); break;
        case ToolSelectFree: beginLasso(e); break;
        case ToolText: pressTextTool(e); break;
        default: break;
        }
    }
    s.lastStrokePoint = p;
    s.lastMousePos = e.client;
    handled = false;
    return 0;
}

kit::LResult CanvasView::onLeftButtonUp(kit::WParam w, kit::LParam l, bool& handled) {
    const MouseEvent e = mouseEvent(w, l);
    switch (editorState.currentTool) {
    case ToolResizeImage:
        cancelResizeDrag();
        resize::apply(tools_, e.flags & kit::MK_SHIFT, hwnd());
        break;
    case ToolColorPick: freehand::pickColorAt(tools_, e.image, false); break;
    case ToolPencil:
    case ToolEraser:
    case ToolBrush: endStroke(); break;
    case ToolSpray: stopSpray(); break;
    case ToolLine:
    case ToolCurve:
    case ToolRectangle:
    case ToolEllipse: releaseShapeTool(e, false); break;
    case ToolSelectRect: finishMarkingRect(e); break;
    case ToolText: finishTextMarking(e); break;
    case ToolSelectFree: finishLasso(e); break;
    case ToolMoveSelection:
        if (textToolCurrent()) finishTextBoxMove(e);
        else finishMove(e.image);
        break;
    case ToolStretchSelection: finishStretch(); break;
    default: break;
    }
    handled = false;
    return 0;
}

// The right button has no handle or selection test, and leaves
// lastStrokePoint (but for the pencil's start) and lastMousePos alone. The
// eraser ignores it.
kit::LResult CanvasView::onRightButtonDown(kit::WParam w, kit::LParam l, bool& handled) {
    EditorState& s = editorState;
    const MouseEvent e = mouseEvent(w, l);
    const gdi::Point p = e.image;
    switch (s.currentTool) {
    case ToolColorPick: freehand::pickColorAt(tools_, p, true); break;
    case ToolPencil: beginPencilStroke(p, s.rightColor); break;
    case ToolFill: freehand::fillAt(tools_, p, s.rightColor); break;
    case ToolBrush: beginStampStroke(e, false, s.rightColor); break;
    case ToolSpray: startSpray(s.rightColor); break;
    case ToolLine:
    case ToolCurve:
    case ToolRectangle:
    case ToolEllipse: pressShapeTool(e, true); break;
    default: break;
    }
    handled = false;
    return 0;
}

kit::LResult CanvasView::onRightButtonUp(kit::WParam w, kit::LParam l, bool& handled) {
    const MouseEvent e = mouseEvent(w, l);
    switch (editorState.currentTool) {
    case ToolColorPick: freehand::pickColorAt(tools_, e.image, true); break;
    case ToolPencil:
    case ToolBrush: endStroke(); break;
    case ToolSpray: stopSpray(); break;
    case ToolLine:
    case ToolCurve:
    case ToolRectangle:
    case ToolEllipse: releaseShapeTool(e, true); break;
    default: break;
    }
    handled = false;
    return 0;
}

void CanvasView::beginPencilStroke(gdi::Point p, gdi::ColorRef color) {
    EditorState& s = editorState;
    s.anchorPoint = p;
    s.closeStroke();
    // The stroke starts here, not at the point of the event before.
    s.lastStrokePoint = p;
    gesture_.begin(Gesture::Kind::Stroke);
    freehand::pencilTo(tools_, p, color);
    kit::setCapture(hwnd());
}

// A press outside the image starts nothing: no count, no capture, and so
// the moves after it only show the tool's shape.
void CanvasView::beginStampStroke(const MouseEvent& e, bool erase, gdi::ColorRef color) {
    if (!e.inside) return;
    const gdi::Point p = e.image;
    editorState.anchorPoint = p;
    editorState.closeStroke();
    gesture_.begin(Gesture::Kind::Stroke);
    // The pointer preview may stand elsewhere: it goes before the stamp.
    tools_.restorePreview();
    if (erase) freehand::eraserAt(tools_, p, true);
    else freehand::brushAt(tools_, p, color, true);
    kit::setCapture(hwnd());
}

void CanvasView::startSpray(gdi::ColorRef color) {
    gesture_.begin(Gesture::Kind::Spray);
    spray::start(tools_, color);
}

void CanvasView::stopSpray() {
    gesture_.end();
    spray::stop(tools_);
}

// A tool switch ends a stroke also when another window holds the mouse (a
// cell dragged in the library grid): that capture stays with it.
void CanvasView::endStroke() {
    gesture_.end();
    editorState.closeStroke();
    if (holdsCapture()) kit::releaseCapture();
}

// The position pane shows the pixel under the pointer; a point outside the
// edit area shows the nearest pixel rather than a coordinate wrapped through
// 16 bits. Only the canvas writes the position and size panes, so a post
// equal to the last one would change nothing on them and is left out: most
// moves of a magnified stroke stay on the same pixel.
void CanvasView::postStatus(gdi::Point p, kit::LParam size) {
    const Extent e = editorState.editSize();
    const int x = std::clamp(p.x, 0, std::max(e.cx - 1, 0));
    const int y = std::clamp(p.y, 0, std::max(e.cy - 1, 0));
    const kit::WParam position = kit::makeLong(x, y);
    if (position == lastStatus_.position && size == lastStatus_.size) return;
    if (kit::postMessage(editorState.frameWindow, UM_UPDATE_STATUS, position, size))
        lastStatus_ = {position, size};
}
