// The shape tools in the running editor: each figure in each style with
// both buttons at 1, 4 and 8 bits, the wide pen's band, the line's stamps,
// the curve's two drags, the previews that never reach the document, the
// recorded rectangles, the status sizes, Esc, and library mode leaving the
// neighbouring pictograms alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr gdi::ColorRef RED = 0x0000FF, BLUE = 0xFF0000;
constexpr int DEPTHS[] = {1, 4, 8};
constexpr int WIDTHS[] = {1, 2, 4, 6, 8};

// Palette indices of the shape tools.
enum ShapeIndex : int {
    LINE = 7, CURVE = 8, RECT = 9, RECT_OUTLINED = 10, RECT_FILLED = 11, ROUND = 12,
    ROUND_OUTLINED = 13, ROUND_FILLED = 14, ELLIPSE = 15, ELLIPSE_OUTLINED = 16, ELLIPSE_FILLED = 17,
};

// A black and white checkerboard (both colours exist at every depth), so
// that a figure's pixels in either colour stand out from what was there.
gdi::ColorRef checkerboard(const gdi::Bitmap&, int x, int y) { return (x + y) % 2 ? gdi::BLACK : gdi::WHITE; }
gdi::ColorRef white(const gdi::Bitmap&, int, int) { return gdi::WHITE; }

// Two colours that differ from each other at this depth.
void setColors(EditorState& s, int depth) {
    s.leftColor = depth == 1 ? gdi::BLACK : RED;
    s.rightColor = depth == 1 ? gdi::WHITE : BLUE;
}

// A new checkered 48 by 48 image of this depth and the two colours for it;
// returns the image as it was.
gdi::BitmapPtr checkeredWithColors(Harness& h, int depth) {
    newImage(h, depth, checkerboard);
    setColors(h.state(), depth);
    return editImage.bitmap()->clone();
}

void dragShape(Harness& h, gdi::Point from, gdi::Point to, bool rightButton = false) {
    const std::uint32_t held = rightButton ? kit::MK_RBUTTON : kit::MK_LBUTTON;
    hover(h, from.x, from.y);
    mouse(h, rightButton ? kit::WM_RBUTTONDOWN : kit::WM_LBUTTONDOWN, held, from.x, from.y);
    mouse(h, kit::WM_MOUSEMOVE, held, (from.x + to.x) / 2, (from.y + to.y) / 2);
    mouse(h, kit::WM_MOUSEMOVE, held, to.x, to.y);
    mouse(h, rightButton ? kit::WM_RBUTTONUP : kit::WM_LBUTTONUP, 0, to.x, to.y);
}

// The first pixel where the document differs from what expect(x, y) says.
std::string documentMismatch(const std::function<gdi::ColorRef(int, int)>& expect) {
    return firstMismatch(*editImage.bitmap(), expect);
}

bool editSurfaceMatchesDocument(const EditorState& s) {
    const gdi::Bitmap& doc = *editImage.bitmap();
    for (int y = 0; y < doc.height(); ++y)
        for (int x = 0; x < doc.width(); ++x)
            if (doc.getValue(x, y) != s.editBitmap->getValue(x, y)) return false;
    return true;
}

