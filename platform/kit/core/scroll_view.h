#pragma once
// A window that scrolls a larger canvas: scroll bars with range 0 to
// extent - 1 and a page of the client size, arrow buttons by the line step,
// the page area by the page step, the thumb to where it is dragged, and the
// wheel by wheelLines line steps per notch of 120, keeping the remainder.
// The wheel scrolls horizontally while there is no vertical bar. Scrolling
// moves the surface contents and asks for the uncovered strip with erase.
//
// The handling lives in defaultProc, so a subclass's handler of WM_SIZE,
// WM_HSCROLL, WM_VSCROLL, WM_MOUSEWHEEL or WM_SETTINGCHANGE that sets
// handled = false gets it after its own work.

#include "platform/kit/core/window.h"

namespace kit {

// The system's lines per wheel notch; the host sets it from the desktop.
int wheelScrollLines();
void setWheelScrollLines(int lines);

class ScrollView : public Window {
public:
    // The state, read and written by subclasses directly. After writing
    // positions or sizes by hand, updateScrollBars shows them.
    int scrollX = 0, scrollY = 0;  // canvas coordinate at the client's left / top edge
    int extentX = 0, extentY = 0;  // scrollable size
    int lineX = 0, lineY = 0;      // arrow button and wheel step
    int pageX = 0, pageY = 0;      // page area step
    int clientW = 0, clientH = 0;  // client size as of the last WM_SIZE
    int wheelDelta = 0;            // wheel rotation not yet turned into steps
    int wheelLines = 3;            // line steps per notch

    // New extent: position back to (0, 0), line steps extent / 100 and page
    // steps extent / 10 (each at least 1), bars set; with redraw the whole
    // window is asked for with erase.
    void setScrollSize(int cx, int cy, bool redraw = true);
    // Scrolls to (x, y), kept within 0 .. extent - client; the contents move.
    void scrollTo(int x, int y);
    // Scrolls the least that brings a rectangle (client coordinates) into
    // the client area; one larger than it shows its left or top edge.
    void scrollToShow(const Rect& box);
    // Both bars from the members: range, page = client size, position.
    void updateScrollBars(bool redraw = true);
    int maxScrollX() const;
    int maxScrollY() const;

protected:
    LResult defaultProc(std::uint32_t message, WParam wParam, LParam lParam) override;

private:
    void onSize();
    void onScroll(int bar, WParam wParam);
    void onWheel(int delta);
};

}  // namespace kit
