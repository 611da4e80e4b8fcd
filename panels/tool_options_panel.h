#pragma once
// The square under the tool buttons that shows one page of choices for the
// tool in use (option_pages.h): zoom factors, eraser sizes, brush shapes,
// line widths, the background of selections and text, spray sizes, or the
// colour the fill and filled shapes use. A left-button release on another
// item stores it in EditorState and tells the frame and the canvas.

#include "panels/option_pages.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/font.h"
#include "platform/kit/core/window.h"

class ToolOptionsPanel : public kit::Window {
public:
    // Loads the background pictures and their masks.
    ToolOptionsPanel();
    // A visible child with a 1-pixel static edge and the button face.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    // Shows the page of a palette index, repainted before it returns.
    void setMode(int paletteIndex);
    int mode() const { return optionsMode_; }

private:
    kit::LResult onCreate(kit::WParam, kit::LParam, bool&);
    kit::LResult onPaint(kit::WParam, kit::LParam, bool&);
    kit::LResult onLButtonUp(kit::WParam, kit::LParam, bool&);
    // Stores a hit that differs from field and repaints; false otherwise.
    bool choose(int& field, std::optional<int> hit);
    void chooseZoom(int y);
    void chooseBackground(int x, int y);
    void chooseSizeOrWidth(int& field, std::optional<int> hit);

    int optionsMode_ = 0;
    gdi::FontPtr font_;
    gdi::BitmapPtr opaque_, transparent_, opaqueMask_, transparentMask_;
};
