#pragma once
// The colour palette at the top of the side panel: the colour indicator
// and 16 colour cells, where the two buttons' colours (EditorState's
// leftColor and rightColor) are chosen. The cells show the first 16 entries
// of the image's colour table from the first refresh on, the standard
// colours before it. Picks arrive as UM_PICK_LEFT_COLOR and
// UM_PICK_RIGHT_COLOR, from the cells and, through the frame, from the
// canvas's colour picker.

#include <array>
#include <memory>

#include "panels/color_cells.h"
#include "platform/kit/core/window.h"

class ColorPalette : public kit::Window {
public:
    static constexpr int CELL_COUNT = 16;

    ColorPalette();
    // A visible child with a 1-pixel static edge and the button face.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);
    // Cells from EditorState's colorTable, the indicator from its two
    // colours, then a repaint.
    void refresh();

    const ColorIndicator& indicator() const { return indicator_; }
    // Null before the window is created.
    const ColorCell* cell(int i) const { return cells_[std::size_t(i)].get(); }

private:
    kit::LResult onCreate(kit::WParam, kit::LParam, bool&);
    kit::LResult onPick(kit::WParam, kit::LParam, bool&, bool right);

    ColorIndicator indicator_;
    std::array<std::unique_ptr<ColorCell>, CELL_COUNT> cells_;
};
