#pragma once
// The pages of the tool options panel: which page a palette index shows,
// where each page's items lie in a client area of w by h pixels, and how
// each page is painted. The items are lists, grids and cells laid out from
// the client size, so hit tests and painting share these functions.

#include <array>
#include <optional>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/types.h"

// The mark of the chosen item: dark blue.
constexpr gdi::ColorRef HIGHLIGHT_COLOR = gdi::rgb(0, 0, 160);

enum class OptionPage {
    Blank,
    ZoomFactors,
    LeftSwatch,   // the fill's colour
    RightSwatch,  // the filled shapes' colour
    EraserSizes,
    BrushShapes,
    LineWidths,
    Background,   // opaque or transparent selections and text
    SpraySizes,
};

// The page an options mode (a palette index 0..21) shows; Blank for others.
OptionPage pageOf(int optionsMode);

// Rows of a list page (zoom factors, eraser sizes, line widths): row i
// spans y = 2 + i*rh to 2 + (i + 1)*rh with rh = (h - 4) / rows, and a y
// on a shared boundary belongs to the upper row. x does not count.
int listRowHeight(int rows, int h);
std::optional<int> listRowAt(int rows, int h, int y);

// The brush shapes, 3 columns by 4 rows (shape 3*row + column); a shape
// that does not exist is never hit. On a shared horizontal boundary the
// lower cell wins, on a vertical one the left cell.
constexpr int BRUSH_COLUMNS = 3;
constexpr int BRUSH_ROWS = 4;
std::optional<int> brushShapeAt(int w, int h, int x, int y, const std::array<bool, 12>& exists);

// The two background pictures, the opaque one above: SELECTION_OPAQUE or
// SELECTION_TRANSPARENT under (x, y).
constexpr int BACKGROUND_PICTURE_WIDTH = 35;
constexpr int BACKGROUND_PICTURE_HEIGHT = 23;
struct BackgroundLayout {
    int a, b, x0;  // half the inner height, the gap above a picture, its left edge
};
BackgroundLayout backgroundLayout(int w, int h);
std::optional<int> backgroundAt(int w, int h, int x, int y);

// The three spray cells, two above and one centred below, each as large
// as the biggest spray; the first cell containing (x, y) edges included.
constexpr int SPRAY_CELL_COUNT = 3;
int sprayCellSide();
gdi::Point sprayCellCorner(int w, int h, int cell);
std::optional<int> sprayCellAt(int w, int h, int x, int y);

// What painting needs besides EditorState: the zoom labels' font and the
// background pictures with their masks (each may be missing).
struct PageArt {
    const gdi::Font* font = nullptr;
    gdi::Bitmap* opaque = nullptr;
    gdi::Bitmap* transparent = nullptr;
    gdi::Bitmap* opaqueMask = nullptr;
    gdi::Bitmap* transparentMask = nullptr;
};

// Draws the page over a background already erased, from EditorState's
// choices and colours.
void paintOptionPage(gdi::DC& dc, OptionPage page, int w, int h, const PageArt& art);
