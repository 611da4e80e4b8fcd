// Undo and Redo on the canvas. Each record is applied to the document
// (editImage) and to the edit surface at the edit origin, its inverse
// recorded on the other list, and the touched rectangle repainted in the
// canvas, the preview and the library cell. A palette record changes the
// whole picture: the frame has every view of it repainted. An image record
// puts back a whole image, and the edit area is rebuilt from it.

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "image/edit_image.h"
#include "image/image_step.h"
#include "image/messages.h"
#include "image/palette_change.h"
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
    UndoHistory* inverse = silent ? nullptr : &s.redoList;
    if (s.undoList.last().kind == UndoImage) applyImageStep(s.undoList, inverse);
    else applyRecord(s.undoList.popLast(), s.undoList, inverse);
}

void CanvasView::redo() {
    EditorState& s = editorState;
    if (s.redoList.empty()) return;
    eraseFeedback();
    // A text box goes off the image (its text stays in the dialog and comes
    // back with the next change).
    if (textToolCurrent()) removeTextBox();
    else if (s.selectionActive) discardSelection();
    if (s.redoList.last().kind == UndoImage) applyImageStep(s.redoList, &s.undoList);
    else applyRecord(s.redoList.popLast(), s.redoList, &s.undoList);
}

void CanvasView::applyImageStep(UndoHistory& from, UndoHistory* inverse) {
    if (applyImageRecord(from, inverse)) return;
    kit::showMessage(hwnd(), res::IDS_CANNOT_CREATE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
}

// Every action that floats a selection empties the redo list, so a selection
// met by Redo was never lifted: it goes without being stamped.
void CanvasView::discardSelection() {
    EditorState& s = editorState;
    s.maskDC.selectBitmap(nullptr);
    s.selectionMask.reset();
    s.selectionMaskCopy.reset();
    invalidateImageRect(s.selectionRect);
    s.selectionRect = {};
    s.selectionActive = false;
    s.selectionFloating = false;
    s.liftPending = false;
}

void CanvasView::applyRecord(UndoRecord r, UndoHistory& from, UndoHistory* inverse) {
    switch (r.kind) {
    case UndoEmpty:
        if (inverse) inverse->pushEmpty();
        break;
    case UndoPixel:
        applyPixel(r, inverse);
        break;
    case UndoRegion:
        applyRegion(r, inverse);
        break;
    case UndoPalette:
        applyPaletteRecord(editorState, editImage, r, inverse);
        kit::postMessage(editorState.frameWindow, UM_PALETTE_CHANGED);
        break;
    case UndoGroup:
        for (int k = 0; k < r.count && !from.empty(); ++k) applyRecord(from.popLast(), from, inverse);
        if (inverse) inverse->groupLast(r.count);
        break;
    case UndoImage:  // never grouped: undo and redo hand it to applyImageStep
        break;
    }
}

void CanvasView::applyPixel(const UndoRecord& r, UndoHistory* inverse) {
    gdi::Bitmap* doc = editImage.bitmap();
    if (!doc) return;
    const EditorState& s = editorState;
    const int x = r.rect.left, y = r.rect.top;
    // A pixel of an open pictogram that reaches past the picture's edge has
    // its record all the same, and the record's inverse, so that Undo and
    // Redo keep their steps in pairs.
    if (inverse) inverse->pushPixelOf(*doc, x, y);
    if (doc->contains(x, y)) doc->setValue(x, y, r.value);
    const int ex = x - s.editOriginX, ey = y - s.editOriginY;
    if (s.editBitmap && s.editBitmap->contains(ex, ey)) s.editBitmap->setValue(ex, ey, r.value);
    repaintDocumentRect({x, y, x + 1, y + 1});
    invalidateLibraryCellAt({x, y});
}

void CanvasView::applyRegion(UndoRecord& r, UndoHistory* inverse) {
    gdi::Bitmap* doc = editImage.bitmap();
    if (!doc) return;
    const gdi::Rect rect = canvas::normalizeRect(r.rect);
    if (inverse) inverse->pushRegion(rect, PixelBlock::copyOf(*doc, rect));
    if (r.pixels.putInto(*doc)) documentToEdit(r.pixels.rect());
    repaintDocumentRect(rect);
    restorePreview();
    invalidateLibraryCellAt({rect.left, rect.top});
    r.pixels = {};
}

void CanvasView::repaintDocumentRect(const gdi::Rect& documentRect) {
    const gdi::Rect r = canvas::normalizeRect(documentRect)
                            .offset(-editorState.editOriginX, -editorState.editOriginY);
    invalidatePreviewRect(r);
    invalidateImageRect(r);
}
