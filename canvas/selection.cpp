// The selection's life: capturing the marked pixels, cutting them out of
// their place (lift), putting floating pixels into the document (stamp),
// putting the selection down, Select All, a change of background mode, and
// a picture that comes in floating (paste). The marking and the mouse drags
// are in selection_marking.cpp and selection_drag.cpp.
//
// Undo: a lift records the source (a copy records an empty place instead)
// and sets liftPending; the stamp that puts the selection down records what
// it covers and groups itself with that record, so one Undo takes back the
// whole operation.

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/selection_pixels.h"
#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "resources/commands.h"

void CanvasView::addSelectionMessages() {
    onMessage(UM_COMMIT_SELECTION, &CanvasView::onCommitSelection);
    onMessage(UM_SELECTION_STYLE_CHANGED, &CanvasView::onSelectionStyleChanged);
    onMessage(res::CMD_SELECT_ALL, &CanvasView::onSelectAll);
}

// The text tool's box is committed, so that a tool switch keeps its text.
// A tool switch may come in the middle of marking a new selection or box:
// the marking is given up.
kit::LResult CanvasView::onCommitSelection(kit::WParam, kit::LParam, bool&) {
    settle(SETTLE_COMMAND);
    if (textToolCurrent()) commitText();
    else if (editorState.selectionActive) dropSelection();
    return 0;
}

kit::LResult CanvasView::onSelectionStyleChanged(kit::WParam, kit::LParam, bool&) {
    restyleSelection();
    return 0;
}

kit::LResult CanvasView::onSelectAll(kit::WParam, kit::LParam, bool&) {
    selectAll();
    return 0;
}

void CanvasView::releaseMasks() {
    EditorState& s = editorState;
    s.maskDC.selectBitmap(nullptr);
    s.selectionMask.reset();
    s.selectionMaskCopy.reset();
}

// Both masks at the selection's size, when it is drawn through one.
void CanvasView::rebuildMasks() {
    EditorState& s = editorState;
    releaseMasks();
    if (!canvas::selectionUsesMask(s)) return;
    const int w = s.selectionRect.width(), h = s.selectionRect.height();
    s.selectionMask = canvas::buildMask(w, h, s);
    s.selectionMaskCopy = canvas::buildMask(w, h, s);
    s.maskDC.selectBitmap(s.selectionMask.get());
}

void CanvasView::replaceSelectionBitmap(gdi::BitmapPtr bitmap) {
    EditorState& s = editorState;
    s.selectionDC.selectBitmap(bitmap.get());
    s.selectionBitmap = std::move(bitmap);
}

bool CanvasView::captureSelection() {
    EditorState& s = editorState;
    const gdi::Rect r = s.selectionRect;
    replaceSelectionBitmap(editImage.copyRect(r.left + s.editOriginX, r.top + s.editOriginY, r.width(), r.height()));
    rebuildMasks();
    return s.selectionBitmap != nullptr;
}

bool CanvasView::liftSelection(const gdi::Rect& rect) {
    EditorState& s = editorState;
    if (!s.editBitmap) return false;
    EditStep step = tools_.editStep();
    if (!step.openRect(rect)) return false;
    const gdi::Rect r = step.editRect();
    gdi::DC edit(s.editBitmap.get());
    if (canvas::selectionUsesMask(s) && s.selectionMaskCopy) {
        tools_.documentToEdit(r.offset(s.editOriginX, s.editOriginY));
        edit.brush = gdi::Brush::solid(s.rightColor);
        edit.bitBlt(r.left, r.top, r.width(), r.height(), gdi::DC(s.selectionMaskCopy.get()),
                    r.left - rect.left, r.top - rect.top, gdi::Rop::MaskFillBrush);
    } else {
        edit.fillRect(r, gdi::Brush::solid(s.rightColor));
    }
    tools_.editToDocument(r);
    step.commit(EditStep::Join::Pending, {});
    return true;
}

