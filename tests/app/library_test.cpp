// Library mode through the whole program: the library panel's layout and
// buttons, the grid's painting, marking, opening, dragging and its context
// menu, and the canvas kept on the pixels of the open pictogram.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "panels/library_panel.h"
#include "platform/kit/core/menu.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"
#include "tests/app/history_fixtures.h"
#include "tests/kit/recorder.h"

namespace {

using Grid = LibraryGridView;
constexpr int CW = 16, CH = 15;     // the default cell
constexpr int PX = 18, PY = 17;     // its pitch in the grid
constexpr gdi::ColorRef RED = 0x0000FF;

// Every pixel of the picture a value of its own, so that a cell moved by
// a pixel or to the wrong place shows.
void paintPattern(gdi::Bitmap& b) {
    const std::uint32_t values = b.bitsPerPixel() >= 8 ? 256 : 1u << b.bitsPerPixel();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) b.setValue(x, y, std::uint32_t(x * 7 + y * 13 + (x ^ y)) % values);
}

std::vector<std::uint32_t> values(const gdi::Bitmap& b, int left, int top, int w = CW, int h = CH) {
    std::vector<std::uint32_t> out;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) out.push_back(b.getValue(x, y));
    return out;
}
std::vector<std::uint32_t> cellValues(const gdi::Bitmap& b, int c, int r) { return values(b, c * CW, r * CH); }
std::vector<std::uint32_t> whiteCell(const gdi::Bitmap& b) {
    return std::vector<std::uint32_t>(std::size_t(CW * CH), b.encode(gdi::WHITE));
}

// The centre of cell (c, r) and its top-left pixel, in the grid's window
// coordinates with the grid not scrolled.
kit::LParam centreOf(int c, int r) { return kit::makeLong(c * PX + 2 + CW / 2, r * PY + 2 + CH / 2); }
kit::LParam cornerOf(int c, int r) { return kit::makeLong(c * PX + 2, r * PY + 2); }

// The editor in library mode on a picture of the given size and depth.
class Library {
public:
    explicit Library(int width = 48, int height = 45, int depth = 4) {
        EditorState& s = h.state();
        EXPECT_TRUE(editImage.recreate(width, height, depth, false, false));
        s.imageWidth = width;
        s.imageHeight = height;
        s.bitsPerPixel = depth;
        paintPattern(*editImage.bitmap());
        // No command leaves a picture of part rows in library mode any more,
        // but the grid still has to take one.
        canvasfix::libraryModeOn(h);
        EXPECT_NE(panel(), nullptr) << "the splitter makes a library panel";
    }

    LibraryPanel* panel() { return h.frame().clientPane().splitter().libraryPanel(); }
    Grid& grid() { return panel()->grid(); }
    kit::Hwnd gridWindow() { return h.state().libraryGridWindow; }
    gdi::Bitmap& image() { return *editImage.bitmap(); }

    void mouse(std::uint32_t message, kit::LParam at, std::uint32_t keys = 0) {
        h.post(gridWindow(), message, keys, at);
        h.pump();
    }
    void click(int c, int r) {
        mouse(kit::WM_LBUTTONDOWN, centreOf(c, r), kit::MK_LBUTTON);
        mouse(kit::WM_LBUTTONUP, centreOf(c, r));
    }
    void doubleClick(kit::LParam at) {
        mouse(kit::WM_LBUTTONDOWN, at, kit::MK_LBUTTON);
        mouse(kit::WM_LBUTTONUP, at);
        mouse(kit::WM_LBUTTONDBLCLK, at, kit::MK_LBUTTON);
        mouse(kit::WM_LBUTTONUP, at);
    }
    void open(int c, int r) { doubleClick(centreOf(c, r)); }
    // Picks a command from the context menu opened at a window point.
    std::vector<kit::MenuItem> menu(kit::LParam at, int command) {
        h.modal().answerCommand(command);
        const std::size_t asked = h.modal().asked.size();
        mouse(kit::WM_RBUTTONDOWN, at, kit::MK_RBUTTON);
        if (h.modal().asked.size() != asked + 1) return {};
        return h.modal().asked.back().menu.items;
    }
    // Drags the picture of one cell onto another: the first move brings the
    // pointer to the picture's corner, the second takes it to the target's.
    void dragCell(int fromC, int fromR, int toC, int toR, std::uint32_t pressKeys, std::uint32_t moveKeys,
                  std::uint32_t releaseKeys) {
        mouse(kit::WM_LBUTTONDOWN, centreOf(fromC, fromR), kit::MK_LBUTTON | pressKeys);
        dropOn(toC, toR, moveKeys, releaseKeys);
    }
    void dropOn(int toC, int toR, std::uint32_t moveKeys, std::uint32_t releaseKeys) {
        mouse(kit::WM_MOUSEMOVE, kit::makeLong(0, 0), kit::MK_LBUTTON | moveKeys);
        mouse(kit::WM_MOUSEMOVE, cornerOf(toC, toR), kit::MK_LBUTTON | moveKeys);
        mouse(kit::WM_LBUTTONUP, cornerOf(toC, toR), releaseKeys);
    }

    Harness h;
};

