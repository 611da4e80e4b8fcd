// The text tool: a modeless dialog takes the text and the font, and the
// canvas shows the text at once in a text box, a selection rendered anew
// after every change of text, font, colours or background:
//
//   1. the palette chooses the tool and posts UM_BEGIN_TEXT: the dialog opens;
//   2. each change posts UM_TEXT_STYLE_CHANGED: the box (text_box.h) is
//      laid out from its top-left corner (made at the top-left of the
//      visible image when there is none) and shown in the edit surface; the
//      image itself is not changed;
//   3. a press outside the box commits it and marks a new one; a press
//      inside moves it without cutting the image under it;
//   4. closing the dialog (or Esc) posts UM_END_TEXT: the box is committed
//      with one undo record and the tool in use before returns. Choosing
//      another tool commits the box as well (UM_COMMIT_SELECTION comes
//      first) and keeps the tool chosen.

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/selection_geometry.h"
#include "canvas/text_entry_dialog.h"
#include "canvas/text_layout.h"
#include "canvas/tool_values.h"
#include "image/messages.h"

namespace {

// The top-left pixel of the visible part of the edit area.
gdi::Point visibleCorner(gdi::Point scroll, int pitch, Extent edit) {
    const int x = scroll.x > 0 ? (scroll.x - canvas::frameMargin()) / pitch : 0;
    const int y = scroll.y > 0 ? (scroll.y - canvas::frameMargin()) / pitch : 0;
    return {std::clamp(x, 0, std::max(edit.cx - 1, 0)), std::clamp(y, 0, std::max(edit.cy - 1, 0))};
}

}  // namespace

void CanvasView::TextEntryDeleter::operator()(TextEntryDialog* dialog) const { delete dialog; }

bool CanvasView::textToolCurrent() const { return gesture_.chosenTool() == ToolText; }

// ---- The dialog --------------------------------------------------------------

// Chosen again while it is current, the text tool keeps its dialog (see
// onEndText) and the tool to return to stays the one from before.
kit::LResult CanvasView::onBeginText(kit::WParam, kit::LParam, bool&) {
    if (editorState.previousTool != ToolText) textReturnTool_ = editorState.previousTool;
    if (textEntry_) return 0;
    textBox_.forgetCorner();
    textEntry_.reset(new TextEntryDialog(hwnd()));
    if (!textEntry_->createModeless(hwnd())) {
        textEntry_.reset();
        return 0;
    }
    kit::updateWindow(textEntry_->hwnd());
    return 0;
}

// The palette posts UM_END_TEXT when another tool is chosen, having made
// that tool current and put the box down: the tool stays and the dialog
// goes. Chosen again, the text tool stays with its dialog. Closed by the
// user (the dialog's close button, Esc: wParam END_TEXT_CLOSED) or ended
// before a save, the box is committed and the tool from before returns.
kit::LResult CanvasView::onEndText(kit::WParam w, kit::LParam, bool&) {
    endTextTool(w == END_TEXT_CLOSED);
    return 0;
}

void CanvasView::endTextTool(bool closed) {
    EditorState& s = editorState;
    if (!textEntry_) return;
    eraseFeedback();
    if (!textToolCurrent()) {
        textEntry_.reset();
        return;
    }
    endTextDrag();
    commitText();
    if (!closed && s.previousTool == ToolText) return;
    textEntry_.reset();
    s.currentTool = textReturnTool_;
    kit::postMessage(s.frameWindow, UM_FRAME_REFRESH, 0, REFRESH_SAVED_TOOL);
}

void CanvasView::closeTextEntry() { textEntry_.reset(); }

// ---- The box -----------------------------------------------------------------

// While a new box is being marked the text waits for it: the release makes
// the box, and the next change shows the text.
kit::LResult CanvasView::onTextStyleChanged(kit::WParam, kit::LParam, bool&) {
    const EditorState& s = editorState;
    if (s.currentTool != ToolText || s.markingInProgress) return 0;
    eraseFeedback();
    textBox_.render(visibleCorner(scrollPosition(), s.pixelPitch(), s.editSize()));
    return 0;
}

// A drag of the box under way (a tool chosen, Undo) ends first, so that the
// box goes down where it shows.
void CanvasView::commitText() {
    eraseFeedback();
    endTextDrag();
    textBox_.commit();
}

// ---- Gestures ------------------------------------------------------------------

// A press outside the box commits it and marks a new one; the dialog keeps
// its text, so the next change renders all of it there.
void CanvasView::pressTextTool(const MouseEvent& e) {
    EditorState& s = editorState;
    if (!e.inside) return;
    if (s.selectionActive) {
        commitText();
        s.textBuffer.clear();
    }
    beginMarkingRect(e);
}

bool CanvasView::pressTextBox(const MouseEvent& e) {
    if (!editorState.selectionActive || selectionHitAt(e.canvas) != canvas::HitInside) return false;
    pickUpTextBox(e);
    return true;
}

// The box marked holds no pixels until text is rendered into it: committed
// before, it puts nothing into the image. A release with no marking under
// way (its press went elsewhere) leaves the box and its text alone.
void CanvasView::finishTextMarking(const MouseEvent& e) {
    EditorState& s = editorState;
    if (s.toolStage == 0) return;
    finishMarkingRect(e);
    s.selectionDC.selectBitmap(nullptr);
    s.selectionBitmap.reset();
}

// A press inside the box picks it up as the Control path of a selection
// does, without lifting: the image under it is not cut, nothing is recorded.
void CanvasView::pickUpTextBox(const MouseEvent& e) {
    startMove(Gesture::Kind::TextDrag, e.image);
    holdMove();
}

// The box takes the dragged place; the text is not rendered again and the
// image does not change.
void CanvasView::finishTextBoxMove(const MouseEvent& e) {
    moveFloating(e.image, true);
    endTextDrag();
    kit::setCursor(editorState.currentCursor);
    refreshSelectionArea(editorState.selectionRect);
}

void CanvasView::endTextDrag() {
    EditorState& s = editorState;
    if (gesture_.kind() != Gesture::Kind::TextDrag) return;
    s.selectionRect = s.dragRect;
    gesture_.end();
    s.previousTool = textReturnTool_;
}

// Esc while the box is dragged puts it back where it was.
void CanvasView::cancelTextDrag() {
    EditorState& s = editorState;
    const gdi::Rect dragged = s.dragRect;
    tools_.documentToEdit(dragged.offset(s.editOriginX, s.editOriginY));
    s.dragRect = s.selectionRect;
    endTextDrag();
    if (s.selectionBitmap && s.editBitmap) canvas::drawTextBox(*s.editBitmap, s.selectionRect, *s.selectionBitmap);
    kit::setCursor(s.currentCursor);
    refreshSelectionArea(dragged);
    refreshSelectionArea(s.selectionRect);
    kit::updateWindow(hwnd());
}
