// The library preview's strip looks: the whole strip at 1:1 and 2:1 on each
// background, the mask colour showing the background, the disabled tool
// bar's embossed grey, the open and hovered cells' marks, and the strip
// following changes of its cells.

#include <gtest/gtest.h>

#include <string>

#include "image/edit_image.h"
#include "image/mask_color.h"
#include "image/messages.h"
#include "panels/library_panel.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

// A strip of three 4 by 3 pictograms:
//   cell 0  red, with the mask colour at (1, 1)
//   cell 1  black
//   cell 2  white, with black at (0, 0)
constexpr int CW = 4, CH = 3;
constexpr gdi::ColorRef RED = 0x0000FF, MASK = 0xC0C0C0, DARK = 0x2B2B2B, GREY = 0xC0C0C0;
constexpr gdi::ColorRef SHADOW = 0x808080, BLUE = 0xD77800;

// Where the strip looks show image pixel (x, y) of the one-row strip (its
// top-left at 1:1, and the square at 2:1), and the cells' mark bars; see
// the layout sketch of the strip preview.
gdi::Point at1(int x, int y) { return {2 + x, 5 + y}; }
gdi::Point at2(int x, int y) { return {2 + 2 * x, 18 + 2 * y}; }
constexpr int OPEN_MARK_1 = 9, OPEN_MARK_2 = 25, HOVER_MARK_1 = 2, HOVER_MARK_2 = 15;

class Strip {
public:
    Strip() {
        EditorState& s = h.state();
        s.libraryCellWidth = CW;
        s.libraryCellHeight = CH;
        newImage(h, 4, [](const gdi::Bitmap&, int x, int y) {
            if (x < CW) return x == 1 && y == 1 ? MASK : RED;
            if (x < 2 * CW) return gdi::BLACK;
            return x == 2 * CW && y == 0 ? gdi::BLACK : gdi::WHITE;
        }, 3 * CW, CH);
        editImage.file.layout.maskIndex = int(editImage.bitmap()->encode(MASK));
        libraryModeOn(h);
    }

    LibraryPanel& panel() { return *h.frame().clientPane().splitter().libraryPanel(); }
    kit::Hwnd preview() { return panel().previewWindow(); }
    gdi::ColorRef shown(gdi::Point p) { return kit::shownPixel(preview(), p); }

    // A click on the look button, as the user makes it.
    void nextLook() {
        const kit::Hwnd b = panel().previewLookButton();
        h.post(b, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(5, 5));
        h.post(b, kit::WM_LBUTTONUP, 0, kit::makeLong(5, 5));
        h.pump();
    }
    void showLook(PreviewLook look) {
        while (panel().preview().look() != look) nextLook();
    }
    // Mouse messages to the grid at the middle of cell c (pitch 6 by 5).
    void onGrid(std::uint32_t message, int c, std::uint32_t keys = 0) {
        h.post(h.state().libraryGridWindow, message, keys, kit::makeLong(2 + c * (CW + 2) + 1, 2 + 1));
        h.pump();
    }

    Harness h;
};