// The canvas shows the open pictogram's pixels, and a pencil dot made there
// lands on the same pixel of the image.
void expectCanvasOnOpenPictogram(Library& l, const std::string& after) {
    EditorState& s = l.h.state();
    ASSERT_TRUE(s.editBitmap) << after;
    EXPECT_EQ(values(*s.editBitmap, 0, 0), values(l.image(), s.editOriginX, s.editOriginY)) << after;
    // What the image stores for a colour, read back.
    const auto stored = [&l](gdi::ColorRef c) { return l.image().decode(l.image().encode(c)); };
    const gdi::ColorRef was = l.image().getPixel(s.editOriginX + 3, s.editOriginY + 4);
    const gdi::ColorRef ink = stored(was == stored(gdi::BLACK) ? gdi::WHITE : gdi::BLACK);
    s.leftColor = ink;
    canvasfix::chooseTool(l.h, canvasfix::PENCIL);
    canvasfix::hover(l.h, 3, 4);
    canvasfix::press(l.h, 3, 4);
    canvasfix::release(l.h, 3, 4);
    EXPECT_EQ(l.image().getPixel(s.editOriginX + 3, s.editOriginY + 4), ink) << after;
    EXPECT_EQ(s.editBitmap->getPixel(3, 4), ink) << after;
}

void fillUndo(EditorState& s) {
    s.undoList.pushEmpty();
    s.redoList.pushEmpty();
}
bool undoEmpty(const EditorState& s) { return s.undoList.count() + s.redoList.count() == 0; }
// What fillUndo left, and the command's one step of the whole image on it.
bool oneImageStep(const EditorState& s) {
    return s.undoList.count() == 2 && s.undoList.last().kind == UndoImage && s.redoList.empty();
}

std::vector<std::string> boxTexts(const kit::RecordingModal& m) {
    std::vector<std::string> out;
    for (const kit::ModalQuestion& q : m.asked)
        if (q.kind == kit::ModalQuestion::Kind::MessageBox) out.push_back(q.box.text);
    return out;
}

TEST(LibraryPanel, LaysOutThePreviewTheButtonsAndTheGrid) {
    Library l;
    LibraryPanel& p = *l.panel();
    const kit::Rect panel = kit::clientRect(p.hwnd());
    EXPECT_EQ(kit::windowRect(p.previewWindow()), (kit::Rect{4, 4, 22, 21}));
    EXPECT_EQ(kit::clientRect(p.previewWindow()), (kit::Rect{0, 0, 16, 15}));
    EXPECT_FALSE(kit::scrollBarShown(p.previewWindow(), kit::SB_HORZ));
    EXPECT_FALSE(kit::scrollBarShown(p.previewWindow(), kit::SB_VERT));
    EXPECT_EQ(kit::windowRect(p.addRowButton()), (kit::Rect{28, 2, 48, 22}));
    EXPECT_EQ(kit::windowRect(p.addColumnButton()), (kit::Rect{50, 2, 70, 22}));
    EXPECT_EQ(kit::windowRect(p.previewLookButton()), (kit::Rect{72, 2, 92, 22}));
    EXPECT_EQ(kit::toolTip(p.addRowButton()), "Добавить строку");
    EXPECT_EQ(kit::toolTip(p.addColumnButton()), "Добавить колонку");
    EXPECT_EQ(kit::windowRect(p.gridWindow()), (kit::Rect{0, 23, panel.width(), panel.height()}));
    EXPECT_EQ(l.h.state().previewWindow, p.previewWindow());
    EXPECT_EQ(p.grid().selectedCell(), (gdi::Point{0, 0}));

    // The grid: cells apart by white gaps, a red frame in the gap round the
    // marked cell (0, 0) and the black outline round all of them.
    const kit::Hwnd g = l.gridWindow();
    struct Dot {
        int x, y;
        gdi::ColorRef color;
        const char* what;
    };
    const Dot dots[] = {
        {2, 2, l.image().getPixel(0, 0), "cell (0, 0)"},
        {2 + PX + 5, 2 + PY + 4, l.image().getPixel(CW + 5, CH + 4), "cell (1, 1)"},
        {1, 1, RED, "inner ring"},
        {19, 9, RED, "outer ring, right"},
        {18, 9, RED, "inner ring, right"},
        {36, 9, gdi::WHITE, "gap between (1, 0) and (2, 0)"},
        {0, 0, gdi::BLACK, "outline corner"},
        {56, 30, gdi::BLACK, "outline, right"},
        {30, 53, gdi::BLACK, "outline, bottom"},
        {57, 30, gdi::WHITE, "past the outline"},
    };
    for (const Dot& d : dots) EXPECT_EQ(kit::shownPixel(g, {d.x, d.y}), d.color) << d.what;
}

