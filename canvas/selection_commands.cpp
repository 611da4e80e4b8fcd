// The canvas's selection commands and messages: putting the selection down
// (a tool switch, another window's put-down), Select All and a change of the
// background mode. The selection's pixels are the Selection's
// (selection.h); its marking and drags are in selection_marking.cpp and
// selection_drag.cpp.

#include "canvas/canvas_view.h"
#include "image/messages.h"
#include "resources/commands.h"

// The text tool's box is committed, so that a tool switch keeps its text.
// A tool switch may come in the middle of marking a new selection or box:
// the marking is given up. A marking or a selection still under way when
// Select All comes (a press between the choice of the tool and the
// command) ends first, as for a new marking.
void CanvasView::addSelectionMessages() {
    onMessage(UM_COMMIT_SELECTION, [this](kit::WParam, kit::LParam, bool&) {
        settle(SETTLE_COMMAND);
        putDownFloating();
        return kit::LResult(0);
    });
    onMessage(UM_SELECTION_STYLE_CHANGED, [this](kit::WParam, kit::LParam, bool&) {
        eraseIdleFeedback();
        selection_.restyle();
        return kit::LResult(0);
    });
    onMessage(res::CMD_SELECT_ALL, [this](kit::WParam, kit::LParam, bool&) {
        EditorState& s = editorState;
        settle(SETTLE_COMMAND);
        dropSelection();
        const Extent e = s.editSize();
        s.previewRect = {};
        s.toolStage = 0;
        selection_.begin({0, 0, e.cx, e.cy});
        refreshSelectionArea(s.selectionRect);
        return kit::LResult(0);
    });
}

// A move or stretch under way ends first, so that the stamp goes where the
// pixels show.
void CanvasView::dropSelection() {
    eraseIdleFeedback();
    if (!editorState.selectionActive) return;
    endSelectionDrag();
    selection_.putDown();
}

void CanvasView::putDownFloating() {
    if (textToolCurrent()) commitText();
    else dropSelection();
}

// The cross-hair of a tool at rest (no shape or marking under way).
void CanvasView::eraseIdleFeedback() {
    const EditorState& s = editorState;
    if (s.feedbackShown && s.toolStage == 0) eraseFeedback();
}