TEST(LibraryPreview, EachLookShowsTheStripAtBothScalesOnItsBackground) {
    Strip t;
    EXPECT_EQ(kit::toolTip(t.panel().previewLookButton()),
              "Образец: пиктограмма или вся полоса (светлый, тёмный, серый фон, недоступные кнопки)");
    struct Case {
        PreviewLook look;
        gdi::ColorRef background;
        const char* name;
    };
    const Case cases[] = {
        {PreviewLook::Light, gdi::WHITE, "light"},
        {PreviewLook::Dark, DARK, "dark"},
        {PreviewLook::ToolBarGrey, GREY, "tool-bar grey"},
    };
    for (const Case& c : cases) {
        t.nextLook();
        ASSERT_EQ(t.panel().preview().look(), c.look) << c.name;
        const kit::Rect panel = kit::clientRect(t.panel().hwnd());
        EXPECT_EQ(kit::windowRect(t.preview()), (kit::Rect{4, 26, panel.width() - 4, 26 + 29 + 2})) << c.name;
        EXPECT_EQ(kit::windowRect(t.panel().previewLookButton()), (kit::Rect{48, 2, 68, 22})) << c.name;
        EXPECT_EQ(kit::windowRect(t.panel().gridWindow()).top, 26 + 31 + 2) << c.name;
        const struct {
            gdi::Point p;
            gdi::ColorRef color;
            const char* what;
        } dots[] = {
            {{0, 0}, c.background, "margin"},
            {at1(0, 0), RED, "red pixel at 1:1"},
            {at1(1, 1), c.background, "mask pixel at 1:1"},
            {at1(4, 0), gdi::BLACK, "cell 1 at 1:1"},
            {at1(11, 2), gdi::WHITE, "last pixel at 1:1"},
            {at1(12, 0), c.background, "past the strip at 1:1"},
            {at2(0, 0), RED, "red pixel at 2:1"},
            {{at2(0, 0).x + 1, at2(0, 0).y + 1}, RED, "its square's far corner"},
            {at2(1, 1), c.background, "mask pixel at 2:1"},
            {{at2(1, 1).x + 1, at2(1, 1).y + 1}, c.background, "its square's far corner"},
            {{at2(11, 2).x + 1, at2(11, 2).y + 1}, gdi::WHITE, "last pixel at 2:1"},
        };
        for (const auto& d : dots) EXPECT_EQ(t.shown(d.p), d.color) << c.name << ": " << d.what;
    }

    // Disabled: dark pixels in the shadow grey with the white highlight one
    // pixel right and down, greyed cell by cell (cell 1's highlight stays
    // out of cell 2), light and mask pixels leaving the tool-bar grey.
    t.nextLook();
    ASSERT_EQ(t.panel().preview().look(), PreviewLook::Disabled);
    const struct {
        gdi::Point p;
        gdi::ColorRef color;
        const char* what;
    } greyed[] = {
        {at1(0, 0), SHADOW, "red is dark"},
        {at1(1, 1), gdi::WHITE, "the mask pixel takes the highlight of (0, 0)"},
        {at1(5, 1), SHADOW, "black"},
        {at1(8, 0), SHADOW, "black in a white cell"},
        {at1(9, 1), gdi::WHITE, "its highlight"},
        {at1(8, 1), GREY, "no highlight from the cell before"},
        {at1(10, 2), GREY, "white leaves the background"},
        {{at2(8, 0).x + 1, at2(8, 0).y + 1}, SHADOW, "black in a white cell at 2:1"},
        {at2(9, 1), gdi::WHITE, "its highlight at 2:1"},
        {{0, 0}, GREY, "margin"},
    };
    for (const auto& d : greyed) EXPECT_EQ(t.shown(d.p), d.color) << "disabled: " << d.what;

    // The button goes round to the pictogram alone, laid out as before.
    t.nextLook();
    EXPECT_EQ(t.panel().preview().look(), PreviewLook::Cell);
    EXPECT_EQ(kit::windowRect(t.preview()), (kit::Rect{4, 4, 4 + CW + 2, 4 + CH + 2}));
    EXPECT_EQ(kit::clientRect(t.preview()), (kit::Rect{0, 0, CW, CH}));
    EXPECT_EQ(t.shown({1, 1}), maskCheckerColor(1, 1)) << "the pictogram view shows mask pixels as the checkerboard";
}

