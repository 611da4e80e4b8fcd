#pragma once
// The library preview's strip looks: the whole image at 1:1 with 2:1 below
// it, on the look's background, with the mask colour's pixels showing that
// background; or greyed as a disabled tool bar draws its buttons. Above each
// row of cells runs a band for the hovered cell's mark, below it one for the
// open cell's (content coordinates, scale k = 1 then 2, cell cw by ch):
//
//   y
//   2                 hover marks, 2 pixels; 1 pixel gap
//   5                 cells of row 0 at 1:1, ch pixels
//                     1 pixel gap; open marks, 2 pixels
//   2 + (ch + 6)      row 1 at 1:1, the same again
//   ...               4 pixels after the last 1:1 row's open marks, the
//                     rows at 2:1 with the pitch 2 ch + 6
//
//   x of cell column c at scale k: 2 + c * k * cw; 2 pixels after the
//   widest row (the 2:1 ones).

#include <optional>

#include "image/editor_state.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/greyed_image.h"

// Cell is the single open pictogram; the others show the strip.
enum class PreviewLook { Cell, Light, Dark, ToolBarGrey, Disabled };

// The look the preview's button steps to: Cell, Light, Dark, ToolBarGrey,
// Disabled, and Cell again.
PreviewLook nextLook(PreviewLook look);
// Light is the window colour, Dark 0x2B2B2B, the tool-bar grey and the
// disabled tool bar 0xC0C0C0.
gdi::ColorRef lookBackground(PreviewLook look);

constexpr gdi::ColorRef OPEN_MARK_COLOR = 0x0000FF;   // red
constexpr gdi::ColorRef HOVER_MARK_COLOR = 0xD77800;  // blue, seen on every background

// Where the strip looks put the image's pixels, in content coordinates.
class StripGeometry {
public:
    static constexpr int SCALES[] = {1, 2};

    StripGeometry(Extent image, Extent cell);

    // The whole drawing, margins included.
    Extent content() const;
    // The place of an image rectangle at scale 1 or 2 (the bounding box of
    // its rows' places when it spans rows).
    gdi::Rect place(int scale, const gdi::Rect& imageRect) const;
    gdi::Rect cellPlace(int scale, gdi::Point cell) const;
    // The mark bars under (open) and above (hovered) a cell.
    gdi::Rect openMark(int scale, gdi::Point cell) const;
    gdi::Rect hoverMark(int scale, gdi::Point cell) const;
    // The cell shown at a content point, at either scale; none between them.
    std::optional<gdi::Point> cellAt(gdi::Point content) const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    int rowPitch(int scale) const { return scale * cell_.cy + 6; }
    int scaleTop(int scale) const;
    // The content y of image row y at a scale.
    int yOf(int scale, int imageY) const;

    Extent image_, cell_;
    int columns_ = 0, rows_ = 0;
};

// What the strip looks draw from. The open cell's pixels come from the edit
// surface, where a tool's preview shows before it reaches the image.
struct StripSource {
    const gdi::Bitmap* image = nullptr;
    const gdi::Bitmap* edit = nullptr;
    gdi::Point editOrigin;
    Extent cell;
    std::optional<int> maskIndex;  // the entry drawn as the background

    // From editorState and editImage.
    static StripSource current();
};

// One cell as a strip look shows it at 1:1: its pixels with the mask colour
// left out, or for Disabled the kit's embossed grey of them.
kit::MaskedImage cellPicture(const StripSource& source, gdi::Point cell, PreviewLook look);

// Paints the update rectangle (window coordinates, the content scrolled by
// scroll) in a strip look: background, both scales, and the marks.
void paintStrip(gdi::DC& dc, const gdi::Rect& update, gdi::Point scroll, PreviewLook look,
                const StripSource& source, std::optional<gdi::Point> hovered);
