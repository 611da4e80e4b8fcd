// Undo and Redo on the canvas: what a gesture or a selection has under way
// is settled first, then the newest step is applied to both copies of the
// pixels (image/undo_apply.h) and what it put back is repainted in the
// canvas, the preview and the library cell. A palette record changes the
// whole picture: the frame has every view of it repainted. An image record
// puts back a whole image and the edit area is rebuilt from it; one whose
// memory cannot be had shows the cannot-create message.

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "image/undo_apply.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/modal.h"
#include "resources/strings.h"

void CanvasView::undo(bool silent) {
    EditorState& s = editorState;
    // The text typed is committed first, so that Undo takes it back (and
    // Redo brings it again) rather than an edit before it.
    if (textToolCurrent()) commitText();
    if (s.undoList.empty()) return;
    eraseFeedback();
    // A floating selection is stamped first, its stamp grouped with its
    // lift, so that the step undone next is the whole selection operation.
    if (s.selectionActive) dropSelection();
    applyStep(s.undoList, silent ? nullptr : &s.redoList);
}

void CanvasView::redo() {
    EditorState& s = editorState;
    if (s.redoList.empty()) return;
    eraseFeedback();
    // A text box goes off the image (its text stays in the dialog and comes
    // back with the next change).
    if (textToolCurrent()) textBox_.remove();
    else if (s.selectionActive) selection_.discard();
    applyStep(s.redoList, &s.undoList);
}

void CanvasView::applyStep(UndoHistory& from, UndoHistory* inverse) {
    const UndoApplied applied = applyNewestStep(editorState, editImage, from, inverse);
    if (applied.outOfMemory)
        kit::showMessage(hwnd(), res::IDS_CANNOT_CREATE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
    if (applied.paletteChanged) kit::postMessage(editorState.frameWindow, UM_PALETTE_CHANGED);
    if (applied.documentRect.isEmpty()) return;
    const EditorState& s = editorState;
    refreshSelectionArea(applied.documentRect.offset(-s.editOriginX, -s.editOriginY));
    if (applied.regionRestored) tools_.restorePreview();
}
