#pragma once
// The document as Undo must give it back, byte for byte: the image's size,
// depth, colour table and stored rows, the library cell size and the cell
// open on the canvas, and the canvas's own copy of that cell.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "resources/commands.h"
#include "tests/app/harness.h"

namespace histfix {

struct DocumentBytes {
    int width = 0, height = 0, depth = 0;
    std::vector<gdi::RgbQuad> table;
    std::vector<std::uint8_t> rows;
    int cellWidth = 0, cellHeight = 0, originX = 0, originY = 0;
    friend bool operator==(const DocumentBytes&, const DocumentBytes&) = default;
};

inline DocumentBytes documentBytes() {
    const gdi::Bitmap& b = *editImage.bitmap();
    const EditorState& s = editorState;
    return {b.width(), b.height(), b.bitsPerPixel(), b.colorTable(),
            std::vector<std::uint8_t>(b.bits(), b.bits() + b.imageBytes()),
            s.libraryCellWidth, s.libraryCellHeight, s.editOriginX, s.editOriginY};
}

// The canvas edits what the document holds at the edit origin.
inline void expectCanvasOnDocument(const std::string& what) {
    const EditorState& s = editorState;
    ASSERT_TRUE(s.editBitmap) << what;
    const gdi::BitmapPtr shown =
        editImage.copyRect(s.editOriginX, s.editOriginY, s.editBitmap->width(), s.editBitmap->height());
    ASSERT_TRUE(shown) << what;
    EXPECT_EQ(std::vector<std::uint8_t>(s.editBitmap->bits(), s.editBitmap->bits() + s.editBitmap->imageBytes()),
              std::vector<std::uint8_t>(shown->bits(), shown->bits() + shown->imageBytes()))
        << what;
}

// Undo and Redo as the menu gives them.
inline void undo(Harness& h) {
    h.command(res::CMD_UNDO);
    h.pump();
}
inline void redo(Harness& h) {
    h.command(res::CMD_REDO);
    h.pump();
}

// One step back gives before, one step on gives after again, and back
// once more; the document stays modified throughout.
inline void expectStepUndoneAndRedone(Harness& h, const DocumentBytes& before, const DocumentBytes& after,
                                      const std::string& what) {
    const std::size_t undoCount = h.state().undoList.count();
    undo(h);
    EXPECT_EQ(documentBytes(), before) << what << ": undone";
    expectCanvasOnDocument(what + ": undone");
    EXPECT_EQ(h.state().undoList.count(), undoCount - 1) << what;
    EXPECT_EQ(h.state().redoList.count(), 1u) << what;
    redo(h);
    EXPECT_EQ(documentBytes(), after) << what << ": redone";
    expectCanvasOnDocument(what + ": redone");
    undo(h);
    EXPECT_EQ(documentBytes(), before) << what << ": undone again";
    EXPECT_TRUE(h.state().modified) << what;
}

}  // namespace histfix
