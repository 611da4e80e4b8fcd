#pragma once
// A window split by a movable vertical bar into a left and a right pane
// (two child windows, laid out with moveWindow).
//
// Sizing, on every WM_SIZE with a non-zero size:
//   1. splitterRect = (0, 0, width, height);
//   2. with the proportional style the bar goes to
//      proportionalPosition * width / 10000 (rounded), clamped;
//   3. when the bar has a position (not -1) the panes are laid out: left
//      from 0 to the bar, right from the bar's right edge to the width;
//   4. the first time only (the first non-empty size: create the splitter
//      empty and size it when its parent knows the size): the bar goes to
//      initialPosition() (-1 the middle), clamped, the proportional position
//      is taken from it, the panes are laid out when it moved, full drag
//      goes off.
// Clamping: below minimumPane + barEdge becomes minimumPane; above
// width - barWidth - minimumPane - barEdge becomes that.
//
// The bar is dragged with the left button under the west-east sizing cursor.
// Without full drag an inverted outline of the bar follows the pointer
// (drawn over the panes too) and the panes move at the release; then the
// proportional position is stored anew. The bar is filled with button face;
// the splitter's background is never erased.
//
// The behaviour lives in defaultProc: a subclass's handler of WM_SIZE, WM_PAINT
// or a mouse message that sets handled = false gets it after its own work.

#include "platform/kit/core/window.h"

namespace kit {

constexpr int SIZING_FRAME = 4;  // the system's sizing frame width: the bar
constexpr int EDGE_3D = 2;       // the system's 3-D edge width

class Splitter : public Window {
public:
    enum : int { PROPORTIONAL = 1 };  // style bit

    Splitter();

    // The state, read and written directly (fields in the order of the
    // design); setSplitterPosition and setPanes keep the layout in step.
    Hwnd panes[2] = {NO_WINDOW, NO_WINDOW};  // left, right
    Rect splitterRect;                       // as of the last sizing
    int barPosition = 100;                   // x of the bar's left edge; -1 the middle
    int defaultActivePane = -1;
    int barWidth = SIZING_FRAME;
    int minimumPane = 2 * EDGE_3D;
    int barEdge = 0;
    bool fullDrag = true;                    // panes follow the bar while it moves
    int dragOffset = 0;                      // grab point from the bar's left edge
    int proportionalPosition = 0;            // in 1/10000 of the width
    int style = PROPORTIONAL;
    bool firstSizingPending = true;

    // Both panes (either may be NO_WINDOW); lays them out when asked.
    void setPanes(Hwnd left, Hwnd right, bool layout = true);
    // Moves the bar (-1: the middle), clamped; lays the panes out when it
    // moved and stores the proportional position. True when it moved.
    bool setSplitterPosition(int position, bool layout = true);
    void layoutPanes();
    Rect barRect() const;
    bool dragging() const { return dragging_; }

protected:
    // Where the bar goes at the first sizing; -1 the middle.
    virtual int initialPosition() const { return -1; }

    LResult defaultProc(std::uint32_t message, WParam wParam, LParam lParam) override;

private:
    int clampPosition(int position) const;
    bool moveBar(int position, bool layout);
    void storeProportional();
    void onSize(int width, int height);
    void onPaint();
    void onButtonDown(Point p);
    void onMouseMove(Point p);
    void onButtonUp();
    void endDrag();
    void invertGhost(int position);

    bool dragging_ = false;
    int ghost_ = -1;  // x of the outline on the screen, -1 none
};

}  // namespace kit
