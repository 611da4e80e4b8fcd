// What every committing tool shares. The edit surface and the document hold
// the same pixels outside a tool's preview; a commit records the document
// pixels it will change, then writes both copies, clipped to the edit area,
// so that in library mode no tool reaches a neighbouring pictogram.

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "image/pixel_copy.h"

gdi::Rect CanvasView::editArea() const {
    const Extent e = editorState.editSize();
    return {0, 0, e.cx, e.cy};
}

EditStep CanvasView::editStep() { return EditStep(editorState, editImage.bitmap(), this); }

void CanvasView::commitStamp(const gdi::Rect& editRect, EditStep::Join join) {
    if (editRect.isEmpty()) return;
    EditStep step = editStep();
    if (!step.openRect(editRect)) {
        documentToEdit(editRect.offset(editorState.editOriginX, editorState.editOriginY));
        return;
    }
    editToDocument(step.editRect());
    step.commit(join);
}


void CanvasView::editToDocument(const gdi::Rect& editRect) {
    const EditorState& s = editorState;
    gdi::Bitmap* doc = editImage.bitmap();
    const gdi::Rect r = canvas::normalizeRect(editRect).intersect(editArea());
    if (!doc || !s.editBitmap || r.isEmpty()) return;
    copyPixels(*s.editBitmap, r.left, r.top, *doc, r.left + s.editOriginX, r.top + s.editOriginY,
               r.width(), r.height());
}

void CanvasView::documentToEdit(const gdi::Rect& documentRect) {
    const EditorState& s = editorState;
    const gdi::Bitmap* doc = editImage.bitmap();
    const gdi::Rect r = canvas::normalizeRect(documentRect)
                            .offset(-s.editOriginX, -s.editOriginY)
                            .intersect(editArea());
    if (!doc || !s.editBitmap || r.isEmpty()) return;
    copyPixels(*doc, r.left + s.editOriginX, r.top + s.editOriginY, *s.editBitmap, r.left, r.top,
               r.width(), r.height());
}

void CanvasView::refreshAfterDrawing(const gdi::Rect& imageRect, gdi::Point point) {
    editRectChanged(imageRect);
    if (autoScroll(point.x, point.y)) kit::invalidateRect(hwnd(), std::nullopt, true);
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
