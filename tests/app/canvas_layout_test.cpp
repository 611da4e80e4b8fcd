// The client layout in the running editor: the side panel, the splitter,
// the preview and the library layout's pane.

#include <gtest/gtest.h>

#include <algorithm>

#include "image/edit_image.h"
#include "image/replace_image.h"
#include "image/messages.h"
#include "panels/client_pane.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

// Drives a whole editor through window messages and reads the resulting layout back from window
// rectangles, scroll bars and EditorState. Each test builds its own Harness, reaches the panes
// through the frame, and pumps the queue before it checks, because a posted message takes effect
// when the queue runs. Where a test needs another picture, it recreates the shared editImage and
// calls rebuildEditArea so that the views follow the new size.
ClientPane& clientPane(Harness& h) {
    return h.frame().clientPane();
}

TEST(CanvasLayout, WideningTheFrameWidensOnlyTheSplitter) {
    Harness h;
    ClientPane& pane = clientPane(h);
    const kit::Rect side0 = kit::windowRect(pane.sidePanel().hwnd());
    const kit::Rect split0 = kit::windowRect(pane.splitter().hwnd());
    const int bar0 = pane.splitter().barPosition;
    EXPECT_EQ(bar0, 150) << "the first sizing takes splitterPosition";
    EXPECT_EQ(side0.width(), 96);
    EXPECT_EQ(split0.right, side0.left);

    kit::Rect frame = kit::windowRect(h.frameWindow());
    frame.right += 100;
    kit::moveWindow(h.frameWindow(), frame);
    h.pump();
    const kit::Rect side1 = kit::windowRect(pane.sidePanel().hwnd());
    const kit::Rect split1 = kit::windowRect(pane.splitter().hwnd());
    EXPECT_EQ(side1.width(), 96);
    EXPECT_EQ(side1.left, side0.left + 100);
    EXPECT_EQ(split1.width(), split0.width() + 100);
    const int w0 = kit::clientRect(pane.splitter().hwnd()).width() - 100;
    // The bar keeps its share of the splitter's width in ten-thousandths, and both divisions round
    // to the nearest by adding half the divisor. With w0 = 500 and the bar at 150 the share is
    // 1500250 / 500 = 3000, so at width 600 the bar lands on 1805000 / 10000 = 180.
    const int share = (bar0 * 10000 + w0 / 2) / w0;
    EXPECT_EQ(pane.splitter().barPosition, (share * (w0 + 100) + 5000) / 10000);
    EXPECT_EQ(kit::windowRect(h.state().previewWindow).right, pane.splitter().barPosition);
}

