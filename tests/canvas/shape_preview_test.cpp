// Shape previews drawn a band of rows at a time: a figure taller than a band
// shows on the edit surface and the canvas as one drawing of it would, and
// the rows of the preview it replaces go.

#include <gtest/gtest.h>

#include "canvas/tool_values.h"
#include "platform/kit/core/window.h"
#include "tests/canvas/canvas_harness.h"

namespace {

constexpr gdi::ColorRef INK = 0x0000FF, OTHER = 0x00FF00;

TEST(ShapePreview, AFigureTallerThanABandOfRowsShowsAsOneDrawingOfIt) {
    struct Case {
        const char* name;
        int tool;
        bool filled, outlined;
    };
    const Case cases[] = {
        {"filled rectangle", ToolRectangle, true, false},
        {"outlined ellipse", ToolEllipse, false, true},
        {"empty rectangle", ToolRectangle, false, false},
    };
    for (const Case& c : cases) {
        CanvasHarness h(600, 400, 8);
        EditorState& s = h.state();
        s.leftColor = INK;
        s.rightColor = OTHER;
        s.shapeFilled = c.filled;
        s.shapeOutlined = c.outlined;
        s.lineWidthIndex = 2;
        h.choose(c.tool);
        h.hover(10, 10);
        h.press(10, 10);
        h.drag(300, 280);
        h.drag(200, 200);  // smaller both ways: the right and lower parts go
        const gdi::BitmapPtr preview = editImage.copyRect(0, 0, 600, 400);
        for (int y = 0; y < 290; ++y)
            for (int x = 0; x < 390; ++x) {
                const gdi::Rect at = h.canvas().imageRectToClient({x, y, x + 1, y + 1});
                ASSERT_EQ(kit::shownPixel(h.canvasWindow(), {at.left, at.top}), s.editBitmap->getPixel(x, y))
                    << c.name << " shown at " << x << "," << y;
            }
        std::copy_n(s.editBitmap->bits(), s.editBitmap->imageBytes(), preview->bits());
        h.release(200, 200);  // the commit draws the figure whole
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 600; ++x)
                ASSERT_EQ(preview->getValue(x, y), editImage.bitmap()->getValue(x, y)) << c.name << " at " << x << "," << y;
    }
}

}  // namespace