// Outlined: the button's colour inside, a border of the other colour w
// pixels wide on every side, w / 2 of them outside the dragged pixels.
TEST(Rectangle, OutlinedHasTheButtonsColourInsideAndABandOfTheOtherWPixelsWide) {
    for (const int depth : DEPTHS) {
        Harness h;
        EditorState& s = h.state();
        const gdi::BitmapPtr before = checkeredWithColors(h, depth);
        chooseTool(h, RECT_OUTLINED);
        for (int wi = 0; wi < 5; ++wi) {
            for (const bool right : {false, true}) {
                const std::string name = std::to_string(depth) + " bits, w " + std::to_string(WIDTHS[wi]) +
                                         (right ? ", right" : ", left");
                s.lineWidthIndex = wi;
                dragShape(h, {10, 12}, {30, 26}, right);
                const gdi::ColorRef inside = right ? s.rightColor : s.leftColor;
                const gdi::ColorRef border = right ? s.leftColor : s.rightColor;
                const int w = WIDTHS[wi], out = w / 2;
                const gdi::Rect band{10 - out, 12 - out, 30 + w - out, 26 + w - out};
                const gdi::Rect inner{band.left + w, band.top + w, band.right - w, band.bottom - w};
                EXPECT_EQ(documentMismatch([&](int x, int y) {
                                 if (inner.contains({x, y})) return inside;
                                 if (band.contains({x, y})) return border;
                                 return before->getPixel(x, y);
                             }), "") << name;
                EXPECT_EQ(s.undoList.last().rect, (gdi::Rect{10 - out, 12 - out, 31 + out, 27 + out})) << name;
                EXPECT_TRUE(editSurfaceMatchesDocument(s)) << name;
                postToCanvas(h, res::CMD_UNDO);
                EXPECT_EQ(documentMismatch(pixelsOf(*before)), "") << name;
            }
        }
    }
}

// Every figure in every style with both buttons, against the engine's own
// figure drawn with the pen and brush the style table gives: filled is pen 1
// and brush of the button's colour B, outlined pen w of the other colour O
// and brush B, empty pen w of B alone. Undo brings back the checkerboard.
TEST(ClosedFigures, EachStyleTakesItsPenAndBrushWithEitherButton) {
    struct Case {
        int paletteIndex;
        gdi::Figure::Kind kind;
        bool filled, outlined;
    };
    const Case cases[] = {
        {RECT, gdi::Figure::Rectangle, false, false},
        {RECT_OUTLINED, gdi::Figure::Rectangle, false, true},
        {RECT_FILLED, gdi::Figure::Rectangle, true, false},
        {ROUND, gdi::Figure::RoundRect, false, false},
        {ROUND_OUTLINED, gdi::Figure::RoundRect, false, true},
        {ROUND_FILLED, gdi::Figure::RoundRect, true, false},
        {ELLIPSE, gdi::Figure::Ellipse, false, false},
        {ELLIPSE_OUTLINED, gdi::Figure::Ellipse, false, true},
        {ELLIPSE_FILLED, gdi::Figure::Ellipse, true, false},
    };
    for (const int depth : DEPTHS) {
        Harness h;
        EditorState& s = h.state();
        const gdi::BitmapPtr before = checkeredWithColors(h, depth);
        s.lineWidthIndex = 2;  // 4 pixels
        for (const Case& c : cases) {
            for (const bool right : {false, true}) {
                const std::string name = std::to_string(depth) + " bits, palette " +
                                         std::to_string(c.paletteIndex) + (right ? ", right" : ", left");
                chooseTool(h, c.paletteIndex);
                dragShape(h, {33, 30}, {8, 6}, right);
                const gdi::ColorRef b = right ? s.rightColor : s.leftColor;
                const gdi::ColorRef o = right ? s.leftColor : s.rightColor;
                const gdi::BitmapPtr expected = before->clone();
                gdi::DC dc(expected.get());
                dc.pen = {gdi::PenStyle::Solid, c.filled ? 1 : 4, c.outlined ? o : b};
                dc.brush = c.filled || c.outlined ? gdi::Brush::solid(b) : gdi::Brush::hollow();
                const gdi::Rect box{8, 6, 34, 31};
                if (c.kind == gdi::Figure::Ellipse) dc.ellipse(box);
                else if (c.kind == gdi::Figure::RoundRect) dc.roundRect(box, 6, 6);
                else dc.rectangle(box);
                EXPECT_EQ(documentMismatch(pixelsOf(*expected)), "") << name;
                postToCanvas(h, res::CMD_UNDO);
                EXPECT_EQ(documentMismatch(pixelsOf(*before)), "") << name;
            }
        }
    }
}