TEST(LibraryGrid, AClickMarksACellAndADoubleClickOpensIt) {
    Library l;
    EditorState& s = l.h.state();
    fillUndo(s);
    l.click(1, 2);
    EXPECT_EQ(l.grid().selectedCell(), (gdi::Point{1, 2}));
    EXPECT_EQ(kit::shownPixel(l.gridWindow(), {PX + 1, 2 * PY + 1}), RED);
    EXPECT_NE(kit::shownPixel(l.gridWindow(), {1, 1}), RED) << "the old frame is gone";
    EXPECT_EQ(s.editOriginX, 0) << "a click opens nothing";
    EXPECT_FALSE(undoEmpty(s));

    const std::vector<std::uint32_t> before = values(l.image(), 0, 0, 48, 45);
    l.open(2, 1);
    EXPECT_EQ(s.editOriginX, 2 * CW);
    EXPECT_EQ(s.editOriginY, CH);
    EXPECT_EQ(l.panel()->currentCell(), (gdi::Point{2, 1}));
    EXPECT_EQ(s.undoList.count() + s.redoList.count(), 2u) << "opening keeps the history";
    EXPECT_EQ(values(l.image(), 0, 0, 48, 45), before) << "the press and release before it change nothing";
    EXPECT_EQ(kit::shownPixel(s.previewWindow, {3, 4}), l.image().getPixel(2 * CW + 3, CH + 4));
    expectCanvasOnOpenPictogram(l, "a double click");

    // The last gap pixels right of and below the grid open nothing.
    for (const kit::LParam at : {kit::makeLong(55, 10), kit::makeLong(10, 52)}) {
        l.doubleClick(at);
        EXPECT_EQ(s.editOriginX, 2 * CW);
        EXPECT_EQ(s.editOriginY, CH);
    }
}

TEST(LibraryGrid, ADragMovesAPictogramOrCopiesItWhenCtrlIsHeldAtTheRelease) {
    struct Case {
        int depth;
        std::uint32_t press, moves, release;
        bool copies;
    };
    const std::uint32_t CTRL = kit::MK_CONTROL;
    const Case cases[] = {
        {1, 0, 0, 0, false},        {1, CTRL, CTRL, CTRL, true}, {4, 0, 0, 0, false},
        {4, CTRL, CTRL, CTRL, true}, {8, 0, 0, 0, false},        {8, CTRL, CTRL, CTRL, true},
        {4, 0, CTRL, 0, false},     {4, CTRL, 0, CTRL, true},    {4, 0, 0, CTRL, true},
        {4, CTRL, CTRL, 0, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.depth) + " bits, keys " + std::to_string(c.press) + "/" +
                                 std::to_string(c.moves) + "/" + std::to_string(c.release);
        Library l(48, 45, c.depth);
        const std::vector<std::uint32_t> source = cellValues(l.image(), 0, 0);
        const std::vector<std::uint32_t> beside = cellValues(l.image(), 1, 0);
        l.mouse(kit::WM_LBUTTONDOWN, centreOf(0, 0), kit::MK_LBUTTON | c.press);
        EXPECT_EQ(kit::visibleCursor(), 0u) << name << ": the pointer hides";
        EXPECT_EQ(kit::getCapture(), l.gridWindow()) << name;
        l.dropOn(2, 1, c.moves, c.release);
        EXPECT_EQ(cellValues(l.image(), 2, 1), source) << name;
        EXPECT_EQ(cellValues(l.image(), 0, 0), c.copies ? source : whiteCell(l.image())) << name;
        EXPECT_EQ(cellValues(l.image(), 1, 0), beside) << name;
        EXPECT_EQ(l.grid().selectedCell(), (gdi::Point{2, 1})) << name;
        EXPECT_TRUE(l.h.state().modified) << name;
        EXPECT_EQ(kit::visibleCursor(), kit::IDC_ARROW) << name << ": the pointer is back";
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << name;
        EXPECT_EQ(kit::cursorPos(l.gridWindow()), (kit::Point{2 * PX + 2 + CW / 2, PY + 2 + CH / 2}))
            << name << ": the pointer holds the picture where it was grabbed";
    }
}

// The source cell shows white in move mode and its picture in copy mode,
// following Ctrl at each move; a drop on the cell itself, past the cells or
// without a move changes nothing.
// A tool chosen while a cell is dragged ends the canvas's gestures only:
// the grid keeps the mouse, and the drop still lands.
TEST(LibraryGrid, AToolChosenDuringADragLeavesTheGridItsCapture) {
    Library l;
    canvasfix::chooseTool(l.h, canvasfix::PENCIL);
    const std::vector<std::uint32_t> source = cellValues(l.image(), 0, 0);
    l.mouse(kit::WM_LBUTTONDOWN, centreOf(0, 0), kit::MK_LBUTTON);
    canvasfix::chooseTool(l.h, canvasfix::ERASER);
    EXPECT_EQ(kit::getCapture(), l.gridWindow());
    l.dropOn(2, 1, 0, 0);
    EXPECT_EQ(cellValues(l.image(), 2, 1), source);
}

