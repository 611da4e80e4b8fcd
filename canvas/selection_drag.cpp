// The selection under the pointer: its hit test on hover and press, moving
// it (a press inside; with Control a copy stays behind), stretching it by a
// handle, and cancelling these drags and the marking with Esc.
//
// A move: the press lifts the selection (or records an empty place for a
// copy) and enters ToolMoveSelection; each move draws the floating pixels
// at dragRect on the edit surface, the document showing through at the
// place they left; the release makes dragRect the selection's place.
// A stretch: the press enters ToolStretchSelection and shows an inverted
// frame around dragRect; the moves drag its edges; the release rescales
// the floating pixels onto it.

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/selection_geometry.h"
#include "canvas/selection_pixels.h"
#include "canvas/tool_values.h"
#include "image/edit_image.h"

int CanvasView::selectionHitAt(gdi::Point canvasPoint) const {
    const EditorState& s = editorState;
    const int p = s.pixelPitch();
    const int hit = canvas::hitTestSelection(canvasPoint, s.selectionRect, p, canvas::selectionBand(s.zoomIndex, p));
    return s.currentTool == ToolText && hit != canvas::HitInside ? canvas::HitNone : hit;
}

int CanvasView::hoverSelection(const MouseEvent& e, int hit) {
    EditorState& s = editorState;
    const bool dragging = s.currentTool == ToolMoveSelection || s.currentTool == ToolStretchSelection;
    if (!s.selectionActive || dragging || s.markingInProgress) return hit;
    hit = selectionHitAt(e.canvas);
    if (hit == canvas::HitNone) return hit;
    kit::setCursor(canvas::selectionCursor(hit));
    eraseIdleFeedback();
    return hit;
}

bool CanvasView::pressSelection(const MouseEvent& e) {
    if (!editorState.selectionActive) return false;
    const int hit = selectionHitAt(e.canvas);
    if (hit == canvas::HitInside) pickUpSelection(e);
    else if (hit != canvas::HitNone) beginStretch(hit);
    return hit != canvas::HitNone;
}

// ---- Moving ------------------------------------------------------------------

void CanvasView::startMove(Gesture::Kind kind, gdi::Point anchor) {
    EditorState& s = editorState;
    if (s.toolStage == 0) eraseFeedback();
    gesture_.beginDrag(kind, ToolMoveSelection);
    s.dragRect = s.selectionRect;
    s.anchorPoint = anchor;
}

void CanvasView::holdMove() {
    refreshSelectionArea(editorState.selectionRect);
    kit::setCursor(kit::IDC_CROSS);
    kit::setCapture(hwnd());
}

void CanvasView::pickUpSelection(const MouseEvent& e) {
    EditorState& s = editorState;
    startMove(Gesture::Kind::Move, e.image);
    if (!(e.flags & kit::MK_CONTROL)) {
        if (!s.selectionFloating) selection_.lift(s.selectionRect);
    } else if (s.selectionFloating) {
        selection_.stamp(s.selectionRect);
    } else {
        s.pushLiftPlace();
    }
    moveFloating(s.anchorPoint, false);
    s.selectionFloating = false;
    holdMove();
}

// The floating pixels go from dragRect to their new place, which keeps
// their size and never leaves the edit area; only the two places are
// copied and repainted.
void CanvasView::moveFloating(gdi::Point q, bool final) {
    EditorState& s = editorState;
    if (!s.editBitmap) return;
    const gdi::Point d{q.x - s.anchorPoint.x, q.y - s.anchorPoint.y};
    const gdi::Rect n = canvas::movedSelection(s.selectionRect, d, s.editSize());
    if (final && s.currentTool == ToolSelectFree) {
        const int dx = n.left - s.selectionRect.left, dy = n.top - s.selectionRect.top;
        for (gdi::Point& p : s.lassoPoints) p = {p.x + dx, p.y + dy};
    }
    const gdi::Rect old = s.dragRect;
    tools_.documentToEdit(old.offset(s.editOriginX, s.editOriginY));
    s.dragRect = n;
    canvas::drawFloating(*s.editBitmap, n, s);
    if (autoScroll(q.x, q.y)) {
        kit::invalidateRect(hwnd(), std::nullopt, true);
        kit::updateWindow(hwnd());
    }
    refreshSelectionArea(old);
    refreshSelectionArea(n);
}

