// MainFrame's document commands: New, Open, Save, Save As, the question
// about unsaved changes, the window title, and files dropped on the window.
//
// No command loses changes: when the user asks to save them first and the
// save does not happen (the name dialog is cancelled, the file cannot be
// written), New, Open, a drop and closing stop where they are.

#include <cstdio>
#include <filesystem>

#include "app/main_frame.h"
#include "app/startup.h"
#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "image/replace_image.h"
#include "platform/kit/core/file_drop.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/modal.h"
#include "resources/strings.h"

namespace {

// The file-type filters of Open and Save As, the first chosen at opening.
// The bitmap pattern is matched in any case of its letters.
std::vector<kit::FileFilter> documentFilters() {
    return {{res::loadString(res::IDS_FILTER_ALL), "*"},
            {res::loadString(res::IDS_FILTER_BITMAP), "*.bmp"}};
}

kit::FileDialogRequest fileRequest(kit::Hwnd owner, bool filtered, const std::string& path) {
    kit::FileDialogRequest r;
    r.owner = owner;
    if (filtered) r.filters = documentFilters();
    r.initialPath = path;
    r.defaultExtension = res::loadString(res::IDS_DEFAULT_EXTENSION);
    return r;
}

// A chosen name without an extension gets ".bmp"; "pic.ico" stays as it is.
std::string withDefaultExtension(const std::string& path) {
    if (std::filesystem::path(path).filename().has_extension()) return path;
    return path + res::loadString(res::IDS_DEFAULT_EXTENSION);
}

}  // namespace

void MainFrame::registerDocumentMessages() { onMessage(kit::WM_DROPFILES, &MainFrame::onDropFiles); }

// "Ралмина - pic.bmp", with " *" after it while there are unsaved changes.
void MainFrame::showDocumentTitle() {
    const std::string name = untitled ? res::loadString(res::IDS_UNTITLED)
                                      : std::filesystem::path(filePath).filename().string();
    const std::string title = frameTitle(name) + (editorState.modified ? " *" : "");
    if (kit::windowText(hwnd()) != title) kit::setWindowText(hwnd(), title);
}

bool MainFrame::mayDiscardChanges() {
    if (!editorState.modified) return true;
    const int answer = kit::showMessage(hwnd(), res::IDS_IMAGE_MODIFIED, res::IDS_ATTENTION,
                                        kit::MB_YESNOCANCEL | kit::MB_ICONQUESTION);
    if (answer == kit::IDCANCEL) return false;
    return answer == kit::IDNO || saveCurrent() == SaveResult::Saved;
}

// Cancel in the image-parameters dialog leaves the document as it was.
void MainFrame::newDocument() {
    if (!mayDiscardChanges() || !runImageParameters(false)) return;
    untitled = true;
    filePath.clear();
    showDocumentTitle();
    resetEditing();
}

void MainFrame::openDocument() {
    if (!mayDiscardChanges()) return;
    const auto path = kit::modal().openFile(fileRequest(hwnd(), true, dialogStart()));
    if (path) openPath(*path);
}

// A whole image in the file and a height of whole cells too switch library
// mode on; a width of whole cells alone leaves it as it was.
bool MainFrame::openPath(const std::string& path) {
    EditorState& s = editorState;
    // A floating selection or text box belongs to the image it was made on:
    // it goes down there, not into the file's pixels once they are loaded.
    putDownFloatingPixels();
    std::string reason;
    if (!replaceImage([&](EditImage& image) { return image.loadFromFile(path, &reason); })) {
        // The message box keeps the program's own words; the reason is for
        // whoever reads standard error.
        std::fprintf(stderr, "ralmina: %s: %s\n", path.c_str(), reason.c_str());
        kit::showMessage(hwnd(), res::IDS_CANNOT_READ, res::IDS_ERROR, kit::MB_OK | kit::MB_ICONINFORMATION);
        return false;
    }
    checkWidthFitsCells();
    untitled = false;
    s.modified = false;
    filePath = path;
    showDocumentTitle();
    rememberFile(path);
    if (wholeCells(s.imageWidth, s.libraryCellWidth) && wholeCells(s.imageHeight, s.libraryCellHeight)) {
        setLibraryMode(true);
    }
    resetEditing();
    rebuildEditArea();
    redrawSplitter();
    return true;
}

void MainFrame::saveDocument() { saveCurrent(); }
void MainFrame::saveDocumentAs() { saveUnderNewName(); }

MainFrame::SaveResult MainFrame::saveCurrent() {
    if (!untitled) return writeDocument();
    const auto path = kit::modal().saveFile(fileRequest(hwnd(), false, dialogStart()));
    if (!path) return SaveResult::Cancelled;
    return writeDocumentAs(withDefaultExtension(*path));
}

MainFrame::SaveResult MainFrame::saveUnderNewName() {
    const auto path = kit::modal().saveFile(fileRequest(hwnd(), true, dialogStart()));
    if (!path) return SaveResult::Cancelled;
    return writeDocumentAs(withDefaultExtension(*path));
}

// The document takes the new name only once the file is written, so that
// the title always names the file Save writes to.
MainFrame::SaveResult MainFrame::writeDocumentAs(const std::string& path) {
    const std::string previousPath = filePath;
    const bool previouslyUntitled = untitled;
    filePath = path;
    untitled = false;
    const SaveResult result = writeDocument();
    if (result != SaveResult::Saved) {
        filePath = previousPath;
        untitled = previouslyUntitled;
    }
    return result;
}

MainFrame::SaveResult MainFrame::writeDocument() {
    putDownFloatingPixels();
    if (!editImage.saveToFile(filePath)) {
        kit::showMessage(hwnd(), res::IDS_CANNOT_WRITE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
        return SaveResult::Failed;
    }
    editorState.modified = false;
    showDocumentTitle();
    rememberFile(filePath);
    editorState.undoList.clear();
    editorState.redoList.clear();
    return SaveResult::Saved;
}

// A moved or pasted selection has its source already cut out of the image,
// and a text box is not in it yet: both go down before the file is written.
void MainFrame::putDownFloatingPixels() {
    if (!editorState.selectionActive) return;
    if (editorState.currentTool == ToolText) kit::sendMessage(editorState.canvasWindow, UM_END_TEXT);
    else deselect();
}

// The first dropped file opens as Open would, after the unsaved-changes question.
kit::LResult MainFrame::onDropFiles(kit::WParam drop, kit::LParam, bool&) {
    const std::vector<std::string> paths = kit::takeDroppedFiles(drop);
    if (!paths.empty() && mayDiscardChanges()) openPath(paths.front());
    return 0;
}
