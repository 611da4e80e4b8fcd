// The tool options panel in the running editor: which item a release
// chooses on each page (shared boundaries and margins included), what the
// choice tells the frame and the canvas, and what the pages show.

#include <gtest/gtest.h>

#include "canvas/tool_values.h"
#include "image/messages.h"
#include "panels/client_pane.h"
#include "panels/option_pages.h"
#include "platform/kit/core/loop.h"
#include "tests/app/harness.h"

namespace {

// Drives a running editor through Harness and watches the options panel from outside. The palette
// index given to selectTool decides which page the panel shows; a test then releases the mouse on
// it or writes an EditorState field, runs the queue with pump, and looks at that field, at the
// messages posted to frame and canvas, or at the pixels shown. Releases and colour picks are
// posted, so their effects can be checked only after a pump.
ToolPalette& palette(Harness& h) { return h.frame().clientPane().sidePanel().toolPalette(); }
kit::Hwnd optionsWindow(Harness& h) { return palette(h).optionsPanel().hwnd(); }

// Posts a button-up alone, with no press before it, because the panel chooses on release. The
// point is in the panel's client coordinates, and the queue has run when this returns.
void releaseAt(Harness& h, int x, int y) {
    h.post(optionsWindow(h), kit::WM_LBUTTONUP, 0, kit::makeLong(x, y));
    h.pump();
}

int EditorState::*const ZOOM = &EditorState::zoomIndex;
int EditorState::*const ERASER = &EditorState::eraserSizeIndex;
int EditorState::*const BRUSH = &EditorState::brushShapeIndex;
int EditorState::*const WIDTH = &EditorState::lineWidthIndex;
int EditorState::*const BACKGROUND = &EditorState::selectionBackground;
int EditorState::*const SPRAY = &EditorState::spraySizeIndex;

// The standard panel: 84 by 84 with a 1-pixel edge, so 82 by 82 inside.
// Zoom and eraser rows are 19 high from y = 2, width rows 15; brush cells
// 26 by 19 from (2, 2); the background pictures span x 23..58, y 10..33 and
// 49..72; the spray cells start at (9, 9), (48, 9) and (29, 48), 24 wide.
TEST(OptionsPanel, ReleasesChooseTheItemUnderThemOnEveryPage) {
    struct Case {
        const char* name;
        int paletteIndex;
        int EditorState::*field;
        int before;
        int x, y;
        int after;
    };
    // A row includes its bottom edge, so a shared edge goes to the upper row: zoom row 0 ends at 2
    // + 19 = 21 and row 3 at 2 + 4 * 19 = 78, and 79 changes nothing. Brush cells give a shared
    // horizontal edge to the lower cell and a vertical one to the left: (54, 40) is x = 2 + 2 *
    // 26, y = 2 + 2 * 19, so it picks row 2, column 1, which is 2 * 3 + 1 = 7.
    const Case cases[] = {
        {"zoom row 1", 1, ZOOM, 0, 40, 22, 1},
        {"zoom boundary 21 is row 0", 1, ZOOM, 3, 40, 21, 0},
        {"zoom last row to 78", 1, ZOOM, 0, 0, 78, 3},
        {"zoom below the rows", 1, ZOOM, 1, 40, 79, 1},
        {"zoom above the rows", 1, ZOOM, 1, 40, 1, 1},
        {"zoom x ignored", 1, ZOOM, 0, 81, 60, 3},
        {"zoom released beside the panel", 1, ZOOM, 0, 82, 60, 0},
        {"eraser row 2", 5, ERASER, 0, 10, 41, 2},
        {"eraser boundary 40 is row 1", 5, ERASER, 0, 10, 40, 1},
        {"eraser margin", 5, ERASER, 2, 10, 0, 2},
        {"width row 4 to 77", 10, WIDTH, 0, 40, 77, 4},
        {"width boundary 17 is row 0", 13, WIDTH, 3, 40, 17, 0},
        {"width below", 16, WIDTH, 2, 40, 78, 2},
        {"brush cell 4", 6, BRUSH, 0, 40, 30, 4},
        {"brush horizontal boundary: lower", 7, BRUSH, 0, 10, 21, 3},
        {"brush vertical boundary: left", 6, BRUSH, 0, 28, 10, 0},
        {"brush corner of four: lower left", 6, BRUSH, 0, 54, 40, 7},
        {"brush right margin", 6, BRUSH, 5, 81, 10, 5},
        {"brush last cell", 7, BRUSH, 0, 79, 77, 11},
        {"background transparent", 18, BACKGROUND, SELECTION_OPAQUE, 58, 49, SELECTION_TRANSPARENT},
        {"background opaque", 19, BACKGROUND, SELECTION_TRANSPARENT, 23, 33, SELECTION_OPAQUE},
        {"background between the pictures", 20, BACKGROUND, SELECTION_OPAQUE, 40, 40, SELECTION_OPAQUE},
        {"background left of the pictures", 18, BACKGROUND, SELECTION_OPAQUE, 22, 60, SELECTION_OPAQUE},
        {"spray cell 0 far corner", 21, SPRAY, 1, 33, 33, 0},
        {"spray cell 1", 21, SPRAY, 0, 48, 9, 1},
        {"spray cell 2", 21, SPRAY, 0, 53, 72, 2},
        {"spray between cells", 21, SPRAY, 1, 40, 40, 1},
        {"spray right of cell 0", 21, SPRAY, 1, 34, 20, 1},
    };
    Harness h;
    // The table's coordinates hold only for this client size, so another size ends the test at
    // once.
    ASSERT_EQ(kit::clientRect(optionsWindow(h)), (kit::Rect{0, 0, 82, 82}));
    for (const Case& c : cases) {
        palette(h).selectTool(c.paletteIndex);
        h.state().*c.field = c.before;
        h.state().refreshZoom();
        releaseAt(h, c.x, c.y);
        EXPECT_EQ(h.state().*c.field, c.after) << c.name;
    }
}

TEST(OptionsPanel, ANewChoiceTellsTheFrameAndTheCanvasTheChosenOneNothing) {
    struct Case {
        const char* name;
        int paletteIndex;
        int x, y;
        bool rescale;            // UM_FRAME_REFRESH (0, 0) to the frame
        std::uint32_t atCanvas;  // 0: nothing
    };
    // The brush is the quiet one: (40, 10) is cell 1, a new shape, yet neither window is told. The
    // same release on the lower background picture sends the canvas a different message for a
    // selection tool than for the text tool.
    const Case cases[] = {
        {"eraser", 5, 10, 30, true, 0},
        {"eraser, chosen row", 5, 10, 10, false, 0},
        {"line width", 9, 10, 30, true, 0},
        {"spray", 21, 60, 20, true, 0},
        {"brush", 6, 40, 10, false, 0},
        {"background with the selection", 18, 40, 60, true, UM_SELECTION_STYLE_CHANGED},
        {"background with the text tool", 20, 40, 60, true, UM_TEXT_STYLE_CHANGED},
        {"background, chosen picture", 19, 40, 20, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh editor for each case, because choices persist: the first case picks eraser row
        // 1, and in the same editor row 0 of the second case would be a new choice and post a
        // message.
        Harness h;
        palette(h).selectTool(c.paletteIndex);
        h.pump();
        // Drops what choosing the tool posted, so that the counts below hold the release's
        // messages alone.
        h.clearPosted();
        releaseAt(h, c.x, c.y);
        const auto atFrame = h.postedTo(h.frameWindow());
        ASSERT_EQ(atFrame.size(), c.rescale ? 1u : 0u) << c.name;
        if (c.rescale) {
            EXPECT_EQ(atFrame[0].message, UM_FRAME_REFRESH) << c.name;
            EXPECT_EQ(atFrame[0].wParam, 0u) << c.name;
            EXPECT_EQ(atFrame[0].lParam, 0u) << c.name;
        }
        const auto atCanvas = h.messagesPostedTo(h.canvasWindow());
        if (c.atCanvas) EXPECT_EQ(atCanvas, std::vector<std::uint32_t>{c.atCanvas}) << c.name;
        else EXPECT_TRUE(atCanvas.empty()) << c.name;
    }
}

TEST(OptionsPanel, TheChosenItemSitsOnTheHighlight) {
    struct Case {
        const char* name;
        int paletteIndex;
        int EditorState::*field;
        int value;
        gdi::Point highlighted, plain;
    };
    // The points avoid the items' pictures. Zoom row 3 starts at 2 + 3 * 19 = 59, so y = 60 is in
    // it and y = 41 is in row 2. On the background page the highlight reaches beyond the picture:
    // that starts at (23, 49), and (22, 48) is already highlighted.
    const Case cases[] = {
        {"zoom row 3", 1, ZOOM, 3, {1, 60}, {1, 41}},
        {"eraser row 1", 5, ERASER, 1, {1, 22}, {1, 3}},
        {"width row 2", 8, WIDTH, 2, {1, 33}, {1, 48}},
        {"brush shape 4", 7, BRUSH, 4, {36, 26}, {10, 26}},
        {"transparent background", 18, BACKGROUND, SELECTION_TRANSPARENT, {22, 48}, {22, 10}},
        {"spray cell 2", 21, SPRAY, 2, {30, 49}, {10, 10}},
    };
    Harness h;
    for (const Case& c : cases) {
        h.state().*c.field = c.value;
        h.state().refreshZoom();
        palette(h).selectTool(c.paletteIndex);
        h.pump();
        EXPECT_EQ(kit::shownPixel(optionsWindow(h), c.highlighted), HIGHLIGHT_COLOR) << c.name;
        EXPECT_EQ(kit::shownPixel(optionsWindow(h), c.plain), kit::COLOR_BTNFACE) << c.name;
    }
}

TEST(OptionsPanel, BrushShapesShowWhiteOnTheHighlightAndBlackElsewhere) {
    Harness h;
    h.state().brushShapeIndex = 3;  // the 8 by 8 square, in the cell at (0, 19)
    palette(h).selectTool(6);
    h.pump();
    // Square 3 at (9 + 2, 19 + 5 + 2); square 4 (5 by 5) at (26 + 10 + 2, 19 + 7 + 2).
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {11, 26}), gdi::WHITE);
    // The 8 by 8 square starts at (11, 26), so (18, 33) is its last pixel, and (10, 25) lies just
    // outside it.
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {18, 33}), gdi::WHITE);
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {10, 25}), HIGHLIGHT_COLOR);
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {38, 28}), gdi::BLACK);
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {41, 31}), gdi::BLACK);
}

