// MainFrame's command routing and the messages other windows send it.

#include <utility>

#include "app/main_frame.h"
#include "panels/library_panel.h"
#include "platform/kit/core/message_box.h"
#include "canvas/tool_values.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/modal.h"
#include "resources/commands.h"
#include "resources/strings.h"

namespace {

// Edit commands posted on to the canvas under their own numbers (191 is
// the canvas's cancel message).
constexpr int CANVAS_COMMANDS[] = {res::CMD_UNDO,  res::CMD_REDO,   res::CMD_CUT,
                                   res::CMD_COPY,  res::CMD_PASTE,  res::CMD_CANCEL,
                                   res::CMD_ERASE_SELECTION, res::CMD_ZOOM_IN, res::CMD_ZOOM_OUT};

}  // namespace

void MainFrame::registerCommands() {
    struct FrameCommand {
        int command;
        void (MainFrame::*handler)();
    };
    static constexpr FrameCommand FRAME_COMMANDS[] = {
        {res::CMD_NEW, &MainFrame::newDocument},
        {res::CMD_OPEN, &MainFrame::openDocument},
        {res::CMD_SAVE, &MainFrame::saveDocument},
        {res::CMD_SAVE_AS, &MainFrame::saveDocumentAs},
        {res::CMD_EXPORT_ICON, &MainFrame::exportIcon},
        {res::CMD_EXIT, &MainFrame::exit},
        {res::CMD_SELECT_ALL, &MainFrame::selectAll},
        {res::CMD_DESELECT, &MainFrame::deselect},
        {res::CMD_LIBRARY_MODE, &MainFrame::toggleLibraryMode},
        {res::CMD_IMAGE_PARAMETERS, &MainFrame::showImageParameters},
        {res::CMD_LIBRARY_PARAMETERS, &MainFrame::showLibraryParameters},
        {res::CMD_GRID, &MainFrame::showGridDialog},
        {res::CMD_ABOUT, &MainFrame::showAbout},
        {res::CMD_SWAP_COLORS, &MainFrame::swapColors},
        {res::CMD_STANDARD_PALETTE, &MainFrame::useStandardPalette},
        {res::CMD_PALETTE_WINDOW, &MainFrame::showPaletteWindow},
        {res::CMD_MASK_COLOR, &MainFrame::chooseMaskColor},
        {res::CMD_SHOW_MASK, &MainFrame::toggleMaskShown},
        {res::CMD_PROTECT_MASK, &MainFrame::toggleMaskProtected},
    };
    for (const FrameCommand& c : FRAME_COMMANDS) {
        onCommand(c.command, [this, h = c.handler](kit::WParam, kit::LParam, bool&) {
            (this->*h)();
            return kit::LResult(0);
        });
    }
    // The tool palette maps its own commands onto its tools.
    for (int command = ToolPalette::FIRST_COMMAND; command <= ToolPalette::LAST_COMMAND; ++command) {
        onCommand(command, [this](kit::WParam wParam, kit::LParam lParam, bool&) {
            return kit::sendMessage(client_.sidePanel().toolPalette().hwnd(), kit::WM_COMMAND, wParam, lParam);
        });
    }
    static constexpr std::pair<int, library::Step> CELL_STEPS[] = {
        {res::CMD_CELL_NEXT, library::Step::Next},
        {res::CMD_CELL_PREVIOUS, library::Step::Previous},
        {res::CMD_CELL_DOWN, library::Step::Down},
        {res::CMD_CELL_UP, library::Step::Up},
    };
    for (auto [command, step] : CELL_STEPS) {
        onCommand(command, [this, step](kit::WParam, kit::LParam, bool&) {
            stepOpenCell(step);
            return kit::LResult(0);
        });
    }
    for (int command : CANVAS_COMMANDS) {
        onCommand(command, [this, command](kit::WParam, kit::LParam, bool&) {
            forwardToCanvas(command);
            return kit::LResult(0);
        });
    }
}

// X, a tool key: not while the text tool is in use, whose box takes the typing.
void MainFrame::swapColors() {
    if (editorState.currentTool == ToolText) return;
    forwardColorPick(UM_PICK_LEFT_COLOR, 0, kit::LParam(editorState.rightColor));
    forwardColorPick(UM_PICK_RIGHT_COLOR, 0, kit::LParam(editorState.leftColor));
}