void CanvasView::stampSelection(const gdi::Rect& rect) {
    EditorState& s = editorState;
    if (!s.editBitmap) return;
    EditStep step = tools_.editStep();
    if (!step.openRect(rect)) {
        // Without a record the stamp would be final: the floating pixels go.
        tools_.documentToEdit(rect.offset(s.editOriginX, s.editOriginY));
        return;
    }
    canvas::drawFloating(*s.editBitmap, rect, s);
    tools_.editToDocument(rect);
    step.commit(EditStep::Join::Alone, {});
    s.joinLift();
}

// A selection lifted for a move that has not floated yet is stamped back
// too, so that its cut-out never stays behind without its pixels. A move or
// stretch under way ends first, so that the stamp goes where the pixels show.
void CanvasView::dropSelection() {
    EditorState& s = editorState;
    if (s.feedbackShown && s.toolStage == 0) eraseFeedback();
    if (!s.selectionActive) return;
    endSelectionDrag();
    if (s.selectionFloating || s.liftPending) {
        stampSelection(s.selectionRect);
    } else {
        tools_.documentToEdit(s.selectionSourceRect.offset(s.editOriginX, s.editOriginY));
        tools_.documentToEdit(s.selectionRect.offset(s.editOriginX, s.editOriginY));
    }
    releaseMasks();
    refreshSelectionArea(s.selectionSourceRect);
    refreshSelectionArea(s.selectionRect);
    s.selectionActive = false;
    s.selectionRect = {};
    s.selectionFloating = false;
    s.liftPending = false;
}

// A new selection that cannot be captured (no memory) is no selection.
void CanvasView::beginSelection(const gdi::Rect& rect) {
    EditorState& s = editorState;
    s.selectionRect = s.selectionSourceRect = rect;
    s.selectionActive = true;
    s.markingInProgress = s.selectionFloating = s.liftPending = false;
    if (captureSelection()) return;
    releaseMasks();
    s.selectionActive = false;
    s.selectionRect = {};
}

// A marking or a selection still under way (a press that came between the
// choice of the tool and this command) ends first, as for a new marking.
void CanvasView::selectAll() {
    EditorState& s = editorState;
    settle(SETTLE_COMMAND);
    dropSelection();
    const Extent e = s.editSize();
    s.previewRect = {};
    s.toolStage = 0;
    beginSelection({0, 0, e.cx, e.cy});
    refreshSelectionArea(s.selectionRect);
}

void CanvasView::restyleSelection() {
    EditorState& s = editorState;
    if (s.feedbackShown && s.toolStage == 0) eraseFeedback();
    if (!s.selectionActive) return;
    if (canvas::selectionUsesMask(s)) rebuildMasks();
    const bool selecting = s.currentTool == ToolSelectRect || s.currentTool == ToolSelectFree;
    if (!selecting || !s.selectionFloating || !s.editBitmap) return;
    tools_.documentToEdit(s.selectionSourceRect.offset(s.editOriginX, s.editOriginY));
    tools_.documentToEdit(s.selectionRect.offset(s.editOriginX, s.editOriginY));
    canvas::drawFloating(*s.editBitmap, s.selectionRect, s);
    refreshSelectionArea(s.selectionSourceRect);
    refreshSelectionArea(s.selectionRect);
}

void CanvasView::floatSelection(gdi::BitmapPtr picture, const gdi::Rect& rect) {
    EditorState& s = editorState;
    if (!picture || !s.editBitmap) return;
    s.selectionRect = s.selectionSourceRect = {rect.left, rect.top, rect.left + picture->width(),
                                               rect.top + picture->height()};
    s.selectionActive = s.selectionFloating = true;
    replaceSelectionBitmap(std::move(picture));
    rebuildMasks();
    canvas::drawFloating(*s.editBitmap, s.selectionRect, s);
    refreshSelectionArea(s.selectionRect);
}
