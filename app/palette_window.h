#pragma once
// The palette window (template 5010): a modeless tool window of the frame
// that shows every entry of the image's colour table in a PaletteGrid, how
// many of them the pixels use, and buttons that import a palette file into
// the table and export the table to one. It follows the image by refresh,
// which the frame calls at idle time.
//
// What the window changes goes to the frame as a PaletteChange through the
// function it was made with, so that each change is one undo step of the
// document made where every other document command is.

#include <functional>
#include <string>

#include "image/palette_change.h"
#include "panels/palette_grid.h"
#include "platform/kit/core/dialog.h"

class PaletteWindow : public kit::Dialog {
public:
    static constexpr int ID_GRID = 1100;
    static constexpr int ID_STATUS = 1101;
    static constexpr int ID_IMPORT = 1102;
    static constexpr int ID_EXPORT = 1103;

    // apply makes a change on the document; false when it could not.
    using Apply = std::function<bool(const PaletteChange&)>;
    explicit PaletteWindow(Apply apply);

    // Shows the image's table, the entries each button's colour draws with
    // and which entries are used; repaints only what differs.
    void refresh();
    const PaletteGrid& grid() const { return grid_; }

private:
    kit::LResult onInitDialog(kit::WParam, kit::LParam, bool&);
    kit::LResult onEntry(kit::WParam, kit::LParam, bool&);
    // Places the grid, then the status line and the buttons under it, and
    // sizes the window around them.
    void layOut();
    void editEntry(int entry);
    void importPalette();
    void exportPalette();
    // The import question: IDYES replaces the table, IDNO remaps the
    // pixels, IDCANCEL leaves the image alone.
    int askHowToImport();

    Apply apply_;
    PaletteGrid grid_;
    std::string lastPath_;  // where the file dialogs start
};
