// MainFrame's idle update of command states and its status panes.

#include "app/main_frame.h"
#include "canvas/tool_values.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/clipboard.h"
#include "resources/commands.h"
#include "resources/strings.h"

namespace {

// The zoom pane's factor: the pixel pitch of the zoom index.
int zoomFactor(int zoomIndex) {
    if (zoomIndex <= 0 || zoomIndex >= int(ZOOM_TABLE.size())) return 1;
    return ZOOM_TABLE[std::size_t(zoomIndex)] + 2;
}

std::string pair(const char* xName, unsigned x, const char* yName, unsigned y) {
    return xName + std::to_string(x) + " " + yName + std::to_string(y);
}

}  // namespace

// The title's "*" and the image pane follow whatever changed the document
// in the burst of messages before.
bool MainFrame::updateUiState() {
    if (!kit::isWindow(hwnd())) return false;
    refreshCommandStates();
    uiTable_.apply(kit::UI_TOOLBAR, toolBar_->actions());
    showDocumentTitle();
    showImagePane();
    showCellPane();
    return false;
}

// "Ячейка 5/24 (1, 4)": the open pictogram's number in reading order, the
// count, its column and row, all counted from 1.
void MainFrame::showCellPane() {
    statusBar_->showPane(res::IDS_PANE_CELL, libraryModeOn_);
    if (!libraryModeOn_) return;
    const long long columns = library::cellCount(library::Axis::Columns);
    const long long rows = library::cellCount(library::Axis::Rows);
    const gdi::Point open = library::openCell();
    statusBar_->setPaneText(res::IDS_PANE_CELL,
                            res::formatString(res::IDS_CELL_AT, {open.y * columns + open.x + 1, columns * rows,
                                                                 open.x + 1LL, open.y + 1LL}));
}

// "128 × 15, 4 бит".
void MainFrame::showImagePane() {
    const EditorState& s = editorState;
    statusBar_->setPaneText(res::IDS_PANE_IMAGE, std::to_string(s.imageWidth) + " × " +
                                                     std::to_string(s.imageHeight) +
                                                     res::formatString(res::IDS_IMAGE_DEPTH, {s.bitsPerPixel}));
}

// The clipboard service keeps its answer until the clipboard changes, so an
// owner that does not answer holds the idle update up once at most.
void MainFrame::refreshCommandStates() {
    const EditorState& s = editorState;
    const bool selecting =
        (s.currentTool == ToolSelectRect || s.currentTool == ToolSelectFree) && s.selectionActive;
    uiTable_.enable(res::CMD_CUT, selecting);
    uiTable_.enable(res::CMD_COPY, selecting);
    uiTable_.enable(res::CMD_PASTE, kit::clipboard().holdsPicture());
    uiTable_.enable(res::CMD_DESELECT, s.currentTool == ToolSelectRect ||
                                           (s.currentTool == ToolSelectFree && s.selectionActive));
    // A pictogram width of 0 makes no cells: library mode stays off then.
    uiTable_.enable(res::CMD_LIBRARY_MODE,
                    s.libraryCellWidth > 0 && s.imageWidth % s.libraryCellWidth == 0);
    uiTable_.enable(res::CMD_SAVE, s.modified);
    uiTable_.enable(res::CMD_UNDO, !s.undoList.empty());
    uiTable_.enable(res::CMD_REDO, !s.redoList.empty());
    // Only an image with a colour table has one to make standard, or an
    // entry of it to make the mask.
    uiTable_.enable(res::CMD_STANDARD_PALETTE, s.bitsPerPixel <= 8);
    uiTable_.enable(res::CMD_MASK_COLOR, s.bitsPerPixel <= 8);
    uiTable_.setCheck(res::CMD_SHOW_MASK, s.maskShown);
    uiTable_.setCheck(res::CMD_PROTECT_MASK, s.maskProtected);
}

// wParam: pointer x + 65536 * y, or STATUS_NONE to keep the pane;
// lParam: size cx + 65536 * cy, or STATUS_NONE to clear the pane.
kit::LResult MainFrame::onUpdateStatus(kit::WParam wParam, kit::LParam lParam, bool&) {
    if (wParam != STATUS_NONE) {
        statusBar_->setPaneText(res::IDS_PANE_POSITION,
                                pair("X:", kit::loWord(wParam), "Y:", kit::hiWord(wParam)));
    }
    statusBar_->setPaneText(res::IDS_PANE_SIZE,
                            lParam == STATUS_NONE
                                ? std::string()
                                : pair("CX:", kit::loWord(lParam), "CY:", kit::hiWord(lParam)));
    statusBar_->setPaneText(res::IDS_PANE_ZOOM,
                            std::to_string(zoomFactor(editorState.zoomIndex)) + ":1");
    return 0;
}

// wParam: the string, lParam: the values of its "%i"s, 16 bits each, the
// first lowest (UM_STEP_HINT).
kit::LResult MainFrame::onStepHint(kit::WParam wParam, kit::LParam lParam, bool&) {
    const auto value = [lParam](int k) { return static_cast<long long>((lParam >> (16 * k)) & 0xFFFF); };
    statusBar_->setPaneText(kit::DEFAULT_PANE,
                            res::formatString(int(wParam), {value(0), value(1), value(2), value(3)}));
    return 0;
}

// The hint pane back to its idle text: a menu's hints or Undo and Redo
// take the place of a command's hint.
void MainFrame::clearHint() {
    statusBar_->setPaneText(kit::DEFAULT_PANE, res::loadString(res::IDS_IDLE_TEXT));
}