// Pixels of one colour the panel shows in a box.
int countShown(Harness& h, const kit::Rect& box, gdi::ColorRef c) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += kit::shownPixel(optionsWindow(h), {x, y}) == c;
    return n;
}

TEST(OptionsPanel, SpraySamplesAreWhiteInTheChosenCellAndBlackElsewhere) {
    Harness h;
    // A fixed clock keeps the painting independent of the current time. The test must not return
    // before the clock is reset below, or later tests in the same process would run with it.
    kit::setCalendarClock([] { return std::int64_t(1); });
    h.state().spraySizeIndex = 1;
    palette(h).selectTool(21);
    h.pump();
    kit::setCalendarClock({});
    // Cell 1 at (48, 9) holds the 16-pixel disc centred at (60, 21).
    const kit::Rect cell0{9, 9, 33, 33}, cell1{48, 9, 72, 33}, cell2{29, 48, 53, 72};
    EXPECT_GT(countShown(h, {52, 13, 68, 29}, gdi::WHITE), 20);
    EXPECT_EQ(countShown(h, cell1, gdi::BLACK), 0);
    // Together the two colours fill all 576 pixels, so the cell holds no third one.
    EXPECT_EQ(countShown(h, cell1, HIGHLIGHT_COLOR) + countShown(h, cell1, gdi::WHITE), 24 * 24);
    EXPECT_GT(countShown(h, {17, 17, 25, 25}, gdi::BLACK), 3);
    EXPECT_EQ(countShown(h, cell0, gdi::WHITE), 0);
    EXPECT_GT(countShown(h, cell2, gdi::BLACK), 40);
}

TEST(OptionsPanel, SwatchesShowTheirButtonsColourAndRepaintAfterAPick) {
    Harness h;
    palette(h).selectTool(4);  // fill: the left button's colour
    h.pump();
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {40, 40}), gdi::WHITE);
    h.post(h.frameWindow(), UM_PICK_LEFT_COLOR, 0, gdi::rgb(255, 0, 0));
    h.pump();
    // No tool is chosen again after the pick, so the panel repainted by itself. This corner and
    // (81, 81) below show the swatch reaching the edges of the client area.
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {0, 0}), gdi::rgb(255, 0, 0));

    palette(h).selectTool(14);  // filled rounded rectangle: the right button's
    h.pump();
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {81, 81}), gdi::BLACK);
    palette(h).selectTool(3);  // the pencil's page is blank
    h.pump();
    EXPECT_EQ(kit::shownPixel(optionsWindow(h), {81, 81}), kit::COLOR_BTNFACE);
}

}  // namespace