// Both corners are inclusive whichever way the drag goes; the filled style
// draws with a one-pixel pen but records the area of the chosen width.
TEST(Rectangle, FromFiveFiveToTwoEightCoversColumnsTwoToFiveAndRowsFiveToEight) {
    for (const int depth : DEPTHS) {
        Harness h;
        EditorState& s = h.state();
        const gdi::BitmapPtr before = checkeredWithColors(h, depth);
        s.lineWidthIndex = 2;
        chooseTool(h, RECT_FILLED);
        hover(h, 5, 5);
        press(h, 5, 5);
        drag(h, 2, 8);
        EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), "CX:4 CY:4") << depth;
        EXPECT_EQ(documentMismatch(pixelsOf(*before)), "")
            << "the preview stays out of the document, " << depth;
        release(h, 2, 8);
        EXPECT_EQ(documentMismatch([&](int x, int y) {
                         return x >= 2 && x <= 5 && y >= 5 && y <= 8 ? s.leftColor : before->getPixel(x, y);
                     }), "") << depth;
        EXPECT_EQ(s.undoList.count(), 1u);
        EXPECT_EQ(s.undoList.last().rect, (gdi::Rect{0, 3, 8, 11})) << depth;
        EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), "") << depth;
        EXPECT_EQ(s.toolStage, 0);
        EXPECT_EQ(s.previewRect, gdi::Rect{});
        EXPECT_TRUE(s.modified);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    }
}

// A rounded rectangle narrower than 12 pixels previews corners of half its
// width plus one and commits them 6 by 6.
TEST(Rectangle, NarrowRoundedCornersShrinkInThePreviewOnly) {
    Harness h;
    EditorState& s = h.state();
    const gdi::BitmapPtr before = checkeredWithColors(h, 4);
    chooseTool(h, ROUND_FILLED);
    hover(h, 10, 10);
    press(h, 10, 10);
    drag(h, 13, 30);
    const auto figure = [&](int ew, int eh) {
        gdi::BitmapPtr b = before->clone();
        gdi::DC dc(b.get());
        dc.pen = {gdi::PenStyle::Solid, 1, RED};
        dc.brush = gdi::Brush::solid(RED);
        dc.roundRect({10, 10, 14, 31}, ew, eh);
        return b;
    };
    const gdi::BitmapPtr preview = figure(2, 6), committed = figure(6, 6);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(s.editBitmap->getPixel(x, y), preview->getPixel(x, y)) << x << "," << y;
    release(h, 13, 30);
    EXPECT_EQ(documentMismatch(pixelsOf(*committed)), "");
    EXPECT_FALSE(documentMismatch(pixelsOf(*preview)).empty())
        << "the corners differ";
}

// The dot brush makes a one-pixel line with both ends; a click is one stamp.
TEST(Line, TheDotBrushDrawsEveryPixelFromEndToEnd) {
    for (const int depth : DEPTHS) {
        Harness h;
        EditorState& s = h.state();
        newImage(h, depth, white);
        setColors(s, depth);
        s.brushShapeIndex = 2;
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        chooseTool(h, LINE);
        hover(h, 3, 4);
        press(h, 3, 4);
        drag(h, 20, 11);
        EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), "CX:17 CY:7") << depth;
        release(h, 20, 11);
        EXPECT_EQ(docPixel(3, 4), s.leftColor) << depth;
        EXPECT_EQ(docPixel(20, 11), s.leftColor) << depth;
        std::vector<int> perColumn(48, 0);
        for (const gdi::Point p : changedPixels(*before)) ++perColumn[std::size_t(p.x)];
        for (int x = 0; x < 48; ++x)
            EXPECT_EQ(perColumn[std::size_t(x)], x >= 3 && x <= 20 ? 1 : 0) << depth << " column " << x;
        EXPECT_EQ(s.undoList.last().rect, (gdi::Rect{0, 0, 25, 16})) << "the box grown by 5, cut to the image";
        EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), "") << depth;

        // Without moving: a single stamp of the large disc.
        s.brushShapeIndex = 0;
        const gdi::BitmapPtr afterLine = editImage.bitmap()->clone();
        press(h, 35, 35);
        release(h, 35, 35);
        for (const gdi::Point p : changedPixels(*afterLine))
            EXPECT_TRUE((gdi::Rect{31, 31, 39, 39}).contains(p)) << depth << " " << p.x << "," << p.y;
        EXPECT_EQ(docPixel(35, 35), s.leftColor) << depth;
        EXPECT_EQ(s.undoList.count(), 2u);
    }
}