TEST(LibraryGrid, TheDragShowsItsModeAndSomeDropsChangeNothing) {
    Library l;
    const gdi::ColorRef picture = l.image().getPixel(0, 0);
    const kit::Hwnd g = l.gridWindow();
    l.mouse(kit::WM_LBUTTONDOWN, centreOf(0, 0), kit::MK_LBUTTON);
    EXPECT_EQ(l.grid().dragMode(), Grid::DRAG_MOVE);
    l.mouse(kit::WM_MOUSEMOVE, centreOf(0, 0), kit::MK_LBUTTON);
    l.mouse(kit::WM_MOUSEMOVE, cornerOf(1, 1), kit::MK_LBUTTON);
    EXPECT_EQ(kit::shownPixel(g, {2, 2}), gdi::WHITE);
    EXPECT_EQ(kit::shownPixel(g, {PX + 2, PY + 2}), picture) << "the picture follows";
    l.mouse(kit::WM_MOUSEMOVE, cornerOf(1, 1), kit::MK_LBUTTON | kit::MK_CONTROL);
    EXPECT_EQ(l.grid().dragMode(), Grid::DRAG_COPY);
    EXPECT_EQ(kit::shownPixel(g, {2, 2}), picture);
    l.mouse(kit::WM_MOUSEMOVE, kit::makeLong(500, -40), kit::MK_LBUTTON);
    EXPECT_EQ(l.grid().dragMode(), Grid::DRAG_MOVE);
    EXPECT_EQ(kit::shownPixel(g, {2, 2}), gdi::WHITE);
    EXPECT_EQ(kit::cursorPos(g), (kit::Point{2 * PX + 2, 2})) << "the pointer stays inside the grid";
    l.mouse(kit::WM_LBUTTONUP, cornerOf(0, 0), 0);

    const std::vector<std::uint32_t> before = values(l.image(), 0, 0, 48, 45);
    l.h.state().modified = false;
    l.click(1, 1);                   // no movement
    l.dragCell(1, 1, 1, 1, 0, 0, 0);  // onto itself
    EXPECT_EQ(values(l.image(), 0, 0, 48, 45), before);
    EXPECT_FALSE(l.h.state().modified);
}

// Whatever changes the pixels under the open pictogram opens it again; a
// drop elsewhere leaves the canvas alone. Each drop is one step of the history.
TEST(LibraryGrid, ADropOnOrFromTheOpenPictogramReopensIt) {
    struct Case {
        const char* name;
        int fromC, fromR, toC, toR;
        std::uint32_t release;
    };
    const Case cases[] = {
        {"onto it", 0, 0, 1, 1, kit::MK_CONTROL},
        {"moved away from it", 1, 1, 2, 0, 0},
        {"copied away from it", 1, 1, 2, 0, kit::MK_CONTROL},
        {"elsewhere", 0, 0, 2, 2, 0},
    };
    for (const Case& c : cases) {
        Library l;
        EditorState& s = l.h.state();
        l.open(1, 1);
        fillUndo(s);
        l.dragCell(c.fromC, c.fromR, c.toC, c.toR, 0, 0, c.release);
        EXPECT_EQ(s.editOriginX, CW) << c.name;
        EXPECT_EQ(s.editOriginY, CH) << c.name;
        EXPECT_TRUE(oneImageStep(s)) << c.name;
        expectCanvasOnOpenPictogram(l, c.name);
    }
}

// Insert puts a white column (row) at the mark and opens its new cell; the
// picture keeps its own colours.
TEST(LibraryGrid, InsertingAColumnOrRowOpensTheNewWhiteCell) {
    struct Case {
        int command;
        int markC, markR;
        int width, height;
        int openC, openR;
    };
    const Case cases[] = {
        {res::CMD_INSERT_COLUMN, 0, 1, 64, 45, 0, 1},
        {res::CMD_INSERT_ROW, 2, 0, 48, 60, 2, 0},
        {res::CMD_INSERT_COLUMN, 1, 2, 64, 45, 1, 2},
    };
    for (const Case& c : cases) {
        Library l;
        EditorState& s = l.h.state();
        std::vector<gdi::RgbQuad> table(16);
        for (int i = 0; i < 16; ++i) table[std::size_t(i)] = gdi::toQuad(gdi::rgb(i * 16, 255 - i * 9, i * 5));
        l.image().setColorTable(table);
        const gdi::BitmapPtr before = l.image().clone();
        l.open(2, 2);
        fillUndo(s);
        l.menu(centreOf(c.markC, c.markR), c.command);
        const std::string name = "command " + std::to_string(c.command) + " at " + std::to_string(c.markC);
        ASSERT_EQ(s.imageWidth, c.width) << name;
        ASSERT_EQ(s.imageHeight, c.height) << name;
        EXPECT_EQ(l.image().width(), c.width) << name;
        EXPECT_EQ(l.image().colorTable(), table) << name;
        const bool columns = c.command == res::CMD_INSERT_COLUMN;
        const int at = columns ? c.markC : c.markR;
        for (int i = 0; i < 3; ++i) {
            const int moved = i >= at ? i + 1 : i;
            EXPECT_EQ(columns ? cellValues(l.image(), moved, 1) : cellValues(l.image(), 1, moved),
                      columns ? cellValues(*before, i, 1) : cellValues(*before, 1, i))
                << name << ", old " << i;
        }
        EXPECT_EQ(columns ? cellValues(l.image(), at, 0) : cellValues(l.image(), 0, at), whiteCell(l.image())) << name;
        EXPECT_EQ(s.editOriginX, c.openC * CW) << name;
        EXPECT_EQ(s.editOriginY, c.openR * CH) << name;
        EXPECT_TRUE(oneImageStep(s)) << name;
        EXPECT_TRUE(s.modified) << name;
        expectCanvasOnOpenPictogram(l, name);
    }
}