TEST(LibraryPreview, MarksTheOpenCellAndTheOneUnderThePointer) {
    Strip t;
    t.showLook(PreviewLook::Dark);
    EXPECT_EQ(t.shown({2, OPEN_MARK_1}), RED) << "cell 0 is open";
    EXPECT_EQ(t.shown({2, OPEN_MARK_2 + 1}), RED);
    EXPECT_EQ(t.shown({6, OPEN_MARK_1}), DARK);

    t.onGrid(kit::WM_LBUTTONDOWN, 1, kit::MK_LBUTTON);
    t.onGrid(kit::WM_LBUTTONUP, 1);
    t.onGrid(kit::WM_LBUTTONDBLCLK, 1, kit::MK_LBUTTON);
    t.onGrid(kit::WM_LBUTTONUP, 1);
    ASSERT_EQ(t.h.state().editOriginX, CW);
    EXPECT_EQ(t.shown({2, OPEN_MARK_1}), DARK) << "the old mark is gone";
    EXPECT_EQ(t.shown({6, OPEN_MARK_1}), RED);
    EXPECT_EQ(t.shown({9, OPEN_MARK_1 + 1}), RED);
    EXPECT_EQ(t.shown({10, OPEN_MARK_1}), DARK);
    EXPECT_EQ(t.shown({10, OPEN_MARK_2}), RED) << "cell 1 at 2:1 starts at x 10";
    EXPECT_EQ(t.shown({17, OPEN_MARK_2}), RED);

    // The pointer over the grid marks the cell under it above the strip.
    struct Hover {
        std::uint32_t message;
        int cell;
        int x1, x2;  // where the marks start at 1:1 and 2:1; 0: no mark
    };
    const Hover hovers[] = {
        {kit::WM_MOUSEMOVE, 2, 10, 18},
        {kit::WM_MOUSEMOVE, 0, 2, 2},
        {kit::WM_MOUSELEAVE, 0, 0, 0},
    };
    for (const Hover& m : hovers) {
        t.onGrid(m.message, m.cell);
        for (int c = 0; c < 3; ++c) {
            const bool marked = m.x1 && c == m.cell;
            EXPECT_EQ(t.shown({2 + c * CW, HOVER_MARK_1}), marked ? BLUE : DARK) << "cell " << c;
            EXPECT_EQ(t.shown({2 + c * 2 * CW + 1, HOVER_MARK_2 + 1}), marked ? BLUE : DARK) << "cell " << c;
        }
    }
    // So does the pointer over the strip itself, at either scale.
    t.h.post(t.preview(), kit::WM_MOUSEMOVE, 0, kit::makeLong(at2(9, 1).x, at2(9, 1).y));
    t.h.pump();
    EXPECT_EQ(t.shown({10, HOVER_MARK_1}), BLUE);
    EXPECT_EQ(t.panel().preview().hoveredCell(), (gdi::Point{2, 0}));
}