// Undo and Redo take away the hint of the command they undo or redo.
void MainFrame::forwardToCanvas(int command) {
    if (command == res::CMD_UNDO || command == res::CMD_REDO) clearHint();
    kit::postMessage(editorState.canvasWindow, std::uint32_t(command));
}

void MainFrame::selectAll() {
    selectTool(PALETTE_SELECT_RECT);
    forwardToCanvas(res::CMD_SELECT_ALL);
}

void MainFrame::deselect() {
    kit::sendMessage(editorState.canvasWindow, UM_COMMIT_SELECTION);
    redrawSplitter();
}

// A floating selection goes down in the layout it was made in. An image
// whose height leaves rows outside every cell stays in the normal layout,
// where every pixel can be reached.
void MainFrame::toggleLibraryMode() {
    putDownFloatingPixels();
    resetEditing();
    if (!libraryModeOn_ && !wholeCells(editorState.imageHeight, editorState.libraryCellHeight)) {
        showHeightNotice();
        return;
    }
    setLibraryMode(!libraryModeOn_);
}

// Only the library layout has cells to step through.
void MainFrame::stepOpenCell(library::Step step) {
    if (LibraryPanel* library = libraryModeOn_ ? client_.splitter().libraryPanel() : nullptr)
        library->grid().stepOpenCell(step);
}

void MainFrame::exit() { kit::postMessage(hwnd(), kit::WM_CLOSE); }

void MainFrame::setLibraryMode(bool on) {
    libraryModeOn_ = on;
    client_.splitter().switchLayout(on ? EditorSplitter::LIBRARY_LAYOUT : EditorSplitter::NORMAL_LAYOUT);
    uiTable_.setCheck(res::CMD_LIBRARY_MODE, on);
}

void MainFrame::resetEditing() {
    selectTool(PALETTE_NO_TOOL);
    EditorState& s = editorState;
    s.currentTool = ToolNone;
    s.editOriginX = s.editOriginY = 0;
    s.undoList.clear();
    s.redoList.clear();
    s.currentCursor = kit::IDC_ARROW;
    s.selectionRect = {};
    kit::invalidateRect(hwnd(), std::nullopt, true);
}

// Colour picks go on, unchanged, to the colour palette.
void MainFrame::forwardColorPick(std::uint32_t message, kit::WParam wParam, kit::LParam lParam) {
    kit::postMessage(client_.sidePanel().colorPalette().hwnd(), message, wParam, lParam);
}

kit::LResult MainFrame::onFrameRefresh(kit::WParam wParam, kit::LParam lParam, bool&) {
    switch (lParam) {
    case REFRESH_CANVAS:
        client_.splitter().canvas().recalcScrollSizes(wParam != 0);
        redrawSplitter();
        break;
    case REFRESH_SIDE_PANELS:
        kit::invalidateRect(client_.sidePanel().colorPalette().hwnd(), std::nullopt, true);
        kit::invalidateRect(client_.sidePanel().toolPalette().optionsPanel().hwnd(), std::nullopt, true);
        break;
    case REFRESH_SAVED_TOOL:
        reselectSavedTool();
        break;
    default:
        break;
    }
    return 0;
}

void MainFrame::selectTool(int paletteIndex) { client_.sidePanel().toolPalette().selectTool(paletteIndex); }
void MainFrame::reselectSavedTool() { client_.sidePanel().toolPalette().reselectSavedTool(); }

// A modified image: Yes saves it as Save does (to its file, or under a
// name asked for when it has none), No closes, Cancel keeps the window. When
// Yes does not end in a saved image (the dialog was cancelled or the file
// could not be written) the window stays open, so the changes are not lost.
void MainFrame::closePrompt() {
    if (editorState.modified) {
        const int answer = kit::showMessage(hwnd(), res::IDS_IMAGE_MODIFIED, res::IDS_ATTENTION,
                                       kit::MB_YESNOCANCEL | kit::MB_ICONQUESTION);
        if (answer == kit::IDCANCEL) return;
        if (answer == kit::IDYES && saveCurrent() != SaveResult::Saved) return;
    }
    destroy();
}