// Deleting the open column opens the marked cell; one before it moves the
// open pictogram, which is opened at its new place; one after it leaves
// the canvas alone. Deleting the last column marks the one before it.
TEST(LibraryGrid, DeletingAColumnOrRowKeepsTheCanvasOnItsPictogram) {
    struct Case {
        const char* name;
        int command;
        int markC, markR;
        int openC, openR;      // opened before the deletion
        int nowC, nowR;        // open afterwards
        gdi::Point markAfter;
    };
    const Case cases[] = {
        {"the open column", res::CMD_DELETE_COLUMN, 1, 0, 1, 2, 1, 0, {1, 0}},
        {"a column before the open one", res::CMD_DELETE_COLUMN, 0, 0, 2, 1, 1, 1, {0, 0}},
        {"a column after the open one", res::CMD_DELETE_COLUMN, 2, 0, 1, 1, 1, 1, {1, 0}},
        {"the last column, open", res::CMD_DELETE_COLUMN, 2, 1, 2, 2, 1, 1, {1, 1}},
        {"a row before the open one", res::CMD_DELETE_ROW, 0, 0, 1, 2, 1, 1, {0, 0}},
        {"the last row, after the open one", res::CMD_DELETE_ROW, 2, 2, 0, 1, 0, 1, {2, 1}},
    };
    for (const Case& c : cases) {
        Library l;
        EditorState& s = l.h.state();
        const gdi::BitmapPtr before = l.image().clone();
        l.open(c.openC, c.openR);
        fillUndo(s);
        const std::vector<std::uint32_t> opened = cellValues(l.image(), c.openC, c.openR);
        l.menu(centreOf(c.markC, c.markR), c.command);
        const bool columns = c.command == res::CMD_DELETE_COLUMN;
        EXPECT_EQ(s.imageWidth, columns ? 32 : 48) << c.name;
        EXPECT_EQ(s.imageHeight, columns ? 45 : 30) << c.name;
        EXPECT_EQ(l.grid().selectedCell(), c.markAfter) << c.name;
        EXPECT_EQ(s.editOriginX, c.nowC * CW) << c.name;
        EXPECT_EQ(s.editOriginY, c.nowR * CH) << c.name;
        EXPECT_TRUE(oneImageStep(s)) << c.name;
        const int deleted = columns ? c.markC : c.markR;
        if ((columns ? c.openC : c.openR) != deleted) {
            EXPECT_EQ(cellValues(l.image(), c.nowC, c.nowR), opened) << c.name << ": the same pictogram";
        }
        const int after = deleted == 2 ? 1 : deleted;  // what is at the deleted place now
        if (deleted < 2) {
            EXPECT_EQ(columns ? cellValues(l.image(), after, 0) : cellValues(l.image(), 0, after),
                      columns ? cellValues(*before, after + 1, 0) : cellValues(*before, 0, after + 1))
                << c.name;
        }
        expectCanvasOnOpenPictogram(l, c.name);
    }
}

TEST(LibraryGrid, TheOnlyColumnOrRowCannotBeDeleted) {
    Library l(16, 15);
    const std::vector<kit::MenuItem> items = l.menu(centreOf(0, 0), res::CMD_DELETE_COLUMN);
    ASSERT_EQ(items.size(), 4u);
    for (const int command : {res::CMD_DELETE_COLUMN, res::CMD_DELETE_ROW}) {
        EXPECT_TRUE(kit::findMenuItem(items, command)->grayed) << command;
        l.h.post(l.gridWindow(), kit::WM_COMMAND, kit::WParam(command));
        l.h.pump();
    }
    EXPECT_FALSE(kit::findMenuItem(items, res::CMD_INSERT_COLUMN)->grayed);
    EXPECT_EQ(l.h.state().imageWidth, 16);
    EXPECT_EQ(l.h.state().imageHeight, 15);
    EXPECT_FALSE(l.h.state().modified);
}

// The menu opened over the white area right of or below the grid: Insert
// appends, Delete is grayed and does nothing.
TEST(LibraryGrid, AMarkPastTheCellsAppendsOrDoesNothing) {
    Library l;
    EditorState& s = l.h.state();
    const kit::LParam right = kit::makeLong(100, 10), below = kit::makeLong(10, 70);
    for (const kit::LParam at : {right, below}) {
        const std::vector<kit::MenuItem> items = l.menu(at, 0);
        EXPECT_TRUE(kit::findMenuItem(items, res::CMD_DELETE_COLUMN)->grayed);
        EXPECT_TRUE(kit::findMenuItem(items, res::CMD_DELETE_ROW)->grayed);
        for (const int command : {res::CMD_DELETE_COLUMN, res::CMD_DELETE_ROW}) {
            l.h.post(l.gridWindow(), kit::WM_COMMAND, kit::WParam(command));
            l.h.pump();
        }
        EXPECT_EQ(s.imageWidth, 48);
        EXPECT_EQ(s.imageHeight, 45);
    }
    const gdi::BitmapPtr before = l.image().clone();
    l.menu(right, res::CMD_INSERT_COLUMN);
    EXPECT_EQ(s.imageWidth, 64);
    EXPECT_EQ(values(l.image(), 0, 0, 48, 45), values(*before, 0, 0, 48, 45));
    EXPECT_EQ(cellValues(l.image(), 3, 0), whiteCell(l.image()));
    EXPECT_EQ(s.editOriginX, 3 * CW) << "the new cell opens";
    EXPECT_EQ(s.editOriginY, 0);
    l.menu(below, res::CMD_INSERT_ROW);
    EXPECT_EQ(s.imageHeight, 60);
    EXPECT_EQ(s.editOriginX, 0);
    EXPECT_EQ(s.editOriginY, 3 * CH);
    expectCanvasOnOpenPictogram(l, "an appended row");
}