TEST(CanvasLayout, DraggingTheBarResizesThePanesAtTheRelease) {
    Harness h;
    EditorSplitter& sp = clientPane(h).splitter();
    const int bar = sp.barPosition;
    // The press lands one pixel inside the bar and the pointer ends at bar + 61, so the bar
    // travels 60: it keeps its distance from the pointer instead of jumping to it.
    h.post(sp.hwnd(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(bar + 1, 100));
    h.post(sp.hwnd(), kit::WM_MOUSEMOVE, kit::MK_LBUTTON, kit::makeLong(bar + 61, 100));
    h.pump();
    EXPECT_EQ(kit::windowRect(h.state().previewWindow).right, bar) << "panes wait for the release";
    h.post(sp.hwnd(), kit::WM_LBUTTONUP, 0, kit::makeLong(bar + 61, 100));
    h.pump();
    EXPECT_EQ(sp.barPosition, bar + 60);
    EXPECT_EQ(kit::windowRect(h.state().previewWindow).right, bar + 60);
    EXPECT_EQ(kit::windowRect(h.canvasWindow()).left, bar + 60 + sp.barWidth);
}

TEST(CanvasLayout, PreviewClickCentresTheCanvasOnThePixelUnderThePointer) {
    Harness h;
    ASSERT_TRUE(recreateImage(400, 400, 4, false, false));
    rebuildEditArea();
    h.pump();
    const kit::Hwnd preview = h.state().previewWindow;
    ASSERT_TRUE(kit::scrollBarShown(preview, kit::SB_HORZ));
    h.post(preview, kit::WM_HSCROLL, kit::makeLong(kit::SB_THUMBPOSITION, 5));
    h.pump();
    ASSERT_EQ(kit::scrollInfo(preview, kit::SB_HORZ).pos, 5);
    h.clearPosted();
    // Client point (10, 20) with the preview scrolled by (5, 0) is image pixel (15, 20). The
    // message packs x in the low word and y in the high one, hence 15 + 20 * 65536.
    h.post(preview, kit::WM_LBUTTONUP, 0, kit::makeLong(10, 20));
    h.pump();
    bool centred = false;
    for (const kit::Msg& m : h.postedTo(h.canvasWindow()))
        if (m.message == UM_CENTER_ON_PIXEL) centred = m.lParam == 15 + 20 * 65536;
    EXPECT_TRUE(centred);
    // A larger paste asks for the extent again: back to the top-left corner.
    h.post(preview, UM_EDIT_SIZE_CHANGED);
    h.pump();
    EXPECT_EQ(kit::scrollInfo(preview, kit::SB_HORZ).pos, 0);
}

// Narrow and short frames squeeze the preview around a 37 by 23 image:
// its bars settle each time (these sizes once made them flip without end).
TEST(CanvasLayout, ThePreviewSettlesItsBarsAsTheFrameShrinks) {
    Harness h;
    ASSERT_TRUE(recreateImage(37, 23, 4, false, false));
    rebuildEditArea();
    for (const kit::Rect& frame : {kit::Rect{0, 0, 220, 594}, kit::Rect{0, 0, 227, 100},
                                   kit::Rect{0, 0, 600, 600}}) {
        kit::moveWindow(h.frameWindow(), frame);
        h.pump();
        const kit::Hwnd preview = h.state().previewWindow;
        // A shown bar takes room from the other direction and may call for the second bar, so each
        // is compared with the client area left once the queue is empty.
        const kit::Rect c = kit::clientRect(preview);
        EXPECT_EQ(kit::scrollBarShown(preview, kit::SB_HORZ), c.width() < 37) << frame.width();
        EXPECT_EQ(kit::scrollBarShown(preview, kit::SB_VERT), c.height() < 23) << frame.height();
    }
}

TEST(CanvasLayout, LibraryLayoutEditsOnePictogramAndBack) {
    Harness h;
    EditorState& s = h.state();
    // Pixel (17, 16) lies in the pictogram at column 1, row 1, at (17 - 16, 16 - 15) = (1, 1)
    // within it. It is set in the document alone, so the edit surface shows it after
    // UM_SELECT_CELL because that cell was copied from the document.
    editImage.bitmap()->setPixel(17, 16, 0x0000FF);
    h.clearPosted();
    canvasfix::libraryModeOn(h);
    const LibraryPanel* pane = clientPane(h).splitter().libraryPanel();
    ASSERT_NE(pane, nullptr);
    const std::vector<std::uint32_t> toPane = h.messagesPostedTo(clientPane(h).hwnd());
    EXPECT_NE(std::find(toPane.begin(), toPane.end(), UM_REFRESH_PALETTE), toPane.end());
    EXPECT_EQ(s.libraryEditing, 1);
    EXPECT_EQ(s.previewWindow, pane->previewWindow());
    EXPECT_EQ(s.libraryGridWindow, pane->gridWindow());
    EXPECT_EQ(pane->currentCell(), (gdi::Point{0, 0}));
    EXPECT_EQ(pane->cellSize(), (Extent{16, 15}));
    ASSERT_TRUE(s.editBitmap);
    EXPECT_EQ(s.editBitmap->width(), 16);
    EXPECT_EQ(s.editBitmap->height(), 15);
    h.clearPosted();
    h.post(s.previewWindow, kit::WM_LBUTTONUP, 0, kit::makeLong(3, 3));
    h.pump();
    EXPECT_TRUE(h.postedTo(h.canvasWindow()).empty()) << "clicks in the pictogram's preview do nothing";

    // One record in each list makes the sum 2 below; clearing either list would lower it.
    s.undoList.pushEmpty();
    s.redoList.pushEmpty();
    h.post(clientPane(h).splitter().hwnd(), UM_SELECT_CELL, 0, kit::makeLong(1, 1));
    h.pump();
    EXPECT_EQ(s.editOriginX, 16);
    EXPECT_EQ(s.editOriginY, 15);
    EXPECT_EQ(s.editBitmap->getPixel(1, 1), 0x0000FFu);
    EXPECT_EQ(s.undoList.count() + s.redoList.count(), 2u) << "opening another pictogram keeps the history";

    h.command(res::CMD_LIBRARY_MODE);
    h.pump();
    EXPECT_EQ(s.libraryEditing, 0);
    EXPECT_EQ(s.editOriginX, 0);
    EXPECT_EQ(s.editBitmap->width(), 48);
    EXPECT_EQ(s.libraryGridWindow, kit::NO_WINDOW);
    EXPECT_TRUE(kit::isWindow(s.previewWindow));
}

}  // namespace