// The brush stamp follows the hovering pointer on the edit surface only.
TEST(Line, TheHoverStampNeverReachesTheDocument) {
    Harness h;
    EditorState& s = h.state();
    s.leftColor = RED;
    chooseTool(h, LINE);
    hover(h, 10, 10);
    EXPECT_EQ(s.editBitmap->getPixel(10, 10), RED);
    hover(h, 20, 10);
    EXPECT_EQ(s.editBitmap->getPixel(10, 10), gdi::WHITE) << "the previous stamp went";
    EXPECT_EQ(s.editBitmap->getPixel(20, 10), RED);
    EXPECT_EQ(docPixel(20, 10), gdi::WHITE);
    EXPECT_TRUE(s.undoList.empty());
}

// A release at another point than the last preview's (after a scroll, the
// same client point is another pixel) commits only the final figure.
TEST(ShapeTools, AReleaseAwayFromTheLastPreviewCommitsOnlyTheFinalFigure) {
    struct Case {
        int tool;
        gdi::Point onFigure;
    };
    const Case cases[] = {{LINE, {12, 14}}, {RECT, {12, 9}}, {ELLIPSE_FILLED, {8, 9}}};
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = RED;
        s.brushShapeIndex = 2;
        chooseTool(h, c.tool);
        hover(h, 5, 5);
        press(h, 5, 5);
        drag(h, 40, 40);
        release(h, 12, 14);
        EXPECT_EQ(docPixel(40, 40), gdi::WHITE) << c.tool;
        EXPECT_EQ(s.editBitmap->getPixel(40, 40), gdi::WHITE) << c.tool;
        EXPECT_EQ(docPixel(c.onFigure.x, c.onFigure.y), RED) << c.tool;
        EXPECT_TRUE(editSurfaceMatchesDocument(s)) << c.tool;
    }
}