// The buttons append a row (column) of white cells, rounding a part cell up
// to a whole one; the grid scrolls to show the new end.
TEST(LibraryPanel, TheButtonsAppendARowOrAColumnOfCells) {
    struct Case {
        int width, height;
        bool row;
        int newWidth, newHeight;
    };
    const Case cases[] = {
        {48, 45, true, 48, 60},
        {48, 50, true, 48, 60},
        {48, 45, false, 64, 45},
    };
    for (const Case& c : cases) {
        Library l(c.width, c.height);
        EditorState& s = l.h.state();
        l.open(1, 1);
        fillUndo(s);
        const gdi::BitmapPtr before = l.image().clone();
        const kit::Hwnd button = c.row ? l.panel()->addRowButton() : l.panel()->addColumnButton();
        l.h.post(button, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(5, 5));
        l.h.post(button, kit::WM_LBUTTONUP, 0, kit::makeLong(5, 5));
        l.h.pump();
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(s.imageWidth, c.newWidth) << name;
        EXPECT_EQ(s.imageHeight, c.newHeight) << name;
        EXPECT_EQ(values(l.image(), 0, 0, c.width, c.height), values(*before, 0, 0, c.width, c.height)) << name;
        EXPECT_EQ(l.image().getPixel(c.newWidth - 1, c.newHeight - 1), gdi::WHITE) << name;
        EXPECT_EQ(s.editOriginX, CW) << name << ": nothing else opens";
        EXPECT_TRUE(oneImageStep(s)) << name;
        EXPECT_TRUE(s.modified) << name;
    }

    // A grid taller than its view scrolls down to the new last row.
    Library tall(48, 40 * CH);
    Grid& grid = tall.grid();
    tall.h.post(tall.panel()->hwnd(), kit::WM_COMMAND, kit::makeLong(res::CMD_ADD_ROW, 0));
    tall.h.pump();
    const int client = kit::clientRect(tall.gridWindow()).height();
    ASSERT_LT(client, 41 * PY);
    EXPECT_EQ(grid.scrollY, 41 * PY - client);
    EXPECT_EQ(kit::scrollInfo(tall.gridWindow(), kit::SB_VERT).pos, grid.scrollY);
}

// A picture smaller than a cell opens its first pictogram reaching past the
// image's end, where the canvas shows what the image does not hold. A row
// (column) appended there brings white pixels into that part, so the canvas
// opens the pictogram again.
TEST(LibraryPanel, AnAppendUnderTheOpenPictogramReopensIt) {
    for (const bool row : {true, false}) {
        Library l(row ? 48 : 10, row ? 10 : 45, 1);
        EditorState& s = l.h.state();
        fillUndo(s);
        const kit::Hwnd button = row ? l.panel()->addRowButton() : l.panel()->addColumnButton();
        l.h.post(button, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(5, 5));
        l.h.post(button, kit::WM_LBUTTONUP, 0, kit::makeLong(5, 5));
        l.h.pump();
        const std::string name = row ? "a row" : "a column";
        EXPECT_EQ(s.imageWidth, row ? 48 : CW) << name;
        EXPECT_EQ(s.imageHeight, row ? CH : 45) << name;
        EXPECT_TRUE(oneImageStep(s)) << name;
        expectCanvasOnOpenPictogram(l, name + " appended under the open pictogram");
    }
}

TEST(LibraryGrid, ResizingThePanelScrollsTheGridBackToItsCorner) {
    Library l(48 * 4, 40 * CH);
    Grid& grid = l.grid();
    l.h.post(l.gridWindow(), kit::WM_VSCROLL, kit::makeLong(kit::SB_PAGEDOWN, 0));
    l.h.post(l.gridWindow(), kit::WM_HSCROLL, kit::makeLong(kit::SB_PAGEDOWN, 0));
    l.h.pump();
    ASSERT_GT(grid.scrollY, 0);
    ASSERT_GT(grid.scrollX, 0);
    const kit::Rect r = kit::windowRect(l.panel()->hwnd());
    kit::moveWindow(l.panel()->hwnd(), {r.left, r.top, r.right + 7, r.bottom - 9});
    l.h.pump();
    EXPECT_EQ(grid.scrollX, 0);
    EXPECT_EQ(grid.scrollY, 0);
}

// A new column or row that would pass the image limit is refused with a
// message; nothing changes.
TEST(LibraryGrid, ACellPastTheImageLimitIsRefused) {
    struct Case {
        int width, height;
        int command;
        bool fromPanel;
    };
    const Case cases[] = {
        {65520, 15, res::CMD_INSERT_COLUMN, false},
        {65520, 15, res::CMD_ADD_COLUMN, true},
        {16, 65535, res::CMD_INSERT_ROW, false},
        {16, 65535, res::CMD_ADD_ROW, true},
    };
    for (const Case& c : cases) {
        Library l(c.width, c.height, 1);
        EditorState& s = l.h.state();
        s.modified = false;
        const kit::Hwnd to = c.fromPanel ? l.panel()->hwnd() : l.gridWindow();
        l.h.post(to, kit::WM_COMMAND, kit::makeLong(c.command, 0));
        l.h.pump();
        EXPECT_EQ(boxTexts(l.h.modal()), std::vector<std::string>{res::loadString(res::IDS_CANNOT_CREATE)})
            << c.command;
        EXPECT_EQ(s.imageWidth, c.width) << c.command;
        EXPECT_EQ(s.imageHeight, c.height) << c.command;
        EXPECT_EQ(l.image().width(), c.width) << c.command;
        EXPECT_FALSE(s.modified) << c.command;
    }
}

