// MainFrame's document commands: New, Open, Save, Save As, the question
// about unsaved changes, the window title, files dropped on the window, the
// choice of a picture when an icon file holds several, and the icon export.
//
// No command loses changes: when the user asks to save them first and the
// save does not happen (the name dialog is cancelled, the file cannot be
// written), New, Open, a drop and closing stop where they are.

#include <cstdio>
#include <algorithm>
#include <filesystem>

#include "app/icon_entry_dialog.h"
#include "app/main_frame.h"
#include "app/startup.h"
#include "canvas/tool_values.h"
#include "image/atomic_file.h"
#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/mask_color.h"
#include "image/messages.h"
#include "image/replace_image.h"
#include "platform/kit/core/file_drop.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/modal.h"
#include "resources/strings.h"

namespace {

// The file-type filters of Open and Save As, the first chosen at opening.
// The patterns are matched in any case of their letters.
std::vector<kit::FileFilter> documentFilters() {
    return {{res::loadString(res::IDS_FILTER_ALL), "*"},
            {res::loadString(res::IDS_FILTER_BITMAP), "*.bmp"},
            {res::loadString(res::IDS_FILTER_PNG), "*.png"},
            {res::loadString(res::IDS_FILTER_ICO), "*.ico"}};
}

kit::FileDialogRequest fileRequest(kit::Hwnd owner, bool filtered, const std::string& path) {
    kit::FileDialogRequest r;
    r.owner = owner;
    if (filtered) r.filters = documentFilters();
    r.initialPath = path;
    r.defaultExtension = res::loadString(res::IDS_DEFAULT_EXTENSION);
    return r;
}

// A chosen name without an extension gets one (".bmp" for documents);
// "pic.ico" stays as it is.
std::string withDefaultExtension(const std::string& path, int extension = res::IDS_DEFAULT_EXTENSION) {
    if (std::filesystem::path(path).filename().has_extension()) return path;
    return path + res::loadString(extension);
}

// The pictures an icon export writes: the image, or in library mode each
// pictogram in reading order.
std::vector<gdi::BitmapPtr> iconPictures(bool libraryMode) {
    const EditorState& s = editorState;
    std::vector<gdi::BitmapPtr> pictures;
    if (!libraryMode) {
        pictures.push_back(editImage.copyRect(0, 0, s.imageWidth, s.imageHeight));
        return pictures;
    }
    for (int y = 0; y + s.libraryCellHeight <= s.imageHeight; y += s.libraryCellHeight)
        for (int x = 0; x + s.libraryCellWidth <= s.imageWidth; x += s.libraryCellWidth)
            pictures.push_back(editImage.copyRect(x, y, s.libraryCellWidth, s.libraryCellHeight));
    return pictures;
}

}  // namespace

void MainFrame::registerDocumentMessages() { onMessage(kit::WM_DROPFILES, &MainFrame::onDropFiles); }