// The first release shows the straight chord; moving without a button
// bends the whole curve toward the pointer; the second press freezes the
// first control point and the second drag moves only the second one.
TEST(Curve, ChordThenBendThenTheSecondControlPoint) {
    for (const int depth : DEPTHS) {
        Harness h;
        EditorState& s = h.state();
        const gdi::BitmapPtr before = checkeredWithColors(h, depth);
        chooseTool(h, CURVE);
        hover(h, 5, 20);
        press(h, 5, 20);
        drag(h, 40, 20);
        release(h, 40, 20);
        EXPECT_EQ(s.toolStage, 2);
        EXPECT_EQ(kit::getCapture(), h.canvasWindow()) << "the capture stays for the second drag";
        for (int x = 5; x <= 40; ++x) ASSERT_EQ(s.editBitmap->getPixel(x, 20), s.leftColor) << depth << " " << x;
        EXPECT_TRUE(s.undoList.empty());

        hover(h, 22, 4);
        EXPECT_EQ(s.curvePoints[0], (gdi::Point{22, 4}));
        EXPECT_EQ(s.curvePoints[1], (gdi::Point{22, 4}));
        EXPECT_EQ(s.curvePoints[2], (gdi::Point{40, 20}));
        EXPECT_NE(s.editBitmap->getPixel(22, 20), s.leftColor) << depth << ": the chord bent away";
        EXPECT_EQ(s.editBitmap->getPixel(22, 8), s.leftColor) << depth << ": three quarters of the way";

        press(h, 30, 40);
        EXPECT_EQ(s.toolStage, 3);
        drag(h, 34, 44);
        EXPECT_EQ(s.curvePoints[0], (gdi::Point{22, 4})) << "frozen";
        EXPECT_EQ(s.curvePoints[1], (gdi::Point{34, 44}));
        EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), "") << "the curve shows no size";
        release(h, 34, 44);

        const gdi::BitmapPtr expected = before->clone();
        gdi::DC dc(expected.get());
        dc.pen = {gdi::PenStyle::Solid, 1, s.leftColor};
        dc.moveTo(5, 20);
        const gdi::Point controls[] = {{22, 4}, {34, 44}, {40, 20}};
        dc.polyBezierTo(controls);
        EXPECT_EQ(documentMismatch(pixelsOf(*expected)), "") << depth;
        EXPECT_EQ(s.toolStage, 0);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
        EXPECT_EQ(s.undoList.count(), 1u);
        postToCanvas(h, res::CMD_UNDO);
        EXPECT_EQ(documentMismatch(pixelsOf(*before)), "") << depth;
    }
}

// A second press outside the image leaves stage 2; its release commits
// with both control points at the release point, wherever that is.
TEST(Curve, ASecondPressOutsideTheImageCommitsAtItsRelease) {
    Harness h;
    EditorState& s = h.state();
    s.leftColor = RED;
    s.lineWidthIndex = 1;
    chooseTool(h, CURVE);
    hover(h, 5, 5);
    press(h, 5, 5);
    release(h, 30, 5);
    press(h, 70, 20);
    EXPECT_EQ(s.toolStage, 2);
    release(h, 70, 20);
    EXPECT_EQ(s.toolStage, 0);
    EXPECT_EQ(s.curvePoints[0], (gdi::Point{70, 20}));
    EXPECT_EQ(s.curvePoints[1], (gdi::Point{70, 20}));
    EXPECT_EQ(docPixel(5, 5), RED);
    EXPECT_EQ(docPixel(30, 5), RED);
    EXPECT_EQ(s.undoList.count(), 1u);
    EXPECT_TRUE(editSurfaceMatchesDocument(s));
}

// A move repaints only what changed on the edit surface, in bands: after
// every move, growing, shrinking and crossing the anchor, the canvas shows
// exactly the edit surface (also at 1 bit, where a changed byte holds 8
// pixels).
TEST(ShapeTools, TheCanvasShowsTheEditSurfaceAfterEveryMove) {
    const int tools[] = {RECT_FILLED, ELLIPSE_OUTLINED, LINE};
    for (const int depth : {1, 4}) {
        for (const int tool : tools) {
            Harness h;
            EditorState& s = h.state();
            newImage(h, depth, checkerboard, 300, 200);
            setColors(s, depth);
            chooseTool(h, tool);
            hover(h, 10, 10);
            press(h, 10, 10);
            const gdi::Point moves[] = {{250, 150}, {260, 180}, {120, 60}, {290, 190}, {5, 5}, {299, 199}};
            for (const gdi::Point m : moves) {
                drag(h, m.x, m.y);
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 300; ++x)
                        ASSERT_EQ(kit::shownPixel(h.canvasWindow(), {6 + x, 6 + y}), s.editBitmap->getPixel(x, y))
                            << depth << " bits, tool " << tool << ", move to " << m.x << "," << m.y
                            << ", pixel " << x << "," << y;
            }
        }
    }
}

