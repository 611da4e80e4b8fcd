/*
 * Keeps the text box in the editor's selection fields: render replaces the old box with newly
 * drawn pixels, and commit copies them into the document. Until then the document is unchanged,
 * which lets remove restore the image from it. corner_ outlives a removed box, so text emptied and
 * typed again returns to the same place.
 */
#include "canvas/text_box.h"

#include <algorithm>

#include "canvas/text_layout.h"

namespace {

// The box's pixels go; the selection fields say there is no box.
void forgetBox(EditorState& s) {
    s.selectionDC.selectBitmap(nullptr);
    s.selectionBitmap.reset();
    s.selectionActive = false;
    s.selectionRect = s.selectionSourceRect = {};
}

}  // namespace

void TextBox::render(gdi::Point visibleCorner) {
    EditorState& s = tools_.state;
    if (!s.editBitmap) return;
    const Extent edit = s.editSize();
    // A finished drag moves selectionRect, not corner_, so a live box's place is read back first.
    if (s.selectionActive) corner_ = gdi::Point{s.selectionRect.left, s.selectionRect.top};
    const gdi::Point corner = corner_.value_or(visibleCorner);
    // Must precede drawTextBox: a transparent box takes the pixels under it, which would otherwise
    // still show the old text.
    remove();
    if (!s.textFont || s.textBuffer.empty()) return;
    const canvas::TextSize size = canvas::measureText(*s.textFont, s.textBuffer);
    // With the corner at x 90, text 30 wide and an edit area 100 wide, the box ends at 100 and is
    // 10 wide.
    const gdi::Rect box{corner.x, corner.y, std::min(corner.x + size.width, edit.cx),
                        std::min(corner.y + size.height, edit.cy)};
    if (box.isEmpty()) return;
    gdi::BitmapPtr pixels = canvas::makeTextBox(box.width(), box.height(), *s.editBitmap);
    if (!pixels) return;
    canvas::drawTextBox(*s.editBitmap, box, *pixels);
    s.selectionBitmap = std::move(pixels);
    s.selectionDC.selectBitmap(s.selectionBitmap.get());
    s.selectionRect = s.selectionSourceRect = box;
    s.selectionActive = true;
    s.selectionFloating = s.liftPending = false;
    s.previewRect = {};
    corner_ = corner;
    tools_.host.refreshSelectionArea(box);
}

void TextBox::remove() {
    EditorState& s = tools_.state;
    if (!s.selectionActive) return;
    const gdi::Rect old = s.selectionRect;
    tools_.documentToEdit(old.offset(s.editOriginX, s.editOriginY));
    tools_.host.refreshSelectionArea(old);
    forgetBox(s);
}

// The record of the image under the box is the commit's only one (not a
// stroke's).
void TextBox::commit() {
    EditorState& s = tools_.state;
    if (!s.selectionActive) return;
    const gdi::Rect box = s.selectionRect;
    if (s.selectionBitmap && s.editBitmap && !box.isEmpty()) {
        gdi::DC(s.editBitmap.get()).bitBlt(box.left, box.top, box.width(), box.height(),
                                           gdi::DC(s.selectionBitmap.get()), 0, 0);
        // commitStamp copies from the edit surface, so the box has to be blitted there first.
        tools_.commitStamp(box, EditStep::Join::Alone);
    }
    forgetBox(s);
    corner_.reset();
    tools_.host.refreshSelectionArea(box);
    tools_.host.repaintNow();
}