// "Ралмина - pic.bmp", with " (маска: 7)" after it while the image has a
// mask colour and " *" while there are unsaved changes.
void MainFrame::showDocumentTitle() {
    const std::string name = untitled ? res::loadString(res::IDS_UNTITLED)
                                      : std::filesystem::path(filePath).filename().string();
    const std::optional<int> mask = maskEntry(editImage);
    const std::string title = frameTitle(name) + (mask ? res::formatString(res::IDS_TITLE_MASK, {*mask}) : "") +
                              (editorState.modified ? " *" : "");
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
    editImage.file = {};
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
// mode on; a width of whole cells alone leaves it as it was. An icon of
// several pictures asks which one first; Cancel there changes nothing.
bool MainFrame::openPath(const std::string& path) {
    EditorState& s = editorState;
    const std::optional<int> entry = chooseIconEntry(path);
    if (!entry) return false;
    // A floating selection or text box belongs to the image it was made on:
    // it goes down there, not into the file's pixels once they are loaded.
    putDownFloatingPixels();
    std::string reason;
    if (!replaceImage([&](EditImage& image) { return image.loadFromFile(path, &reason, *entry); })) {
        // The message box keeps the program's own words; the reason is for
        // whoever reads standard error.
        std::fprintf(stderr, "ralmina: %s: %s\n", path.c_str(), reason.c_str());
        kit::showMessage(hwnd(), res::IDS_CANNOT_READ, res::IDS_ERROR, kit::MB_OK | kit::MB_ICONINFORMATION);
        return false;
    }
    if (!reason.empty()) std::fprintf(stderr, "ralmina: %s: warning: %s\n", path.c_str(), reason.c_str());
    checkWidthFitsCells();
    checkHeightFitsCells();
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
// the title always names the file Save writes to. The name's extension
// chooses the format (PNG, ICO, else BMP); a new icon file holds the image
// alone, whatever file it replaces.
MainFrame::SaveResult MainFrame::writeDocumentAs(const std::string& path) {
    const std::string previousPath = filePath;
    const bool previouslyUntitled = untitled;
    const DocumentFile previousFile = editImage.file;
    filePath = path;
    untitled = false;
    editImage.file.format = formatForName(path);
    editImage.file.icoEntry.reset();
    const SaveResult result = writeDocument();
    if (result != SaveResult::Saved) {
        filePath = previousPath;
        untitled = previouslyUntitled;
        editImage.file = previousFile;
    }
    return result;
}

MainFrame::SaveResult MainFrame::writeDocument() {
    putDownFloatingPixels();
    std::string reason;
    if (!editImage.saveToFile(filePath, &reason)) {
        std::fprintf(stderr, "ralmina: %s: %s\n", filePath.c_str(), reason.c_str());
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
    kit::sendMessage(editorState.canvasWindow, UM_SETTLE, SETTLE_SAVE);
}

// The first dropped file opens as Open would, after the unsaved-changes question.
kit::LResult MainFrame::onDropFiles(kit::WParam drop, kit::LParam, bool&) {
    const std::vector<std::string> paths = kit::takeDroppedFiles(drop);
    if (!paths.empty() && mayDiscardChanges()) openPath(paths.front());
    return 0;
}

std::optional<int> MainFrame::chooseIconEntry(const std::string& path) {
    std::vector<IcoEntry> entries;
    std::string reason;
    if (formatOfFile(path) != ImageFormat::Ico || !readIcoFileEntries(path, entries, reason) || entries.size() < 2)
        return 0;  // a broken icon is refused, with its reason, by the read
    IconEntryDialog chooser(std::move(entries));
    if (chooser.doModal(hwnd()) != kit::IDOK) return std::nullopt;
    return chooser.chosen();
}

// The document itself is left as it is: its name, format and modified state.
void MainFrame::exportIcon() {
    putDownFloatingPixels();
    kit::FileDialogRequest r = fileRequest(hwnd(), false, std::filesystem::path(filePath).replace_extension().string());
    r.filters = {{res::loadString(res::IDS_FILTER_ICO), "*.ico"}};
    r.defaultExtension = res::loadString(res::IDS_ICON_EXTENSION);
    const auto chosen = kit::modal().saveFile(r);
    if (!chosen) return;
    const std::string path = withDefaultExtension(*chosen, res::IDS_ICON_EXTENSION);
    const std::vector<gdi::BitmapPtr> pictures = iconPictures(libraryModeOn());
    std::vector<IconImage> icons;
    for (const gdi::BitmapPtr& p : pictures) icons.push_back({p.get(), editImage.file.layout.maskIndex});
    std::string reason = "the image cannot be copied";
    const bool made = std::all_of(pictures.begin(), pictures.end(), [](const auto& p) { return p != nullptr; });
    const std::vector<std::uint8_t> bytes = made ? encodeIco(icons, reason) : std::vector<std::uint8_t>{};
    if (bytes.empty() || !replaceFile(path, bytes, reason)) {
        std::fprintf(stderr, "ralmina: %s: %s\n", path.c_str(), reason.c_str());
        kit::showMessage(hwnd(), res::IDS_CANNOT_WRITE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
    }
}