// Wherever the pointer bends the curve, with every pen, its preview comes
// off the edit surface completely and its commit leaves the edit surface
// and the document alike. A pointer on the edge of the curve's rectangle, or
// a wide pen bent toward a pointer just inside it, draws past that
// rectangle.
TEST(Curve, NoPreviewPixelStaysBehindWhereverThePointerBendsIt) {
    enum Ending { Escape, SecondPressEscape, Commit };
    for (int wi = 0; wi < 5; ++wi) {
        const int w = WIDTHS[wi];
        for (const int dy : {w, w + 1, -w, -w - 1}) {
            for (const Ending ending : {Escape, SecondPressEscape, Commit}) {
                Harness h;
                EditorState& s = h.state();
                s.leftColor = RED;
                s.lineWidthIndex = wi;
                chooseTool(h, CURVE);
                hover(h, 10, 20);
                press(h, 10, 20);
                release(h, 40, 20);
                hover(h, 25, 20 + dy);
                if (ending != Escape) press(h, 25, 20 + dy);
                if (ending == Commit) release(h, 25, 20 + dy);
                else postToCanvas(h, UM_CANCEL);
                EXPECT_TRUE(editSurfaceMatchesDocument(s)) << "w " << w << ", dy " << dy << ", ending " << ending;
            }
        }
    }
}

// Esc takes the preview away and ends the gesture without a record.
TEST(ShapeTools, EscapeCancelsEveryShapeGesture) {
    const int tools[] = {LINE, CURVE, RECT_OUTLINED, ELLIPSE};
    for (const int tool : tools) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = RED;
        s.rightColor = BLUE;
        s.lineWidthIndex = 4;
        chooseTool(h, tool);
        hover(h, 6, 6);
        press(h, 6, 6);
        drag(h, 30, 25);
        ASSERT_FALSE(editSurfaceMatchesDocument(s)) << tool;
        postToCanvas(h, UM_CANCEL);
        EXPECT_EQ(s.toolStage, 0) << tool;
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << tool;
        EXPECT_TRUE(editSurfaceMatchesDocument(s)) << tool;
        release(h, 30, 25);
        EXPECT_TRUE(s.undoList.empty()) << tool;
        EXPECT_EQ(docPixel(30, 25), gdi::WHITE) << tool;
    }
}

// A wide pen's outer half, the large disc of the line and a curve bent far
// out end at the pictogram's border: the neighbours stay byte-identical.
TEST(ShapeTools, InLibraryModeNoFigureTouchesANeighbour) {
    struct Case {
        std::string name;
        int paletteIndex;
        gdi::Point from, to;
    };
    const Case cases[] = {
        {"outlined rectangle over the whole cell", RECT_OUTLINED, {0, 0}, {15, 14}},
        {"empty rounded rectangle", ROUND, {0, 3}, {15, 14}},
        {"outlined ellipse", ELLIPSE_OUTLINED, {0, 0}, {15, 14}},
        {"line along the left edge", LINE, {0, 0}, {0, 14}},
        {"line along the bottom edge", LINE, {0, 14}, {15, 14}},
        {"curve", CURVE, {0, 7}, {15, 7}},
    };
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        openPictogram(h, 1, 1);
        s.leftColor = RED;
        s.rightColor = BLUE;
        s.lineWidthIndex = 4;  // 8 pixels, 4 of them outside
        s.brushShapeIndex = 0;
        chooseTool(h, c.paletteIndex);
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        dragShape(h, c.from, c.to);
        if (c.paletteIndex == CURVE) {
            hover(h, -20, 40);  // bends the curve far below the cell
            press(h, -20, 40);
            release(h, -20, 40);
        }
        const gdi::Rect cell{16, 15, 32, 30};
        bool changedInside = false;
        for (const gdi::Point p : changedPixels(*before)) {
            ASSERT_TRUE(cell.contains(p)) << c.name << " changed " << p.x << "," << p.y;
            changedInside = true;
        }
        EXPECT_TRUE(changedInside) << c.name;
        EXPECT_EQ(s.toolStage, 0) << c.name;
    }
}

}  // namespace
