// Scenarios of "Защитить маску": with it on, no tool changes a pixel of the
// mask colour (pencil, brush, fill, a filled rectangle and its preview, a
// pasted picture put down), while the pixels around them take the paint as
// before; with it off the same gestures paint over them.

#include <gtest/gtest.h>

#include <functional>

#include "image/mask_color.h"
#include "image/palette_change.h"
#include "platform/kit/core/clipboard.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

using namespace canvasfix;

namespace {

constexpr int RECT_FILLED = 11;
constexpr std::uint32_t GREY_ENTRY = 1;  // 0xC0C0C0 in the standard 16 colours

// An icon's outline: a grey frame 8 pixels wide round the 48 x 48 image and
// a grey island at (20, 20) to (27, 27), black inside; grey is the mask.
bool inOutline(int x, int y) {
    const bool frame = x < 8 || y < 8 || x >= 40 || y >= 40;
    const bool island = x >= 20 && x < 28 && y >= 20 && y < 28;
    return frame || island;
}

void outlinedIcon(Harness& h, bool protect) {
    newImage(h, 4, [](const gdi::Bitmap&, int x, int y) { return inOutline(x, y) ? 0xC0C0C0 : gdi::BLACK; });
    ASSERT_TRUE(applyPaletteChange(h.state(), editImage, maskChoice(*editImage.bitmap(), int(GREY_ENTRY))));
    h.state().leftColor = gdi::WHITE;
    if (protect) {
        h.command(res::CMD_PROTECT_MASK);
        h.pump();
    }
    ASSERT_EQ(h.state().maskProtected, protect);
}

// How many outline pixels of bmp (the document, or the edit surface at the
// document's origin) are no longer the mask entry, and how many pixels
// inside the outline changed from black.
struct Painted {
    int overMask = 0, inside = 0;
};
Painted painted(const gdi::Bitmap& bmp) {
    Painted p;
    const std::uint32_t black = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const std::uint32_t v = bmp.getValue(x, y);
            if (inOutline(x, y)) p.overMask += v != GREY_ENTRY;
            else p.inside += v != black;
        }
    return p;
}

void paste10x10Red(Harness& h) {
    gdi::BitmapPtr red = gdi::Bitmap::create(10, 10, 24);
    gdi::DC(red.get()).fillRect({0, 0, 10, 10}, gdi::Brush::solid(gdi::rgb(255, 0, 0)));
    {
        kit::ClipboardSession board(1);
        ASSERT_TRUE(board.opened());
        board->setContents({std::move(red), {}});
    }
    h.command(res::CMD_PASTE);
    h.pump();
    drag(h, 3, 3);
    chooseTool(h, PENCIL);  // puts the paste down where it floats, at (0, 0)
}

struct Gesture {
    const char* name;
    std::function<void(Harness&)> run;
};

const Gesture GESTURES[] = {
    {"pencil",
     [](Harness& h) {
         chooseTool(h, PENCIL);
         press(h, 2, 22);
         drag(h, 16, 22);
         drag(h, 33, 22);
         release(h, 33, 22);
     }},
    {"brush",
     [](Harness& h) {
         chooseTool(h, BRUSH);
         press(h, 2, 24);
         drag(h, 34, 24);
         release(h, 34, 24);
     }},
    {"fill on the outline",
     [](Harness& h) {
         chooseTool(h, FILL);
         press(h, 2, 2);
         release(h, 2, 2);
         chooseTool(h, FILL);
         press(h, 12, 12);
         release(h, 12, 12);
     }},
    {"filled rectangle",
     [](Harness& h) {
         chooseTool(h, RECT_FILLED);
         press(h, 4, 4);
         drag(h, 30, 30);
         release(h, 30, 30);
     }},
    {"pasted picture", paste10x10Red},
};

}  // namespace

TEST(MaskProtection, KeepsEveryToolOffTheMaskPixelsAndOnlyThem) {
    for (const Gesture& g : GESTURES) {
        for (const bool protect : {true, false}) {
            SCOPED_TRACE(std::string(g.name) + (protect ? ", protected" : ", not protected"));
            Harness h;
            outlinedIcon(h, protect);
            g.run(h);
            const Painted doc = painted(*editImage.bitmap());
            EXPECT_GT(doc.inside, 0);
            if (protect) EXPECT_EQ(doc.overMask, 0);
            else EXPECT_GT(doc.overMask, 0);
            EXPECT_EQ(firstMismatch(*h.state().editBitmap, pixelsOf(*editImage.bitmap())), "");
        }
    }
}

// A figure's preview already leaves the mask pixels as they are, so that
// the drag shows what the release will make.
TEST(MaskProtection, AFiguresPreviewShowsWhatItsCommitWillLeave) {
    Harness h;
    outlinedIcon(h, true);
    chooseTool(h, RECT_FILLED);
    press(h, 4, 4);
    drag(h, 30, 30);
    const Painted preview = painted(*h.state().editBitmap);
    EXPECT_GT(preview.inside, 0);
    EXPECT_EQ(preview.overMask, 0);
    release(h, 30, 30);
    EXPECT_EQ(firstMismatch(*h.state().editBitmap, pixelsOf(*editImage.bitmap())), "");
}