void CanvasView::dragSelection(const MouseEvent& e) {
    moveFloating(e.image, false);
    editorState.selectionFloating = true;
}

// Also a release without a move leaves the selection floating where it is.
void CanvasView::finishMove(gdi::Point q) {
    EditorState& s = editorState;
    gesture_.end();
    moveFloating(q, true);
    s.selectionRect = s.dragRect;
    s.selectionFloating = true;
    kit::setCursor(s.currentCursor);
    s.modified = true;
    refreshSelectionArea(s.selectionRect);
}

// ---- Stretching --------------------------------------------------------------

void CanvasView::drawStretchFrame(const gdi::Rect& imageRect) {
    const auto bars = canvas::stretchFrameBars(canvas::normalizeRect(imageRect), editorState.pixelPitch());
    invertBoxes({-scrollX, -scrollY}, bars);
}

void CanvasView::beginStretch(int handle) {
    EditorState& s = editorState;
    if (s.toolStage == 0) eraseFeedback();
    gesture_.beginDrag(Gesture::Kind::Stretch, ToolStretchSelection);
    s.dragRect = s.selectionRect;
    s.dragHandle = handle;
    kit::setCursor(canvas::selectionCursor(handle));
    drawStretchFrame(s.dragRect);
    kit::setCapture(hwnd());
}

void CanvasView::updateStretch(gdi::Point q) {
    EditorState& s = editorState;
    drawStretchFrame(s.dragRect);
    const gdi::Point grid = s.gridByImages ? gdi::Point{s.imageGridWidth, s.imageGridHeight} : gdi::Point{};
    s.dragRect = canvas::stretchedSelection(s.dragRect, s.dragHandle, q, s.editSize(), grid);
    if (autoScroll(q.x, q.y)) {
        kit::invalidateRect(hwnd(), std::nullopt, true);
        kit::updateWindow(hwnd());
    }
    drawStretchFrame(s.dragRect);
}

// A selection that was only marked floats from now on as a stretched copy
// over its source, with an empty record for its stamp to join.
void CanvasView::finishStretch() {
    EditorState& s = editorState;
    drawStretchFrame(s.dragRect);
    gesture_.end();
    selection_.stretchOnto(canvas::normalizeRect(s.dragRect), s.selectionRect);
    s.feedbackShown = 0;
    if (!s.selectionFloating) {
        s.pushLiftPlace();
        s.selectionSourceRect = {};
        s.selectionFloating = true;
    }
    kit::setCursor(s.currentCursor);
    s.modified = true;
}

// A tool chosen, Undo or Deselect during a drag put the selection down
// where the user sees it: where its floating pixels are, or with the
// stretch the frame shows.
void CanvasView::endSelectionDrag() {
    const Gesture::Kind k = gesture_.kind();
    if (k == Gesture::Kind::Move || k == Gesture::Kind::Stretch) gesture_.finish();
}

// ---- Cancelling (Esc) ----------------------------------------------------------

void CanvasView::cancelMarking() {
    if (editorState.currentTool == ToolSelectFree) takeLassoOff();
    endMarking();
    kit::updateWindow(hwnd());
}

void CanvasView::endMarking() {
    EditorState& s = editorState;
    eraseFeedback();
    kit::releaseCapture();
    gesture_.end();
    s.toolStage = 0;
    s.markingInProgress = false;
}

// With a record of its own the selection is undone silently (put down
// first, so the drag's stamp goes with its lift); a selection that was only
// marked is just put down. The drag is over first, so that putting the
// selection down does not end it as a release would.
void CanvasView::cancelDrag(bool undoSelection) {
    EditorState& s = editorState;
    gesture_.end();
    if (undoSelection) undo(true);
    else dropSelection();
    tools_.documentToEdit(s.dragRect.offset(s.editOriginX, s.editOriginY));
    refreshSelectionArea(s.dragRect);
    kit::updateWindow(hwnd());
}
