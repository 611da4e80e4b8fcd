// The library cell operations and replaceImage on the program-wide image:
// whole cells of pixels inserted, deleted, appended and dropped, values and
// colour table kept, EditorState in step, the canvas settled first.

#include <gtest/gtest.h>

#include <vector>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/library_cells.h"
#include "image/messages.h"
#include "image/replace_image.h"
#include "platform/kit/core/window.h"

namespace {

using library::Axis;

constexpr int CW = 3, CH = 2;  // the cell
constexpr std::uint32_t WHITE_VALUE = 255;

// Rows of stored values, top first.
using Values = std::vector<std::vector<std::uint32_t>>;

Values blank(int w, int h) {
    return Values(static_cast<std::size_t>(h), std::vector<std::uint32_t>(static_cast<std::size_t>(w)));
}

// A grey ramp: value v is grey v, so white is 255 and no picture value.
std::vector<gdi::RgbQuad> greys() {
    std::vector<gdi::RgbQuad> table;
    for (int v = 0; v < 256; ++v) table.push_back({std::uint8_t(v), std::uint8_t(v), std::uint8_t(v), 0});
    return table;
}

// An image of columns by rows cells, every pixel a value of its own, as the
// program holds it: editImage with EditorState in step.
Values useImage(int columns, int rows) {
    const int w = columns * CW, h = rows * CH;
    gdi::BitmapPtr b = gdi::Bitmap::create(w, h, 8, greys());
    Values v = blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            v[std::size_t(y)][std::size_t(x)] = std::uint32_t(1 + x + y * w);
            b->setValue(x, y, v[std::size_t(y)][std::size_t(x)]);
        }
    editImage.replaceBitmap(std::move(b));
    EditorState& s = editorState;
    s.imageWidth = w;
    s.imageHeight = h;
    s.bitsPerPixel = 8;
    s.libraryCellWidth = CW;
    s.libraryCellHeight = CH;
    s.modified = false;
    return v;
}

Values shown() {
    const gdi::Bitmap& b = *editImage.bitmap();
    Values v = blank(b.width(), b.height());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) v[std::size_t(y)][std::size_t(x)] = b.getValue(x, y);
    return v;
}

// The same change made on the rows of values: white cells in at index
// (columns or rows), or cells from index taken out.
Values withWhite(Values v, Axis a, int index) {
    if (a == Axis::Rows) {
        const std::vector<std::uint32_t> white(v[0].size(), WHITE_VALUE);
        v.insert(v.begin() + index * CH, CH, white);
    } else {
        for (auto& row : v) row.insert(row.begin() + index * CW, CW, WHITE_VALUE);
    }
    return v;
}

Values without(Values v, Axis a, int index) {
    if (a == Axis::Rows) v.erase(v.begin() + index * CH, v.begin() + (index + 1) * CH);
    else
        for (auto& row : v) row.erase(row.begin() + index * CW, row.begin() + (index + 1) * CW);
    return v;
}

void expectInStep(const char* name) {
    EXPECT_EQ(editorState.imageWidth, editImage.bitmap()->width()) << name;
    EXPECT_EQ(editorState.imageHeight, editImage.bitmap()->height()) << name;
    EXPECT_EQ(editImage.bitmap()->colorTable(), greys()) << name;
}

TEST(LibraryCells, InsertAndDeleteMoveWholeCellsAndKeepValues) {
    struct Case {
        const char* name;
        bool insert;
        Axis axis;
        int index;
    };
    const Case cases[] = {
        {"insert column 0", true, Axis::Columns, 0}, {"insert column 1", true, Axis::Columns, 1},
        {"insert column at the end", true, Axis::Columns, 3}, {"insert row 1", true, Axis::Rows, 1},
        {"insert row at the end", true, Axis::Rows, 2},      {"delete column 0", false, Axis::Columns, 0},
        {"delete the last column", false, Axis::Columns, 2}, {"delete row 1", false, Axis::Rows, 1},
    };
    for (const Case& c : cases) {
        const Values before = useImage(3, 2);
        const bool done = c.insert ? library::insertCells(c.axis, c.index) : library::deleteCells(c.axis, c.index);
        ASSERT_TRUE(done) << c.name;
        EXPECT_EQ(shown(), c.insert ? withWhite(before, c.axis, c.index) : without(before, c.axis, c.index))
            << c.name;
        expectInStep(c.name);
        EXPECT_TRUE(editorState.modified) << c.name;
    }
}

// Append rounds a part cell up to a whole one, or adds a cell.
TEST(LibraryCells, AppendGrowsToTheNextWholeCell) {
    Values before = useImage(2, 2);
    ASSERT_TRUE(library::appendCells(Axis::Columns));
    EXPECT_EQ(shown(), withWhite(before, Axis::Columns, 2));
    expectInStep("whole");

    before = useImage(2, 2);
    editImage.replaceBitmap(editImage.copyRect(0, 0, 4, 3));  // 1 1/3 columns, 1 1/2 rows
    editorState.imageWidth = 4;
    editorState.imageHeight = 3;
    ASSERT_TRUE(library::appendCells(Axis::Rows));
    EXPECT_EQ(editorState.imageHeight, 4);
    EXPECT_EQ(shown()[3], std::vector<std::uint32_t>(4, WHITE_VALUE));
    EXPECT_EQ(shown()[2][3], before[2][3]);
    expectInStep("part");
}