// A strip longer than the panel is wide scrolls to the cell opened, which
// the keys open as the grid does.
TEST(LibraryPreview, ScrollsToTheOpenedCell) {
    Harness h;
    EditorState& s = h.state();
    s.libraryCellWidth = CW;
    s.libraryCellHeight = CH;
    newImage(h, 4, [](const gdi::Bitmap&, int x, int) { return x / CW % 2 ? RED : gdi::WHITE; }, 100 * CW, CH);
    libraryModeOn(h);
    LibraryPanel& panel = *h.frame().clientPane().splitter().libraryPanel();
    h.post(panel.previewLookButton(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(5, 5));
    h.post(panel.previewLookButton(), kit::WM_LBUTTONUP, 0, kit::makeLong(5, 5));
    h.pump();
    const PreviewView& preview = panel.preview();
    ASSERT_GT(preview.extentX, kit::clientRect(panel.previewWindow()).width());
    EXPECT_EQ(preview.scrollX, 0);
    for (int i = 0; i < 60; ++i) h.key(kit::VK_RIGHT, Harness::Ctrl);
    h.pump();
    ASSERT_EQ(s.editOriginX, 60 * CW);
    const int left = at1(60 * CW, 0).x - preview.scrollX;
    EXPECT_GT(preview.scrollX, 0);
    EXPECT_GE(left, 0);
    EXPECT_LE(left + CW, kit::clientRect(panel.previewWindow()).width());
    EXPECT_EQ(kit::shownPixel(panel.previewWindow(), {left, OPEN_MARK_1}), RED);
}

// A pencil dot in the open cell 1 repaints its pixel's two places in the
// strip and nothing else: everything else keeps what was drawn over it.
TEST(LibraryPreview, AnEditRepaintsOnlyItsPixelAtBothScales) {
    constexpr gdi::ColorRef INK = 0x00FF00, OVER = 0xFF00FF;
    Strip t;
    t.showLook(PreviewLook::ToolBarGrey);
    t.onGrid(kit::WM_LBUTTONDBLCLK, 1, kit::MK_LBUTTON);
    t.onGrid(kit::WM_LBUTTONUP, 1);
    ASSERT_EQ(t.h.state().editOriginX, CW);
    t.h.state().leftColor = INK;
    chooseTool(t.h, PENCIL);
    hover(t.h, 2, 1);
    gdi::DC dc = kit::getDC(t.preview());
    dc.fillRect(kit::clientRect(t.preview()), gdi::Brush::solid(OVER));
    kit::releaseDC(t.preview(), dc);

    press(t.h, 2, 1);
    release(t.h, 2, 1);
    ASSERT_EQ(docPixel(CW + 2, 1), INK);
    const gdi::Point dot1 = at1(CW + 2, 1), dot2 = at2(CW + 2, 1);
    const struct {
        gdi::Point p;
        gdi::ColorRef color;
    } dots[] = {
        {dot1, INK},
        {dot2, INK},
        {{dot2.x + 1, dot2.y + 1}, INK},
        {{dot1.x + 1, dot1.y}, OVER},
        {{dot1.x, dot1.y + 1}, OVER},
        {{dot2.x + 2, dot2.y}, OVER},
        {{dot2.x, dot2.y - 1}, OVER},
        {{dot1.x, dot2.y}, OVER},
        {{dot2.x, dot1.y}, OVER},
    };
    for (const auto& d : dots) EXPECT_EQ(t.shown(d.p), d.color) << d.p.x << "," << d.p.y;
}

// A drop in the grid changes cells the canvas does not show; an appended
// column makes the strip longer.
TEST(LibraryPreview, ShowsChangesOfTheCellsOutsideTheOpenOne) {
    Strip t;
    t.showLook(PreviewLook::Dark);
    ASSERT_EQ(t.shown(at1(9, 1)), gdi::WHITE);
    // Cell 0 copied onto cell 2 (Ctrl at the release).
    t.onGrid(kit::WM_LBUTTONDOWN, 0, kit::MK_LBUTTON);
    t.onGrid(kit::WM_MOUSEMOVE, 0, kit::MK_LBUTTON);
    t.h.post(t.h.state().libraryGridWindow, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, kit::makeLong(2 + 2 * (CW + 2), 2));
    t.h.pump();
    EXPECT_EQ(t.panel().preview().hoveredCell(), (gdi::Point{2, 0})) << "a drag marks where it drops";
    t.h.post(t.h.state().libraryGridWindow, kit::WM_LBUTTONUP, kit::MK_CONTROL, kit::makeLong(2 + 2 * (CW + 2), 2));
    t.h.pump();
    ASSERT_EQ(editImage.bitmap()->getPixel(9, 1), MASK);
    EXPECT_EQ(t.shown(at1(9, 1)), DARK) << "the copied mask pixel shows the background";
    EXPECT_EQ(t.shown(at1(8, 0)), RED);
    EXPECT_EQ(t.shown(at2(8, 0)), RED);

    t.h.post(t.panel().hwnd(), kit::WM_COMMAND, kit::makeLong(res::CMD_ADD_COLUMN, 0));
    t.h.pump();
    ASSERT_EQ(t.h.state().imageWidth, 4 * CW);
    EXPECT_EQ(t.panel().preview().extentX, 2 + 2 * 4 * CW + 2);
    EXPECT_EQ(t.shown(at1(12, 0)), gdi::WHITE) << "the new white cell";
    EXPECT_EQ(t.shown(at2(15, 2)), gdi::WHITE);
    EXPECT_EQ(t.shown({at2(15, 2).x + 2, at2(15, 2).y}), DARK) << "past the new end";
}

}  // namespace
