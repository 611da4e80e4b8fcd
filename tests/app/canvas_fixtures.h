#pragma once
// Helpers of the canvas scenarios: choosing a tool as the palette does,
// mouse messages at image pixels, a library-mode pictogram to edit, and
// whether the window shows what a fresh paint shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/canvas_geometry.h"
#include "image/edit_image.h"
#include "image/replace_image.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/window.h"
#include "resources/commands.h"
#include "tests/app/harness.h"
#include "tests/canvas/pixel_changes.h"

namespace canvasfix {

// Palette indices of the tools.
enum PaletteIndex : int { PICKER = 2, PENCIL = 3, FILL = 4, ERASER = 5, BRUSH = 6, SPRAY = 21 };

inline void chooseTool(Harness& h, int paletteIndex) {
    h.send(h.state().toolPaletteWindow, UM_SELECT_TOOL, kit::WParam(paletteIndex));
    h.pump();
}

// The client point over the middle of image pixel (x, y) with the canvas
// scrolled to (0, 0); points outside the image map past its edges.
inline kit::LParam at(Harness& h, int x, int y) {
    const int p = h.state().pixelPitch(), m = canvas::frameMargin();
    return kit::makeLong(m + x * p + p / 2, m + y * p + p / 2);
}

inline void mouse(Harness& h, std::uint32_t message, std::uint32_t flags, int x, int y) {
    h.post(h.canvasWindow(), message, flags, at(h, x, y));
    h.pump();
}
inline void press(Harness& h, int x, int y) { mouse(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, x, y); }
inline void drag(Harness& h, int x, int y) { mouse(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, x, y); }
inline void release(Harness& h, int x, int y) { mouse(h, kit::WM_LBUTTONUP, 0, x, y); }
inline void hover(Harness& h, int x, int y) { mouse(h, kit::WM_MOUSEMOVE, 0, x, y); }

// With a selection tool in use: the pixels from (x0, y0) to (x1, y1)
// marked by a hover, a press, a drag and a release.
inline void markSelection(Harness& h, int x0, int y0, int x1, int y1) {
    hover(h, x0, y0);
    press(h, x0, y0);
    drag(h, x1, y1);
    release(h, x1, y1);
}

// With the rectangular selection tool in use: pixels (5, 5) to (9, 9)
// selected, then pressed inside at (6, 6) and dragged to (x, y), the move
// still under way.
inline void startSelectionMove(Harness& h, int x, int y) {
    markSelection(h, 5, 5, 9, 9);
    press(h, 6, 6);
    drag(h, x, y);
}

inline gdi::ColorRef docPixel(int x, int y) { return editImage.bitmap()->getPixel(x, y); }

// A message posted to the canvas window (Undo, Redo, Esc), the queue run.
inline void postToCanvas(Harness& h, std::uint32_t message) {
    h.post(h.canvasWindow(), message);
    h.pump();
}

// A new image of this depth and size, each pixel fill(doc, x, y), loaded
// into the edit area as every replacement of the image loads it.
inline void newImage(Harness& h, int depth, const std::function<gdi::ColorRef(const gdi::Bitmap&, int, int)>& fill,
                     int width = 48, int height = 48) {
    ASSERT_TRUE(recreateImage(width, height, depth, false, false));
    gdi::Bitmap& doc = *editImage.bitmap();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) doc.setPixel(x, y, fill(doc, x, y));
    rebuildEditArea();
    h.pump();
    ASSERT_EQ(h.state().editBitmap->bitsPerPixel(), depth);
}

// The first pixel of bmp (the document or the edit surface) that differs
// from expected(x, y), as "x,y is colour"; empty when none does.
inline std::string firstMismatch(const gdi::Bitmap& bmp, const std::function<gdi::ColorRef(int, int)>& expected) {
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            if (bmp.getPixel(x, y) != expected(x, y))
                return std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(bmp.getPixel(x, y));
    return "";
}

// The colours of a picture, as what firstMismatch expects.
inline std::function<gdi::ColorRef(int, int)> pixelsOf(const gdi::Bitmap& picture) {
    return [&picture](int x, int y) { return picture.getPixel(x, y); };
}

// Library mode switched on as its toggle does. The toggle refuses a picture
// whose rows do not all lie in pictograms (the start-up 48 x 48 one): such a
// picture gets the library layout directly, so tests of whole pictograms
// keep their picture (and the references they hold to it).
inline void libraryModeOn(Harness& h) {
    const EditorState& s = h.state();
    if (s.libraryCellHeight > 0 && s.imageHeight % s.libraryCellHeight == 0) {
        h.command(res::CMD_LIBRARY_MODE);
    } else {
        h.frame().resetEditing();
        h.frame().setLibraryMode(true);
    }
    h.pump();
}

// Library mode with the pictogram at (column, row) open in the canvas, as
// the library grid's choice would leave it.
inline void openPictogram(Harness& h, int column, int row) {
    EditorState& s = h.state();
    libraryModeOn(h);
    ASSERT_EQ(s.libraryEditing, 1);
    s.editOriginX = column * s.libraryCellWidth;
    s.editOriginY = row * s.libraryCellHeight;
    s.editDC.selectBitmap(nullptr);
    s.editBitmap = editImage.copyRect(s.editOriginX, s.editOriginY, s.libraryCellWidth, s.libraryCellHeight);
    s.editDC.selectBitmap(s.editBitmap.get());
}

// The first client point within area, as "x,y", where the canvas window
// shows something else than a fresh paint of it; empty when none. For a
// moment when no inverted feedback should be on the screen: the repaint
// would take it off.
inline std::string firstPixelUnlikeAFreshPaint(Harness& h, const gdi::Rect& area) {
    const kit::Hwnd canvas = h.canvasWindow();
    const gdi::BitmapPtr shown = h.surface(canvas)->clone();
    kit::invalidateRect(canvas, std::nullopt, true);
    h.pump();
    const gdi::Bitmap& fresh = *h.surface(canvas);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (shown->getPixel(x, y) != fresh.getPixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

}  // namespace canvasfix
