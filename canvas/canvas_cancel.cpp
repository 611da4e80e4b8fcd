// The cancel of the gesture in progress (UM_CANCEL, the Esc key), by tool.

#include "canvas/canvas_view.h"
#include "canvas/text_entry_dialog.h"
#include "canvas/tool_values.h"
#include "image/messages.h"
#include "resources/commands.h"

kit::LResult CanvasView::onCancel(kit::WParam, kit::LParam, bool&) {
    EditorState& s = editorState;
    // The text box dragged as a selection has no record to undo.
    if (s.currentTool != ToolText && textToolCurrent()) {
        cancelTextDrag();
        return 0;
    }
    switch (s.currentTool) {
    case ToolSpray:
        killSprayTimer();
        kit::releaseCapture();
        cancelStroke();
        break;
    case ToolPencil:
    case ToolEraser:
    case ToolBrush:
        cancelStroke();
        break;
    case ToolLine:
    case ToolCurve:
    case ToolRectangle:
    case ToolEllipse: cancelShapeTool(); break;
    case ToolText:
        kit::postMessage(hwnd(), UM_END_TEXT, END_TEXT_CLOSED);
        break;
    case ToolSelectRect:
    case ToolSelectFree:
    case ToolMoveSelection:
    case ToolStretchSelection: cancelSelectionGesture(); break;
    default:
        break;
    }
    return 0;
}

// Merges the stroke's records into one step and undoes it silently, so that
// it cannot be redone. Records that are no longer the newest stay: undoing
// the newest step would take another one back.
void CanvasView::cancelStroke() {
    EditorState& s = editorState;
    if (s.strokeUndoCount == 0) return;
    const bool whole = s.closeStroke();
    kit::releaseCapture();
    if (whole) kit::postMessage(hwnd(), res::CMD_UNDO, 1);
}
