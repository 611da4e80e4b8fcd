#pragma once
// Every entry of the image's colour table as a cell of a 16-column grid
// (one row of 2 or 16 cells, or 16 rows of 16).
//
//   - releasing the left or right button over a cell picks its colour for
//     that button: UM_PICK_LEFT_COLOR or UM_PICK_RIGHT_COLOR goes to the
//     frame, as from the colour cells and the colour picker;
//   - a double click asks to edit the entry, and dragging one cell onto
//     another asks to swap them (with Ctrl held: in the table only): both
//     as UM_PALETTE_ENTRY to the parent;
//   - the entries drawing with each button's colour uses carry a mark (the
//     left one top left, the right one bottom right, as in the colour
//     indicator), entries no pixel uses a slash, the mask colour's entry a
//     checkerboard at the top right;
//   - the tool tip names the entry under the pointer: "Индекс 37: #3F7505".

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/types.h"
#include "platform/kit/core/window.h"

// "Индекс 37: #3F7505": an entry and its colour, as the tool tip names it.
std::string paletteEntryText(int entry, gdi::ColorRef c);

class PaletteGrid : public kit::Window {
public:
    static constexpr int COLUMNS = 16;
    static constexpr int PITCH = 16;  // pixels from one cell to the next
    // The grid's side in pixels: 16 cells and the closing border.
    static constexpr int SIDE = COLUMNS * PITCH + 1;

    // UM_PALETTE_ENTRY's wParam.
    enum Action : kit::WParam { EditEntry = 0, SwapEntries = 1, SwapInTable = 2 };

    struct Entries {
        std::vector<gdi::ColorRef> colors;
        std::vector<bool> used;  // as many as colors
        int left = -1, right = -1;  // the entries marked for each button
        int mask = -1;              // the mask colour's entry
        friend bool operator==(const Entries&, const Entries&) = default;
    };

    PaletteGrid();
    kit::Hwnd create(kit::Hwnd parent, gdi::Point topLeft, int id);

    // Shows entries, repainting only when they differ from what is shown.
    void show(const Entries& entries);
    const Entries& entries() const { return entries_; }

    // The entry whose cell holds the client point; -1 for none.
    int entryAt(gdi::Point p) const;
    // The client rectangle of an entry's cell, borders included.
    static gdi::Rect cellRect(int entry);

private:
    kit::LResult onPaint(kit::WParam, kit::LParam, bool&);
    kit::LResult onLeftDown(kit::WParam, kit::LParam, bool&);
    kit::LResult onLeftUp(kit::WParam, kit::LParam, bool&);
    kit::LResult onRightUp(kit::WParam, kit::LParam, bool&);
    kit::LResult onDoubleClick(kit::WParam, kit::LParam, bool&);
    kit::LResult onMouseMove(kit::WParam, kit::LParam, bool&);
    void paintCell(gdi::DC& dc, int entry) const;
    void pick(std::uint32_t message, int entry) const;
    void notifyParent(Action action, int a, int b) const;
    void setDropTarget(int entry);

    Entries entries_;
    int pressed_ = -1;     // the entry the left button went down on
    int dropTarget_ = -1;  // the entry a drag from pressed_ is over
};
