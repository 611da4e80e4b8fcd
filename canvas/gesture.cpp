// The gesture under way and the one entry that ends it. A gesture begins at
// the press that starts it and ends at its own release; anything else that
// must end it (a tool switch, a command, a new image, a save, Esc, the
// window's end) comes through settle or Esc's cancel, never by reading the
// tool state's flags from outside:
//
//   stroke       finish: its records become one step;   cancel: undone
//   spray        finish: the timer stops, one step;      cancel: undone
//   shape        finish and cancel: the preview goes, nothing recorded
//   marking      finish and cancel: given up, no selection
//   move         finish: the selection lands where it shows; cancel: back
//   stretch      finish: stretched to the frame shown;   cancel: back
//   text drag    finish: the box stays where it shows;   cancel: back
//   image size   finish: given up;                       cancel: goes on

#include "canvas/canvas_view.h"
#include "canvas/spray.h"
#include "canvas/text_entry_dialog.h"
#include "canvas/tool_values.h"
#include "image/messages.h"
#include "resources/commands.h"

bool CanvasView::Gesture::isDrag() const {
    return kind_ == Kind::Move || kind_ == Kind::Stretch || kind_ == Kind::TextDrag || kind_ == Kind::ResizeDrag;
}

int CanvasView::Gesture::chosenTool() const { return isDrag() ? chosen_ : editorState.currentTool; }

void CanvasView::Gesture::begin(Kind kind) { kind_ = kind; }

void CanvasView::Gesture::beginDrag(Kind kind, int transientTool) {
    EditorState& s = editorState;
    chosen_ = s.previousTool = s.currentTool;
    s.currentTool = transientTool;
    kind_ = kind;
}

void CanvasView::Gesture::end() {
    if (isDrag()) {
        EditorState& s = editorState;
        s.currentTool = chosen_;
        s.dragHandle = 0;
        if (view_.holdsCapture()) kit::releaseCapture();
    }
    kind_ = Kind::None;
}

void CanvasView::Gesture::finish() {
    CanvasView& v = view_;
    switch (kind_) {
    case Kind::None: break;
    case Kind::Stroke: v.endStroke(); break;
    case Kind::Spray: v.stopSpray(); break;
    case Kind::Shape: v.cancelShapeTool(); break;
    case Kind::Marking: v.cancelMarking(); break;
    case Kind::Move: v.finishMove(editorState.lastStrokePoint); break;
    case Kind::Stretch: v.finishStretch(); break;
    case Kind::TextDrag: v.endTextDrag(); break;
    case Kind::ResizeDrag: v.cancelResizeDrag(); break;
    }
}

void CanvasView::Gesture::cancel() {
    CanvasView& v = view_;
    EditorState& s = editorState;
    switch (kind_) {
    case Kind::None: cancelIdle(); break;
    case Kind::Stroke:
    case Kind::Spray: v.cancelStroke(); break;
    case Kind::Shape: v.cancelShapeTool(); break;
    case Kind::Marking:
        // The text tool's Esc closes it, also while a box is being marked.
        if (s.currentTool == ToolText) cancelIdle();
        else v.cancelMarking();
        break;
    case Kind::Move: v.cancelDrag(true); break;
    case Kind::Stretch:
        v.drawStretchFrame(s.dragRect);
        v.cancelDrag(s.selectionFloating || s.liftPending);
        break;
    case Kind::TextDrag: v.cancelTextDrag(); break;
    case Kind::ResizeDrag: break;
    }
}

void CanvasView::Gesture::cancelIdle() {
    EditorState& s = editorState;
    switch (s.currentTool) {
    case ToolPencil:
    case ToolEraser:
    case ToolBrush:
    case ToolSpray: view_.cancelStroke(); break;
    case ToolText: kit::postMessage(view_.hwnd(), UM_END_TEXT, END_TEXT_CLOSED); break;
    case ToolSelectRect:
    case ToolSelectFree:
        if (s.selectionActive) view_.dropSelection();
        break;
    default: break;
    }
}

// Merges the stroke's records into one step and undoes it silently, so that
// it cannot be redone. Records that are no longer the newest stay: undoing
// the newest step would take another one back.
void CanvasView::cancelStroke() {
    EditorState& s = editorState;
    spray::stopTimer(tools_);
    gesture_.end();
    const bool whole = s.closeStroke();
    if (holdsCapture()) kit::releaseCapture();
    if (whole) kit::postMessage(hwnd(), res::CMD_UNDO, 1);
}

// Afterwards nothing is under way: the tool state's flags say so, written
// here and by the gestures themselves, by no one else.
void CanvasView::settle(SettleReason why) {
    EditorState& s = editorState;
    if (why == SETTLE_DESTROY) {
        spray::stopTimer(tools_);
        closeTextEntry();
        return;
    }
    eraseFeedback();
    gesture_.finish();
    tools_.restorePreview();
    if (why == SETTLE_IMAGE_REPLACED) {
        putDownFloating();
    } else if (why == SETTLE_SAVE && s.selectionActive) {
        if (textToolCurrent()) endTextTool(false);
        else dropSelection();
    }
    s.toolStage = 0;
    s.feedbackShown = 0;
    s.markingInProgress = false;
    if (why == SETTLE_TOOL_SWITCH) kit::updateWindow(hwnd());
}

kit::LResult CanvasView::onCancel(kit::WParam, kit::LParam, bool&) {
    gesture_.cancel();
    return 0;
}

kit::LResult CanvasView::onSettle(kit::WParam w, kit::LParam, bool&) {
    if (w <= SETTLE_DESTROY) settle(SettleReason(w));
    return 0;
}