// A canvas stand-in holding a floating selection: putting it down writes
// down the image width at that moment.
class FloatingSelection : public kittest::Recorder {
public:
    explicit FloatingSelection(kittest::Log& log) : Recorder(log, "canvas") {
        onMessage(UM_COMMIT_SELECTION, [this](kit::WParam, kit::LParam, bool&) {
            widthsSeen.push_back(editorState.imageWidth);
            editorState.selectionActive = false;
            return kit::LResult(0);
        });
    }
    std::vector<int> widthsSeen;
};

// Every grid command, the buttons and library mode going off put a floating
// selection down before anything else.
TEST(LibraryGrid, EveryCellCommandPutsAFloatingSelectionDownFirst) {
    struct Case {
        const char* name;
        std::function<void(Library&)> act;
    };
    const Case cases[] = {
        {"insert column", [](Library& l) { l.menu(centreOf(0, 0), res::CMD_INSERT_COLUMN); }},
        {"insert row", [](Library& l) { l.menu(centreOf(0, 0), res::CMD_INSERT_ROW); }},
        {"delete column", [](Library& l) { l.menu(centreOf(0, 0), res::CMD_DELETE_COLUMN); }},
        {"delete row", [](Library& l) { l.menu(centreOf(0, 0), res::CMD_DELETE_ROW); }},
        {"add row", [](Library& l) { l.h.post(l.panel()->hwnd(), kit::WM_COMMAND, res::CMD_ADD_ROW); }},
        {"add column", [](Library& l) { l.h.post(l.panel()->hwnd(), kit::WM_COMMAND, res::CMD_ADD_COLUMN); }},
        {"drop", [](Library& l) { l.dragCell(0, 0, 1, 0, 0, 0, 0); }},
        {"double click", [](Library& l) { l.open(1, 1); }},
        {"Ctrl+Right", [](Library& l) { l.h.key(kit::VK_RIGHT, Harness::Ctrl); }},
        {"library mode off", [](Library& l) { l.h.command(res::CMD_LIBRARY_MODE); }},
    };
    for (const Case& c : cases) {
        Library l;
        kittest::Log log;
        FloatingSelection canvas(log);
        canvas.make(l.h.frame().clientWindow(), {0, 0, 10, 10});
        EditorState& s = l.h.state();
        const kit::Hwnd realCanvas = s.canvasWindow;
        s.canvasWindow = canvas.hwnd();
        s.currentTool = ToolSelectRect;
        s.selectionActive = true;
        c.act(l);
        l.h.pump();
        s.canvasWindow = realCanvas;
        EXPECT_EQ(canvas.widthsSeen, std::vector<int>{48}) << c.name;
        EXPECT_FALSE(s.selectionActive) << c.name;
    }
}

// Every cell command with the pictogram (1, 1) open is one step: Undo gives
// back the image, the cell size and the open pictogram byte for byte, Redo
// the command's result.
TEST(LibraryGrid, EveryCellCommandIsUndoneAndRedone) {
    struct Case {
        const char* name;
        std::function<void(Library&)> act;
    };
    const Case cases[] = {
        {"insert column", [](Library& l) { l.menu(centreOf(0, 0), res::CMD_INSERT_COLUMN); }},
        {"insert row", [](Library& l) { l.menu(centreOf(1, 1), res::CMD_INSERT_ROW); }},
        {"delete the open column", [](Library& l) { l.menu(centreOf(1, 0), res::CMD_DELETE_COLUMN); }},
        {"delete a row before it", [](Library& l) { l.menu(centreOf(0, 0), res::CMD_DELETE_ROW); }},
        {"add row", [](Library& l) { l.h.post(l.panel()->hwnd(), kit::WM_COMMAND, res::CMD_ADD_ROW); }},
        {"add column", [](Library& l) { l.h.post(l.panel()->hwnd(), kit::WM_COMMAND, res::CMD_ADD_COLUMN); }},
        {"move onto the open cell", [](Library& l) { l.dragCell(0, 0, 1, 1, 0, 0, 0); }},
        {"copy from the open cell", [](Library& l) { l.dragCell(1, 1, 2, 0, 0, 0, kit::MK_CONTROL); }},
    };
    for (const Case& c : cases) {
        Library l;
        l.open(1, 1);
        const histfix::DocumentBytes before = histfix::documentBytes();
        c.act(l);
        l.h.pump();
        const histfix::DocumentBytes after = histfix::documentBytes();
        ASSERT_NE(after, before) << c.name;
        histfix::expectStepUndoneAndRedone(l.h, before, after, c.name);
        EXPECT_EQ(l.panel()->currentCell(), (gdi::Point{1, 1})) << c.name;
        expectCanvasOnOpenPictogram(l, c.name);
    }
}

