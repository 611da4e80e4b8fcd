#pragma once
// What the editor splitter needs of the library layout's left pane. The
// library panel implements it; the splitter makes one through the factory
// it is given (setLibraryPaneFactory), so the layout switch works with
// whatever panel is plugged in, or with none.

#include <functional>
#include <memory>

#include "image/editor_state.h"
#include "platform/kit/core/window.h"

class LibraryPane : public kit::Window {
public:
    // Creates the pane's window as a visible child of the splitter.
    virtual kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect) = 0;
    // The pane's actual-size view of the pictogram, and its grid of cells.
    virtual kit::Hwnd previewWindow() const = 0;
    virtual kit::Hwnd gridWindow() const = 0;
    // The pictogram being edited and the cell size: the pane selects the cell
    // in its grid and lays itself out.
    virtual void setCell(int column, int row, int cellWidth, int cellHeight) = 0;
    // The cell size the pane holds.
    virtual Extent cellSize() const = 0;
};

// Makes a pane for cells of the given size (not yet created as a window).
using LibraryPaneFactory = std::function<std::unique_ptr<LibraryPane>(int cellWidth, int cellHeight)>;
