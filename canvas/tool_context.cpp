/*
 * Moves pixels between the edit surface and the document, whose coordinates differ by editOriginX
 * and editOriginY. Tools draw on the edit surface; commitStamp then carries the changed box into
 * the document, while restorePreview and documentToEdit bring document pixels back over a drawing
 * that is not kept.
 */
#include "canvas/tool_context.h"

#include "canvas/canvas_geometry.h"
#include "image/pixel_copy.h"

gdi::Rect ToolContext::editArea() const {
    const Extent e = state.editSize();
    return {0, 0, e.cx, e.cy};
}

bool ToolContext::canDraw() const {
    const Extent e = state.editSize();
    return state.editBitmap && image.bitmap() && e.cx > 0 && e.cy > 0;
}

void ToolContext::editToDocument(const gdi::Rect& editRect) const {
    gdi::Bitmap* doc = image.bitmap();
    const gdi::Rect r = canvas::normalizeRect(editRect).intersect(editArea());
    if (!doc || !state.editBitmap || r.isEmpty()) return;
    copyPixels(*state.editBitmap, r.left, r.top, *doc, r.left + state.editOriginX, r.top + state.editOriginY,
               r.width(), r.height());
}

void ToolContext::documentToEdit(const gdi::Rect& documentRect) const {
    const gdi::Bitmap* doc = image.bitmap();
    // Shifting comes before clipping because editArea is in edit coordinates: with editOriginX 32,
    // document x 40 becomes edit x 8.
    const gdi::Rect r = canvas::normalizeRect(documentRect)
                            .offset(-state.editOriginX, -state.editOriginY)
                            .intersect(editArea());
    if (!doc || !state.editBitmap || r.isEmpty()) return;
    copyPixels(*doc, r.left + state.editOriginX, r.top + state.editOriginY, *state.editBitmap, r.left, r.top,
               r.width(), r.height());
}

void ToolContext::commitStamp(const gdi::Rect& editRect, EditStep::Join join) const {
    if (editRect.isEmpty()) return;
    EditStep step = editStep();
    // The step opens while the document still holds the old pixels, which its record needs; after
    // editToDocument they would be gone.
    if (!step.openRect(editRect)) {
        documentToEdit(editRect.offset(state.editOriginX, state.editOriginY));
        return;
    }
    editToDocument(step.editRect());
    step.commit(join);
}

void ToolContext::restorePreview() const {
    const gdi::Rect r = state.previewRect;
    // A default rectangle means there is no preview to take off.
    if (r == gdi::Rect{} || !state.editBitmap || !image.bitmap()) return;
    gdi::DC(state.editBitmap.get())
        .bitBlt(r.left, r.top, r.width(), r.height(), gdi::DC(image.bitmap()), r.left + state.editOriginX,
                r.top + state.editOriginY);
    sink.editRectChanged(r);
}

void ToolContext::showChange(const gdi::Rect& editRect, gdi::Point pointer) const {
    sink.editRectChanged(editRect);
    host.scrollToShow(pointer);
}
