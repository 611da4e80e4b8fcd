#pragma once
// The edit area at actual size, one screen pixel per image pixel, painted
// from the edit surface. In the normal layout a click scrolls the canvas so
// that the clicked pixel comes to its middle; in library mode clicks do
// nothing.

#include "platform/kit/core/scroll_view.h"

class PreviewView : public kit::ScrollView {
public:
    PreviewView();
    // A visible child with a 1-pixel static edge, white, with both scroll bars.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);
    // Extent from editSize, back to the top-left corner, repaint with erase.
    void recomputeExtent();

private:
    kit::LResult onPaint(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSize(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onLButtonUp(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEditSizeChanged(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEditRectChanged(kit::WParam, kit::LParam, bool& handled);
};