TEST(LibraryCells, ADropMovesOrCopiesOneCell) {
    for (const bool copy : {false, true}) {
        const Values before = useImage(2, 2);
        ASSERT_TRUE(library::dropCell({0, 0}, {1, 1}, copy));
        const Values after = shown();
        for (int y = 0; y < CH; ++y)
            for (int x = 0; x < CW; ++x) {
                const std::size_t ty = std::size_t(CH + y), tx = std::size_t(CW + x);
                EXPECT_EQ(after[ty][tx], before[std::size_t(y)][std::size_t(x)]) << copy;
                EXPECT_EQ(after[std::size_t(y)][std::size_t(x)], copy ? before[std::size_t(y)][std::size_t(x)] : WHITE_VALUE)
                    << copy;
            }
        EXPECT_TRUE(editorState.modified);
    }
}

// Refused: nothing changes, the document is not modified.
TEST(LibraryCells, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        int columns, rows;
        bool (*act)();
    };
    const Case cases[] = {
        {"the only column", 1, 2, [] { return library::deleteCells(Axis::Columns, 0); }},
        {"a row past the cells", 2, 2, [] { return library::deleteCells(Axis::Rows, 2); }},
        {"a drop onto itself", 2, 2, [] { return library::dropCell({1, 0}, {1, 0}, false); }},
        {"past the image limit", 2, 2, [] {
             editorState.libraryCellWidth = MAX_IMAGE_SIDE;
             return library::insertCells(Axis::Columns, 0);
         }},
    };
    for (const Case& c : cases) {
        const Values before = useImage(c.columns, c.rows);
        EXPECT_FALSE(c.act()) << c.name;
        EXPECT_EQ(shown(), before) << c.name;
        EXPECT_EQ(editorState.imageWidth, c.columns * CW) << c.name;
        EXPECT_FALSE(editorState.modified) << c.name;
    }
}

// A canvas stand-in that writes down the image width when it is asked to
// put its floating pixels down.
class SettlingCanvas : public kit::Window {
public:
    SettlingCanvas() {
        onMessage(UM_COMMIT_SELECTION, [this](kit::WParam, kit::LParam, bool&) {
            widthsSeen.push_back(editImage.bitmap()->width());
            return kit::LResult(0);
        });
        kit::CreateParams p;
        p.rect = {0, 0, 10, 10};
        create(p);
    }
    std::vector<int> widthsSeen;
};

// The canvas settles on the old image; EditorState follows a change and
// stays when the change fails.
TEST(ReplaceImage, SettlesTheCanvasFirstAndKeepsEditorStateInStep) {
    useImage(2, 2);
    SettlingCanvas canvas;
    editorState.canvasWindow = canvas.hwnd();
    EXPECT_TRUE(recreateImage(10, 7, 4, true, false));
    EXPECT_EQ(canvas.widthsSeen, std::vector<int>{6});
    EXPECT_EQ(editorState.imageWidth, 10);
    EXPECT_EQ(editorState.imageHeight, 7);
    EXPECT_EQ(editorState.bitsPerPixel, 4);

    EXPECT_FALSE(replaceImage([](EditImage&) { return false; }));
    EXPECT_FALSE(recreateImage(MAX_IMAGE_SIDE + 1, 7, 8, true, false));
    EXPECT_EQ(canvas.widthsSeen, (std::vector<int>{6, 10, 10}));
    EXPECT_EQ(editorState.imageWidth, 10);
    EXPECT_EQ(editorState.bitsPerPixel, 4);
    editorState.canvasWindow = kit::NO_WINDOW;
}

}  // namespace

namespace {

using library::Step;

// Three columns by two rows: steps inside, across a row's end and at the
// first and last cells, which stay where they are.
TEST(SteppedCell, ReadingOrderWrapsRowsAndStopsAtTheEnds) {
    struct Case {
        gdi::Point from;
        Step step;
        gdi::Point to;
    } cases[] = {
        {{0, 0}, Step::Next, {1, 0}},     {{2, 0}, Step::Next, {0, 1}},     {{2, 1}, Step::Next, {2, 1}},
        {{1, 1}, Step::Previous, {0, 1}}, {{0, 1}, Step::Previous, {2, 0}}, {{0, 0}, Step::Previous, {0, 0}},
        {{1, 0}, Step::Down, {1, 1}},     {{1, 1}, Step::Down, {1, 1}},     {{2, 1}, Step::Up, {2, 0}},
        {{2, 0}, Step::Up, {2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(library::steppedCell(c.from, c.step, 3, 2), c.to)
            << "from (" << c.from.x << ", " << c.from.y << ") step " << int(c.step);
    }
    EXPECT_EQ(library::steppedCell({0, 0}, Step::Next, 1, 1), (gdi::Point{0, 0})) << "a single cell";
}

TEST(DividingCellSizes, ButtonLikeSizesLargestFirst) {
    using S = library::CellSize;
    struct Case {
        int width, height;
        std::vector<S> sizes;
    } cases[] = {
        {128, 15, {{16, 15}, {8, 15}, {8, 5}, {4, 5}}},
        {96, 30, {{48, 30}, {32, 30}, {24, 30}, {16, 30}, {24, 15}}},  // the five largest of 19
        {97, 15, {}},  // a prime width: no cell of its own fits 15 high
        {3, 3, {}},    // smaller than any cell
        {16, 16, {{16, 16}, {16, 8}, {8, 16}, {8, 8}, {8, 4}}},  // the wider first of two the same size
    };
    for (const Case& c : cases) {
        const std::vector<S> got = library::dividingCellSizes(c.width, c.height);
        std::string shown;
        for (const S& s : got) shown += std::to_string(s.width) + "x" + std::to_string(s.height) + " ";
        EXPECT_EQ(got, c.sizes) << c.width << " x " << c.height << ": " << shown;
    }
}

}  // namespace
