/*
 * Keeps the canvas in one pane, swaps a preview or a library panel into the other, and cuts the
 * bitmap the canvas edits out of editImage. A layout switch and the opening of a pictogram follow
 * the same order: the canvas settles, the old edit bitmap leaves editDC, the edit origin is set,
 * and a fresh copy goes in before the canvas recomputes its scroll sizes. The results, window
 * handles included, are shared through editorState.
 */
#include "panels/editor_splitter.h"

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"

EditorSplitter::EditorSplitter() {
    onMessage(kit::WM_CREATE, &EditorSplitter::onCreate);
    onMessage(UM_SELECT_CELL, &EditorSplitter::onSelectCell);
    onMessage(UM_IMAGE_SIZE_CHANGED, &EditorSplitter::onImageSizeChanged);
}

// The windows go while every member that handles their messages still exists.
EditorSplitter::~EditorSplitter() { destroy(); }

kit::Hwnd EditorSplitter::create(kit::Hwnd parent, const kit::Rect& rect) {
    return Splitter::create(kit::childWindowParams(parent, rect, kit::WS_STATICEDGE, "EditorSplitter",
                                              kit::COLOR_BTNFACE));
}

kit::LResult EditorSplitter::onCreate(kit::WParam, kit::LParam, bool& handled) {
    const kit::Rect client = kit::clientRect(hwnd());
    canvas_.create(hwnd(), client);
    kit::showWindow(canvas_.hwnd(), true);
    handled = false;  // the splitter's own set-up of the bar
    return 0;
}

kit::LResult EditorSplitter::onSelectCell(kit::WParam, kit::LParam l, bool&) {
    // The column is in the low word and the row in the high word, as LibraryGridView::openCell
    // packs them.
    selectCell(kit::loWord(l), kit::hiWord(l));
    return 0;
}

kit::LResult EditorSplitter::onImageSizeChanged(kit::WParam, kit::LParam, bool&) {
    reloadEditArea();
    return 0;
}

void EditorSplitter::switchLayout(int layout) {
    layout_ = layout;
    // Settling comes first, while the old edit bitmap is still selected; reloadEditArea releases
    // it further down.
    canvas_.settle(SETTLE_IMAGE_REPLACED);
    editorState.currentTool = ToolNone;
    editorState.previousTool = 0;
    if (layout == LIBRARY_LAYOUT) {
        enterLibraryLayout();
    } else {
        enterNormalLayout();
    }
    editorState.canvasWindow = canvas_.hwnd();
    // Runs last because it sizes and fills the pane the enter function has just made; without that
    // pane it would leave the canvas with no edit bitmap.
    reloadEditArea();
}

void EditorSplitter::enterNormalLayout() {
    if (library_) {
        library_->destroy();
        library_.reset();
    }
    if (!preview_) {
        preview_ = std::make_unique<PreviewView>();
        // The size is a placeholder: reloadEditArea moves the pane to the bar's width and the
        // client's height.
        preview_->create(hwnd(), {0, 0, 1, 1});
        kit::updateWindow(preview_->hwnd());
        setPanes(preview_->hwnd(), canvas_.hwnd());
        editorState.previewWindow = preview_->hwnd();
        editorState.libraryGridWindow = kit::NO_WINDOW;
    }
    editorState.libraryEditing = 0;
}

void EditorSplitter::enterLibraryLayout() {
    if (preview_) {
        preview_->destroy();
        preview_.reset();
    }
    if (!library_) {
        library_ = std::make_unique<LibraryPanel>(editorState.libraryCellWidth, editorState.libraryCellHeight);
        library_->create(hwnd(), {0, 0, 1, 1});
        kit::updateWindow(library_->hwnd());
        setPanes(library_->hwnd(), canvas_.hwnd(), barPosition != -1);
    }
    editorState.previewWindow = library_->previewWindow();
    editorState.libraryGridWindow = library_->gridWindow();
    editorState.libraryEditing = 1;
}

void EditorSplitter::releaseEditBitmap() {
    editorState.editDC.selectBitmap(nullptr);
    editorState.editBitmap.reset();
}

void EditorSplitter::useEditBitmap(gdi::BitmapPtr bitmap) {
    editorState.editBitmap = std::move(bitmap);
    // A null bitmap is allowed and leaves editDC as releaseEditBitmap left it, with nothing
    // selected.
    if (editorState.editBitmap) editorState.editDC.selectBitmap(editorState.editBitmap.get());
    editorState.refreshColorTable();
    // Posted rather than sent, so the palette is refreshed after the current handler is done, from
    // the table rebuilt above.
    kit::postMessage(kit::parentOf(hwnd()), UM_REFRESH_PALETTE);
}

void EditorSplitter::reloadEditArea() {
    EditorState& s = editorState;
    const kit::Rect client = kit::clientRect(hwnd());
    const int bar = barPosition;
    releaseEditBitmap();
    // Stays null in the normal layout while there is no image; the preview is then neither moved
    // nor shown.
    gdi::BitmapPtr edit;
    if (layout_ == LIBRARY_LAYOUT && library_) {
        s.editOriginX = s.editOriginY = 0;
        edit = editImage.copyRect(0, 0, s.libraryCellWidth, s.libraryCellHeight);
        s.libraryEditing = 1;
        kit::moveWindow(library_->hwnd(), {0, 0, bar, client.height()});
        kit::showWindow(library_->hwnd(), true);
        library_->setCell(0, 0, s.libraryCellWidth, s.libraryCellHeight);
    } else if (layout_ == NORMAL_LAYOUT && preview_ && editImage.bitmap()) {
        s.editOriginX = s.editOriginY = 0;
        edit = editImage.copyRect(0, 0, s.imageWidth, s.imageHeight);
        s.libraryEditing = 0;
        kit::moveWindow(preview_->hwnd(), {0, 0, bar, client.height()});
        kit::showWindow(preview_->hwnd(), true);
        preview_->recomputeExtent();
    }
    useEditBitmap(std::move(edit));
    canvas_.recalcScrollSizes(true);
    kit::updateWindow(hwnd());
}

void EditorSplitter::selectCell(int column, int row) {
    EditorState& s = editorState;
    canvas_.settle(SETTLE_IMAGE_REPLACED);
    releaseEditBitmap();
    // With cells of 32 by 16 pixels, column 2 and row 1 give the origin (64, 16). The grid's
    // openCell stores the same origin before it posts, but a direct caller of selectCell relies on
    // it being set here.
    s.editOriginX = column * s.libraryCellWidth;
    s.editOriginY = row * s.libraryCellHeight;
    const Extent cell = library_ ? library_->cellSize()
                                 : Extent{s.libraryCellWidth, s.libraryCellHeight};
    useEditBitmap(editImage.copyRect(s.editOriginX, s.editOriginY, cell.cx, cell.cy));
    canvas_.recalcScrollSizes(true);
}
