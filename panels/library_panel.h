#pragma once
// The library layout's left pane: the open pictogram at actual size in a
// small preview with the add-row, add-column and preview-look buttons beside
// it, and the grid of all pictograms below.
//
//   (4, 4) preview, the cell's size plus its 1-pixel edge
//   buttons of 20 by 20 right of it, 10, 32 and 54 pixels past its right
//   edge, centred on it
//   the grid from 2 pixels below the preview to the panel's bottom
//
// The look button steps the preview through the strip looks and back to the
// pictogram (strip_preview.h). While it shows the strip, the buttons stand
// in a row at the top-left and the preview under them takes the panel's
// width and the strip's height (at most half the panel's, scrolling past it).

#include "image/editor_state.h"
#include "panels/library_grid_view.h"
#include "panels/preview_view.h"
#include "platform/kit/core/window.h"
#include "platform/kit/core/picture_button.h"

class LibraryPanel : public kit::Window {
public:
    LibraryPanel(int cellWidth, int cellHeight);
    ~LibraryPanel() override;

    // A visible child with a 2-pixel sunken edge and the button face.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);
    // The actual-size view of the pictogram, and the grid of cells.
    kit::Hwnd previewWindow() const { return preview_.hwnd(); }
    kit::Hwnd gridWindow() const { return grid_.hwnd(); }
    // The pictogram being edited and the cell size: the cell is selected in
    // the grid and the panel laid out.
    void setCell(int column, int row, int cellWidth, int cellHeight);
    // The cell size the panel holds.
    Extent cellSize() const { return cell_; }

    // The pictogram last opened (column, row).
    gdi::Point currentCell() const { return current_; }
    LibraryGridView& grid() { return grid_; }
    kit::Hwnd addRowButton() const { return addRow_.hwnd(); }
    kit::Hwnd addColumnButton() const { return addColumn_.hwnd(); }
    kit::Hwnd previewLookButton() const { return previewLook_.hwnd(); }
    PreviewView& preview() { return preview_; }

private:
    kit::LResult onCreate(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSize(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSelectCell(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onHoverCell(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onCellsChanged(kit::WParam, kit::LParam, bool& handled);
    void createButton(kit::PictureButton& button, int command, int bitmapId, int toolTipId);
    void layout(int width, int height);
    void relayout();
    void showCellsChanged();
    // The preview's window rectangle in each kind of look.
    kit::Rect cellPreviewRect() const;
    kit::Rect stripPreviewRect(int width, int height) const;
    // The three buttons from left to right, the first's top-left at `at`.
    void placeButtons(gdi::Point at);
    void resetPreviewScroll();

    Extent cell_;
    gdi::Point current_;
    PreviewView preview_;
    LibraryGridView grid_;
    kit::PictureButton addRow_, addColumn_, previewLook_;
};
