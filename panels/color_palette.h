#pragma once
// The colour palette window at the top of the side panel. Its colour cells
// and the colour indicator come with the palette's own work; for now it is
// the window at its place, and refresh repaints it.

#include "platform/kit/core/window.h"

class ColorPalette : public kit::Window {
public:
    // A visible child with a 1-pixel static edge and the button face.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);
    // Reloads the cells from the image's colour table.
    // TODO: the 16 cells and the indicator; until then only a repaint.
    void refresh();
};
