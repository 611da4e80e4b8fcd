/*
 * Moves the selection's pixels between the document, the edit surface that shows it, and a
 * floating bitmap with its masks. begin captures a marked rectangle; lift cuts it from the
 * document and stamp later draws it back, each opening its undo record before changing pixels.
 * Rectangles are in edit-area coordinates, so the edit origin is added for copyRect and
 * documentToEdit, but not for editToDocument. putDown, discard and cut end a selection; of these
 * only putDown stamps it.
 */
#include "canvas/selection.h"

#include "canvas/canvas_geometry.h"
#include "canvas/selection_geometry.h"
#include "canvas/selection_pixels.h"
#include "canvas/tool_values.h"

namespace {

// A new bitmap of bmp's format (depth, table, channel masks) at r's size.
gdi::BitmapPtr bitmapLike(const gdi::Bitmap& bmp, const gdi::Rect& r) {
    gdi::BitmapPtr out = gdi::Bitmap::create(r.width(), r.height(), bmp.bitsPerPixel(), bmp.colorTable());
    if (out) out->setMasks(bmp.masks());
    return out;
}

}  // namespace

void Selection::releaseMasks() {
    EditorState& s = tools_.state;
    s.maskDC.selectBitmap(nullptr);
    s.selectionMask.reset();
    s.selectionMaskCopy.reset();
}

void Selection::rebuildMasks() {
    EditorState& s = tools_.state;
    releaseMasks();
    if (!canvas::selectionUsesMask(s)) return;
    const int w = s.selectionRect.width(), h = s.selectionRect.height();
    // The two masks can part later: stretchOnto rescales only selectionMask, while lift reads the
    // copy at the marked size.
    s.selectionMask = canvas::buildMask(w, h, s);
    s.selectionMaskCopy = canvas::buildMask(w, h, s);
    s.maskDC.selectBitmap(s.selectionMask.get());
}

void Selection::replaceBitmap(gdi::BitmapPtr bitmap) {
    EditorState& s = tools_.state;
    // Selecting the new bitmap first takes the DC off the old one before the assignment frees it;
    // a null bitmap leaves the DC with none.
    s.selectionDC.selectBitmap(bitmap.get());
    s.selectionBitmap = std::move(bitmap);
}

bool Selection::capture() {
    EditorState& s = tools_.state;
    const gdi::Rect r = s.selectionRect;
    replaceBitmap(tools_.image.copyRect(r.left + s.editOriginX, r.top + s.editOriginY, r.width(), r.height()));
    rebuildMasks();
    return s.selectionBitmap != nullptr;
}

void Selection::begin(const gdi::Rect& rect) {
    EditorState& s = tools_.state;
    s.selectionRect = s.selectionSourceRect = rect;
    s.selectionActive = true;
    s.markingInProgress = s.selectionFloating = s.liftPending = false;
    // The rectangle has to be set by now, as capture copies from it and sizes the masks by it. On
    // failure, masks it may have built are released too.
    if (capture()) return;
    releaseMasks();
    s.selectionActive = false;
    s.selectionRect = {};
}

bool Selection::lift(const gdi::Rect& rect) {
    EditorState& s = tools_.state;
    if (!s.editBitmap) return false;
    EditStep step = tools_.editStep();
    if (!step.openRect(rect)) return false;
    const gdi::Rect r = step.editRect();
    gdi::DC edit(s.editBitmap.get());
    if (canvas::selectionUsesMask(s) && s.selectionMaskCopy) {
        // Pixels outside the mask's black part survive the blit, and editToDocument copies back
        // the whole of r, so the edit surface must first match the document or a preview there
        // would be saved. The plain fill overwrites all of r and needs no such step.
        tools_.documentToEdit(r.offset(s.editOriginX, s.editOriginY));
        edit.brush = gdi::Brush::solid(s.rightColor);
        // The offsets keep the mask aligned if r is cut: for rect.left -5 and r.left 0, reading
        // starts at mask column 5.
        edit.bitBlt(r.left, r.top, r.width(), r.height(), gdi::DC(s.selectionMaskCopy.get()),
                    r.left - rect.left, r.top - rect.top, gdi::Rop::MaskFillBrush);
    } else {
        edit.fillRect(r, gdi::Brush::solid(s.rightColor));
    }
    tools_.editToDocument(r);
    step.commit(EditStep::Join::Pending, {});
    return true;
}