// A pencil dot in one pictogram, undone while another is open: the dot
// leaves the document and the grid's cell, the open pictogram stays.
TEST(LibraryGrid, AStepInAnotherPictogramIsUndoneThere) {
    Library l;
    EditorState& s = l.h.state();
    l.open(1, 1);
    const histfix::DocumentBytes clean = histfix::documentBytes();
    canvasfix::chooseTool(l.h, canvasfix::PENCIL);
    canvasfix::press(l.h, 2, 3);
    canvasfix::release(l.h, 2, 3);
    const gdi::ColorRef dot = l.image().getPixel(CW + 2, CH + 3);
    l.open(2, 0);
    ASSERT_EQ(s.undoList.count(), 1u);
    const gdi::Point shown{PX + 2 + 2, PY + 2 + 3};
    EXPECT_EQ(kit::shownPixel(l.gridWindow(), shown), dot);
    histfix::undo(l.h);
    histfix::DocumentBytes undone = histfix::documentBytes();
    undone.originX = clean.originX;
    undone.originY = clean.originY;
    EXPECT_EQ(undone, clean) << "only the open pictogram differs";
    EXPECT_EQ(s.editOriginX, 2 * CW);
    EXPECT_EQ(kit::shownPixel(l.gridWindow(), shown), l.image().getPixel(CW + 2, CH + 3));
    expectCanvasOnOpenPictogram(l, "after the undo elsewhere");
}

// A strip of 6 x 4 pictograms: the cell pane names the open one, and the
// Ctrl+arrow keys move it as a double click would, stopping at the grid's
// first and last cells and at its top and bottom rows.
TEST(LibraryCellKeys, TheKeysMoveTheOpenPictogramAndThePaneFollows) {
    Library l(6 * CW, 4 * CH);
    EditorState& s = l.h.state();
    const auto pane = [&l] {
        l.h.pump();
        return l.h.statusPane(res::IDS_PANE_CELL);
    };
    EXPECT_TRUE(l.h.frame().statusBar().paneShown(res::IDS_PANE_CELL));
    EXPECT_EQ(pane(), "Ячейка 1/24 (1, 1)");
    l.open(4, 0);
    EXPECT_EQ(pane(), "Ячейка 5/24 (5, 1)");
    l.open(5, 3);
    EXPECT_EQ(pane(), "Ячейка 24/24 (6, 4)");

    struct Case {
        gdi::Point from;
        int key;
        gdi::Point to;
    } cases[] = {
        {{5, 3}, kit::VK_RIGHT, {5, 3}}, {{5, 3}, kit::VK_DOWN, {5, 3}}, {{5, 0}, kit::VK_RIGHT, {0, 1}},
        {{0, 1}, kit::VK_LEFT, {5, 0}},  {{0, 0}, kit::VK_LEFT, {0, 0}}, {{0, 0}, kit::VK_UP, {0, 0}},
        {{2, 1}, kit::VK_DOWN, {2, 2}},  {{2, 1}, kit::VK_UP, {2, 0}},
    };
    for (const Case& c : cases) {
        l.open(c.from.x, c.from.y);
        l.h.key(c.key, Harness::Ctrl);
        l.h.pump();
        const std::string name = "key " + std::to_string(c.key) + " from (" + std::to_string(c.from.x) + ", " +
                                 std::to_string(c.from.y) + ")";
        EXPECT_EQ(l.panel()->currentCell(), c.to) << name;
        EXPECT_EQ(l.grid().selectedCell(), c.to) << name << ": the mark goes along";
        EXPECT_EQ((gdi::Point{s.editOriginX, s.editOriginY}), (gdi::Point{c.to.x * CW, c.to.y * CH})) << name;
    }
    expectCanvasOnOpenPictogram(l, "after the keys");

    l.h.command(res::CMD_LIBRARY_MODE);
    l.h.pump();
    EXPECT_FALSE(l.h.frame().statusBar().paneShown(res::IDS_PANE_CELL)) << "no pane outside library mode";
    l.h.key(kit::VK_RIGHT, Harness::Ctrl);
    l.h.pump();
    EXPECT_EQ(s.editOriginX, 0) << "the keys do nothing outside library mode";
}

// A grid taller than its window scrolls to keep the opened pictogram whole.
TEST(LibraryCellKeys, TheGridScrollsToTheOpenedPictogram) {
    Library l(CW, 40 * CH);
    const kit::Rect client = kit::clientRect(l.gridWindow());
    ASSERT_LT(client.height(), 40 * PY) << "the grid must not show every row";
    for (int i = 0; i < 39; ++i) l.h.key(kit::VK_DOWN, Harness::Ctrl);
    l.h.pump();
    EXPECT_EQ(l.panel()->currentCell(), (gdi::Point{0, 39}));
    const gdi::Rect place = l.grid().cellPlace({0, 39});
    EXPECT_GE(place.top, 0);
    EXPECT_LE(place.bottom, client.height());
    for (int i = 0; i < 39; ++i) l.h.key(kit::VK_UP, Harness::Ctrl);
    l.h.pump();
    EXPECT_EQ(l.grid().cellPlace({0, 0}).top, 2) << "back at the top";
}

}  // namespace

