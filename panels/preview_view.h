#pragma once
// The edit area at actual size, one screen pixel per image pixel, painted
// from the edit surface. In the normal layout a click scrolls the canvas so
// that the clicked pixel comes to its middle; in library mode clicks do
// nothing. The library panel can switch it to the strip looks
// (strip_preview.h): the whole image at 1:1 and 2:1 with the open and the
// hovered cell marked.

#include <optional>

#include "panels/strip_preview.h"
#include "platform/kit/core/scroll_view.h"

class PreviewView : public kit::ScrollView {
public:
    PreviewView();
    // A visible child with a 1-pixel static edge, white, with both scroll bars.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);
    // Extent from editSize, back to the top-left corner, repaint with erase.
    // In a strip look the extent is the strip drawing's, and the scroll
    // position stays while that size does.
    void recomputeExtent();

    PreviewLook look() const { return look_; }
    // The owner lays the window out for the new look afterwards.
    void setLook(PreviewLook look);
    // The cell under the pointer elsewhere (the library grid), or none; the
    // strip looks mark it.
    void setHoveredCell(std::optional<gdi::Point> cell);
    std::optional<gdi::Point> hoveredCell() const { return hovered_; }
    // In a strip look, scrolls the least that shows a cell at 1:1 with its
    // marks.
    void showCell(gdi::Point cell);

private:
    kit::LResult onPaint(kit::WParam, kit::LParam, bool& handled);
    void paintEditArea(gdi::DC& dc, const gdi::Rect& update) const;
    kit::LResult onSize(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onLButtonUp(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEditSizeChanged(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEditRectChanged(kit::WParam, kit::LParam, bool& handled);
    void showStripChange(const gdi::Rect& imageRect);
    bool stripShown() const { return look_ != PreviewLook::Cell; }
    StripGeometry stripGeometry() const;
    void invalidateHoverMarks();

    PreviewLook look_ = PreviewLook::Cell;
    std::optional<gdi::Point> hovered_;
};