void Selection::stamp(const gdi::Rect& rect) {
    EditorState& s = tools_.state;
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

void Selection::showDocumentUnder() {
    const EditorState& s = tools_.state;
    tools_.documentToEdit(s.selectionSourceRect.offset(s.editOriginX, s.editOriginY));
    tools_.documentToEdit(s.selectionRect.offset(s.editOriginX, s.editOriginY));
}

void Selection::putDown() {
    EditorState& s = tools_.state;
    if (!s.selectionActive) return;
    // pickUpSelection clears selectionFloating after a lift until the first drag; liftPending
    // still tells that the pixels are out of the document. The masks are released only afterwards,
    // since stamping draws through them.
    if (s.selectionFloating || s.liftPending) stamp(s.selectionRect);
    else showDocumentUnder();
    releaseMasks();
    tools_.host.refreshSelectionArea(s.selectionSourceRect);
    tools_.host.refreshSelectionArea(s.selectionRect);
    s.selectionActive = false;
    s.selectionRect = {};
    s.selectionFloating = false;
    s.liftPending = false;
}

void Selection::discard() {
    EditorState& s = tools_.state;
    releaseMasks();
    tools_.host.refreshSelectionArea(s.selectionRect);
    s.selectionRect = {};
    s.selectionActive = false;
    s.selectionFloating = false;
    s.liftPending = false;
}

// A lift or a paste whose selection goes without a stamp leaves its record
// on its own: the lift's undoes the cut-out, an empty one is taken off.
void Selection::cut() {
    EditorState& s = tools_.state;
    const gdi::Rect r = s.selectionRect;
    if (s.selectionFloating) {
        tools_.documentToEdit(r.offset(s.editOriginX, s.editOriginY));
        // Only the selection's own empty record is popped; a newer record on top, or a lift
        // holding the cut-out pixels, stays.
        if (s.liftPending && s.undoList.lastId() == s.liftRecord && s.undoList.last().kind == UndoEmpty)
            s.undoList.popLast();
    } else if (!lift(r)) {
        return;
    }
    releaseMasks();
    s.selectionActive = s.selectionFloating = s.liftPending = false;
    s.selectionRect = s.selectionSourceRect = {};
    s.modified = true;
    tools_.host.refreshSelectionArea(r);
    tools_.host.repaintNow();
}

void Selection::restyle() {
    EditorState& s = tools_.state;
    if (!s.selectionActive) return;
    if (canvas::selectionUsesMask(s)) rebuildMasks();
    // During a move currentTool is ToolMoveSelection and the pixels show at dragRect; drawing at
    // selectionRect as well would show them twice.
    const bool selecting = s.currentTool == ToolSelectRect || s.currentTool == ToolSelectFree;
    if (!selecting || !s.selectionFloating || !s.editBitmap) return;
    showDocumentUnder();
    canvas::drawFloating(*s.editBitmap, s.selectionRect, s);
    tools_.host.refreshSelectionArea(s.selectionSourceRect);
    tools_.host.refreshSelectionArea(s.selectionRect);
}

void Selection::floatPicture(gdi::BitmapPtr picture, const gdi::Rect& rect) {
    EditorState& s = tools_.state;
    if (!picture || !s.editBitmap) return;
    // Only rect's corner counts: a 300 by 200 picture at (10, 20) ends at (310, 220). The size is
    // read before the pointer is moved away.
    s.selectionRect = s.selectionSourceRect = {rect.left, rect.top, rect.left + picture->width(),
                                               rect.top + picture->height()};
    s.selectionActive = s.selectionFloating = true;
    replaceBitmap(std::move(picture));
    rebuildMasks();
    canvas::drawFloating(*s.editBitmap, s.selectionRect, s);
    tools_.host.refreshSelectionArea(s.selectionRect);
}

void Selection::stretchOnto(const gdi::Rect& n, const gdi::Rect& o) {
    EditorState& s = tools_.state;
    if (!s.selectionBitmap || !s.editBitmap || n.isEmpty() || o.isEmpty()) return;
    // Both new bitmaps are made before any state changes, so a failed allocation leaves the
    // selection as it was. The current bitmap must be o's size, as the source rectangle is taken
    // from o.
    gdi::BitmapPtr pixels = bitmapLike(*s.selectionBitmap, n);
    if (!pixels) return;
    const gdi::Rect to{0, 0, n.width(), n.height()}, from{0, 0, o.width(), o.height()};
    gdi::DC(pixels.get()).stretchBlt(to, gdi::DC(s.selectionBitmap.get()), from);
    if (canvas::selectionUsesMask(s) && s.selectionMask) {
        gdi::BitmapPtr mask = gdi::Bitmap::createMonochrome(n.width(), n.height());
        if (!mask) return;
        gdi::DC(mask.get()).stretchBlt(to, gdi::DC(s.selectionMask.get()), from);
        s.maskDC.selectBitmap(mask.get());
        s.selectionMask = std::move(mask);
        canvas::rescaleLasso(s.lassoPoints, n, o);
    }
    replaceBitmap(std::move(pixels));
    // Floating pixels leave o; a selection only marked gets its source shown again, which is why
    // finishStretch sets selectionFloating after this call.
    const gdi::Rect restore = s.selectionFloating ? o : s.selectionSourceRect;
    tools_.documentToEdit(restore.offset(s.editOriginX, s.editOriginY));
    canvas::drawFloating(*s.editBitmap, n, s);
    tools_.host.refreshSelectionArea(o);
    s.selectionRect = n;
    tools_.host.refreshSelectionArea(n);
    tools_.host.repaintNow();
}

gdi::Rect Selection::area() const {
    const EditorState& s = tools_.state;
    if (!s.selectionActive || !s.editBitmap) return {};
    return canvas::normalizeRect(s.selectionRect).intersect(tools_.editArea());
}
