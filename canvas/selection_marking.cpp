// Marking a new selection. The gesture of either selection tool:
//
//   1. press inside the image: the cross-hair goes, a selection in place is
//      put down, toolStage = 1, markingInProgress, the canvas captures;
//   2. moves: the rectangle's rubber band follows the pointer (scrolling
//      the view), or the free-form outline grows by the pixel under the
//      pointer, inverted on the edit surface itself;
//   3. release: the selection is made from the rectangle (both corner pixels
//      included, clamped into the edit area) or from the outline's bounds,
//      and its pixels are captured. The document is not changed.

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/selection_geometry.h"
#include "image/messages.h"

void CanvasView::beginMarking(const MouseEvent& e) {
    EditorState& s = editorState;
    eraseFeedback();
    if (s.selectionActive) dropSelection();
    s.toolStage += 1;
    s.anchorPoint = e.image;
    s.markingInProgress = true;
    gesture_.begin(Gesture::Kind::Marking);
    kit::setCapture(hwnd());
}

void CanvasView::beginMarkingRect(const MouseEvent& e) {
    if (!e.inside) return;
    beginMarking(e);
    drawRubberBand(e.image.x, e.image.y);
    editorState.feedbackShown = 1;
}

void CanvasView::dragMarkingRect(const MouseEvent& e) {
    if (editorState.feedbackShown) eraseFeedback();
    if (autoScroll(e.image.x, e.image.y)) {
        kit::invalidateRect(hwnd(), std::nullopt, true);
        kit::updateWindow(hwnd());
    }
    drawRubberBand(e.image.x, e.image.y);
    editorState.feedbackShown = 1;
}

void CanvasView::finishMarkingRect(const MouseEvent& e) {
    EditorState& s = editorState;
    if (s.toolStage == 0) return;
    eraseFeedback();
    const Extent edit = s.editSize();
    const gdi::Point a = s.anchorPoint;
    const gdi::Point q{std::clamp(e.image.x, 0, std::max(edit.cx - 1, 0)),
                       std::clamp(e.image.y, 0, std::max(edit.cy - 1, 0))};
    kit::releaseCapture();
    gesture_.end();
    s.previewRect = {};
    s.toolStage = 0;
    selection_.begin({std::min(a.x, q.x), std::min(a.y, q.y), std::max(a.x, q.x) + 1, std::max(a.y, q.y) + 1});
    refreshSelectionArea(s.selectionRect);
    kit::updateWindow(hwnd());
    postStatus(e.image, STATUS_NONE);
}

// A press while an outline is still drawn (its release went elsewhere)
// takes that outline off before the new one starts.
void CanvasView::beginLasso(const MouseEvent& e) {
    if (!e.inside) return;
    if (editorState.markingInProgress) takeLassoOff();
    beginMarking(e);
    editorState.lassoPoints.assign(1, e.image);
}

void CanvasView::takeLassoOff() {
    EditorState& s = editorState;
    if (s.lassoPoints.empty()) return;
    const gdi::Rect area = lassoArea();
    tools_.documentToEdit(area.offset(s.editOriginX, s.editOriginY));
    refreshSelectionArea(area);
    s.lassoPoints.clear();
}

// The newest segment is inverted on the edit surface (its end excluded);
// the document keeps the true pixels to take it off again.
void CanvasView::addLassoPoint(const MouseEvent& e) {
    EditorState& s = editorState;
    if (!e.inside || e.flags == 0 || !s.editBitmap) return;
    const gdi::Point from = s.lassoPoints.back();
    s.lassoPoints.push_back(e.image);
    gdi::DC edit(s.editBitmap.get());
    edit.mix = gdi::MixMode::NotXorPen;
    edit.pen = {gdi::PenStyle::Solid, 1, gdi::BLACK};
    edit.moveTo(from.x, from.y);
    edit.lineTo(e.image.x, e.image.y);
    s.toolStage += 1;
    const gdi::Rect a = lassoArea();
    refreshSelectionArea({a.left - 1, a.top - 1, a.right + 1, a.bottom + 1});
}

// The outline's bounds as a rectangle (right and bottom past the last pixel).
gdi::Rect CanvasView::lassoArea() const {
    const gdi::Rect b = canvas::lassoBounds(editorState.lassoPoints);
    return {b.left, b.top, b.right + 1, b.bottom + 1};
}

// An outline of fewer than three distinct points, or one around no pixel,
// selects nothing.
void CanvasView::finishLasso(const MouseEvent&) {
    EditorState& s = editorState;
    if (s.toolStage == 0) return;
    if (s.selectionActive) dropSelection();
    const gdi::Rect area = lassoArea();
    tools_.documentToEdit(area.offset(s.editOriginX, s.editOriginY));
    s.toolStage = 0;
    s.previewRect = {};
    kit::releaseCapture();
    gesture_.end();
    if (canvas::lassoEnclosesPixels(s.lassoPoints)) {
        selection_.begin(area);
    } else {
        s.lassoPoints.clear();
        s.markingInProgress = false;
    }
    refreshSelectionArea(area);
}
