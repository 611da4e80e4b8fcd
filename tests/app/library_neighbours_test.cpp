// In library mode no tool changes a pixel outside the open pictogram: each
// tool works at each edge of the middle cell of a 3 by 3 block, and the
// eight neighbours stay byte-identical.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "platform/kit/core/loop.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr gdi::ColorRef INK = 0x0000FF;

// A stroke of one tool that reaches past the cell's edge at (x, y).
struct Tool {
    std::string name;
    int paletteIndex;
    std::function<void(Harness&, int x, int y)> stroke;
};

void stampAt(Harness& h, int x, int y) {
    hover(h, x, y);
    press(h, x, y);
    release(h, x, y);
}

void sprayAt(Harness& h, int x, int y) {
    hover(h, x, y);
    press(h, x, y);
    h.post(h.canvasWindow(), kit::WM_TIMER, 173);
    h.pump();
    release(h, x, y);
}

// From inside the cell out past the edge at (x, y), and back.
void pencilAcross(Harness& h, int x, int y) {
    hover(h, 7, 7);
    press(h, 7, 7);
    drag(h, x + (x - 7), y + (y - 7));
    drag(h, 7, 7);
    release(h, 7, 7);
}

TEST(LibraryMode, NoToolTouchesANeighbouringPictogram) {
    const Tool tools[] = {
        {"brush", BRUSH, stampAt},
        {"eraser", ERASER, stampAt},
        {"spray", SPRAY, sprayAt},
        {"pencil", PENCIL, pencilAcross},
        {"fill", FILL, stampAt},
    };
    // The middle of each edge of the 16 by 15 cell.
    const gdi::Point edges[] = {{0, 7}, {15, 7}, {7, 0}, {7, 14}};
    for (const Tool& tool : tools) {
        for (const gdi::Point edge : edges) {
            Harness h;
            EditorState& s = h.state();
            kit::setCalendarClock([] { return 7; });
            openPictogram(h, 1, 1);
            s.leftColor = s.rightColor = INK;
            s.brushShapeIndex = 0;   // the disc of 8
            s.eraserSizeIndex = 3;   // the square of 10
            s.spraySizeIndex = 2;    // 24 across
            chooseTool(h, tool.paletteIndex);
            const gdi::BitmapPtr before = editImage.bitmap()->clone();
            tool.stroke(h, edge.x, edge.y);
            const gdi::Rect cell{16, 15, 32, 30};
            bool changedInside = false;
            for (const gdi::Point p : changedPixels(*before)) {
                ASSERT_TRUE(cell.contains(p)) << tool.name << " at edge " << edge.x << "," << edge.y
                                              << " changed " << p.x << "," << p.y;
                changedInside = true;
            }
            EXPECT_TRUE(changedInside) << tool.name << " painted nothing";
        }
    }
}

}  // namespace
