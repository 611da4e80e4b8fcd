#pragma once
// The left part of the client area: a vertical splitter whose right pane is
// always the canvas and whose left pane is the preview (normal layout) or
// the library panel (library layout). It also decides what the canvas
// edits: the whole image, or one pictogram of the library.

#include <memory>

#include "canvas/canvas_view.h"
#include "panels/library_panel.h"
#include "panels/preview_view.h"
#include "platform/kit/core/splitter.h"

class EditorSplitter : public kit::Splitter {
public:
    static constexpr int NORMAL_LAYOUT = 0, LIBRARY_LAYOUT = 1;

    EditorSplitter();
    ~EditorSplitter() override;
    // A visible child with a 1-pixel static edge and the button face.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    // Normal (0) or library (1) layout; resets the tool and reloads the edit area.
    void switchLayout(int layout);
    // Opens pictogram (column, row) of the library for editing.
    void selectCell(int column, int row);

    int layout() const { return layout_; }
    CanvasView& canvas() { return canvas_; }
    PreviewView* preview() { return preview_.get(); }
    LibraryPanel* libraryPanel() { return library_.get(); }

protected:
    int initialPosition() const override { return editorState.splitterPosition; }

private:
    kit::LResult onCreate(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSelectCell(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onImageSizeChanged(kit::WParam, kit::LParam, bool& handled);

    // Rebuilds editBitmap for the current layout and tells the other windows
    // (switchLayout, and UM_IMAGE_SIZE_CHANGED after the image was replaced).
    void reloadEditArea();
    void enterNormalLayout();
    void enterLibraryLayout();
    // Releases editBitmap, first taking it out of editDC.
    static void releaseEditBitmap();
    // Selects a new editBitmap into editDC, refreshes the colour table and
    // the palette.
    void useEditBitmap(gdi::BitmapPtr bitmap);

    std::unique_ptr<PreviewView> preview_;
    std::unique_ptr<LibraryPanel> library_;
    int layout_ = NORMAL_LAYOUT;
    CanvasView canvas_;
};
