// MainFrame's settings commands: the dialogs of settings_dialogs.h filled
// from EditorState, and what their OK applies.

#include <algorithm>

#include "app/main_frame.h"
#include "app/settings_dialogs.h"
#include "image/editor_state.h"
#include "image/image_step.h"
#include "image/replace_image.h"
#include "image/step_hint.h"
#include "platform/kit/core/message_box.h"
#include "resources/strings.h"

namespace {

void showCannotCreate(kit::Hwnd owner) {
    kit::showMessage(owner, res::IDS_CANNOT_CREATE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
}

}  // namespace

void MainFrame::showImageParameters() { runImageParameters(true); }

// From the menu the pixels are kept, and values confirmed as shown change
// nothing; in library editing only the depth can be changed. From New the
// image becomes a white one of the entered size and depth.
bool MainFrame::runImageParameters(bool fromMenu) {
    EditorState& s = editorState;
    const ImageParameters before{s.imageWidth, s.imageHeight, s.bitsPerPixel};
    ImageParametersDialog dialog(before, fromMenu && s.libraryEditing == 1);
    if (dialog.doModal(hwnd()) != kit::IDOK) return false;
    const ImageParameters v = dialog.values();
    if (fromMenu && v.width == before.width && v.height == before.height && v.depth == before.depth) {
        return false;
    }
    // Before the image changes: a floating selection goes down into the
    // pixels it was made on (New discards them with it). From the menu the
    // change is one step of the history; New starts a history of its own.
    putDownFloatingPixels();
    const bool made = fromMenu ? recreateImageAsStep(v.width, v.height, v.depth, true, false)
                               : recreateImage(v.width, v.height, v.depth, false, false);
    if (!made) {
        showCannotCreate(hwnd());
        return false;
    }
    checkWidthFitsCells();
    checkHeightFitsCells();
    rebuildEditArea();
    if (fromMenu) {
        postImageParametersHint(before.width, before.height, before.depth);
    } else {
        s.undoList.clear();
        s.redoList.clear();
    }
    s.modified = true;
    return true;
}

void MainFrame::checkWidthFitsCells() {
    const EditorState& s = editorState;
    if (wholeCells(s.imageWidth, s.libraryCellWidth)) return;
    kit::showMessage(hwnd(), res::formatString(res::IDS_WIDTH_NOT_MULTIPLE, {s.libraryCellWidth}),
                     res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONINFORMATION);
    setLibraryMode(false);
}

void MainFrame::checkHeightFitsCells() {
    const EditorState& s = editorState;
    if (!libraryModeOn_ || wholeCells(s.imageHeight, s.libraryCellHeight)) return;
    showHeightNotice();
    setLibraryMode(false);
}

void MainFrame::showHeightNotice() {
    kit::showMessage(hwnd(), res::formatString(res::IDS_HEIGHT_NOT_MULTIPLE, {editorState.libraryCellHeight}),
                     res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONINFORMATION);
}

// The grid is a view setting: the document is not modified.
void MainFrame::showGridDialog() {
    EditorState& s = editorState;
    GridDialog dialog({s.gridByPixels, s.gridByImages, s.imageGridWidth, s.imageGridHeight});
    if (dialog.doModal(hwnd()) != kit::IDOK) return;
    const GridParameters& v = dialog.values();
    s.gridByPixels = v.byPixels;
    s.gridByImages = v.byImages;
    s.imageGridWidth = v.width;
    s.imageGridHeight = v.height;
    kit::redrawWindow(s.canvasWindow);
}

// The image becomes columns × rows cells of the new size, its pixels kept at
// the top-left; library mode stays as it is.
void MainFrame::showLibraryParameters() {
    EditorState& s = editorState;
    const int cellWidth = std::max(1, s.libraryCellWidth), cellHeight = std::max(1, s.libraryCellHeight);
    LibraryParametersDialog dialog({s.imageWidth / cellWidth, s.imageHeight / cellHeight, cellWidth, cellHeight},
                                   s.bitsPerPixel, library::dividingCellSizes(s.imageWidth, s.imageHeight));
    if (dialog.doModal(hwnd()) != kit::IDOK) return;
    if (!dialog.changed()) {
        checkHeightFitsCells();
        return;
    }
    const LibraryParameters& v = dialog.values();
    putDownFloatingPixels();
    if (!recreateImageAsStep(v.columns * v.cellWidth, v.rows * v.cellHeight, s.bitsPerPixel, true, false)) {
        showCannotCreate(hwnd());
        return;
    }
    s.libraryCellWidth = v.cellWidth;
    s.libraryCellHeight = v.cellHeight;
    s.modified = true;
    rebuildEditArea();
}

void MainFrame::showAbout() {
    kit::Dialog about(res::IDD_ABOUT);
    about.doModal(hwnd());
}
