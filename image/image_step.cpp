#include "image/image_step.h"

#include <new>
#include <utility>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "image/replace_image.h"
#include "platform/kit/core/window.h"

namespace {

gdi::Rect openCell(const EditorState& s) {
    return {s.editOriginX, s.editOriginY, s.editOriginX + s.libraryCellWidth, s.editOriginY + s.libraryCellHeight};
}

// The record's cell size, and its cell opened again once the edit area is
// rebuilt (which opens the first cell), through the library panel so that
// the panel shows it.
void reopenCell(const gdi::Rect& cell) {
    EditorState& s = editorState;
    s.libraryCellWidth = cell.width();
    s.libraryCellHeight = cell.height();
    rebuildEditArea();
    if (!s.libraryEditing || s.libraryCellWidth <= 0 || s.libraryCellHeight <= 0) return;
    const int column = cell.left / s.libraryCellWidth, row = cell.top / s.libraryCellHeight;
    if (column == 0 && row == 0) return;
    kit::sendMessage(kit::parentOf(s.libraryGridWindow), UM_SELECT_CELL, 0, kit::makeLong(column, row));
}

// Runs the command on the image (the canvas settled first), its undo record
// pushed before so that a record that cannot be had stops it; a command
// that fails takes its record back.
bool runRecorded(const ImageCommand& command) {
    EditorState& s = editorState;
    bool recorded = false;
    const bool done = replaceImage([&](EditImage& image) {
        if (!image.bitmap()) return false;
        std::unique_ptr<ImageSnapshot> before = ImageSnapshot::take(*image.bitmap());
        recorded = before && s.undoList.pushImage(std::move(before), command, openCell(s));
        return recorded && (*command)(image);
    });
    if (!done && recorded) s.undoList.popLast();
    return done;
}

bool undoImage(UndoHistory& from, UndoHistory* redo) {
    const UndoRecord& r = from.last();
    gdi::BitmapPtr back = r.image ? r.image->restore() : nullptr;
    if (!back) return false;
    if (redo && !redo->pushImage(nullptr, r.command, openCell(editorState))) return false;
    const gdi::Rect cell = from.popLast().rect;
    replaceImage([&](EditImage& image) {
        image.replaceBitmap(std::move(back));
        return true;
    });
    reopenCell(cell);
    return true;
}

// The undo record goes on the undo list, as the command first made it.
bool redoImage(UndoHistory& from) {
    const UndoRecord& r = from.last();
    if (!r.command || !runRecorded(r.command)) return false;
    reopenCell(from.popLast().rect);
    return true;
}

}  // namespace

bool replaceImageAsStep(std::function<bool(EditImage&)> change) {
    ImageCommand command;
    try {
        command = std::make_shared<const std::function<bool(EditImage&)>>(std::move(change));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!runRecorded(command)) return false;
    editorState.redoList.clear();
    editorState.modified = true;
    return true;
}

bool recreateImageAsStep(int width, int height, int depth, bool keepPixels, bool stretch) {
    return replaceImageAsStep(
        [=](EditImage& image) { return image.recreate(width, height, depth, keepPixels, stretch); });
}

bool applyImageRecord(UndoHistory& from, UndoHistory* inverse) {
    if (from.empty() || from.last().kind != UndoImage || !editImage.bitmap()) return false;
    // The undo half keeps the image, the redo half the command alone.
    return from.last().image ? undoImage(from, inverse) : redoImage(from);
}
