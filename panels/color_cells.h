#pragma once
// The small windows of the colour palette: the indicator that shows the
// two buttons' colours, and a colour cell that offers its colour to either
// button.

#include "platform/gdi/types.h"
#include "platform/kit/core/window.h"

// Two overlapping squares: the left button's colour at the top left, drawn
// over the right button's at the bottom right. It only mirrors the colours
// it is given.
class ColorIndicator : public kit::Window {
public:
    ColorIndicator();
    // A visible child with a 2-pixel sunken edge and the button face.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    void setLeft(gdi::ColorRef c);
    void setRight(gdi::ColorRef c);
    gdi::ColorRef left() const { return left_; }
    gdi::ColorRef right() const { return right_; }

private:
    kit::LResult onPaint(kit::WParam, kit::LParam, bool&);

    gdi::ColorRef left_ = gdi::WHITE;
    gdi::ColorRef right_ = gdi::BLACK;
};

// The mark of the mask colour's entry: box filled with the mask
// checkerboard in squares of 2 pixels, framed in frame.
void drawMaskMark(gdi::DC& dc, const gdi::Rect& box, gdi::ColorRef frame);

// A 19 by 19 square of one colour in a black border, marked at the top
// right when its entry is the mask colour. Releasing the left or
// right button over it posts UM_PICK_LEFT_COLOR or UM_PICK_RIGHT_COLOR with
// the colour to the parent; only the release counts, so a button pressed on
// one cell and released on another picks the other.
class ColorCell : public kit::Window {
public:
    static constexpr int SIDE = 19;

    explicit ColorCell(gdi::ColorRef c);
    kit::Hwnd create(kit::Hwnd parent, gdi::Point topLeft);

    void setColor(gdi::ColorRef c);
    gdi::ColorRef color() const { return color_; }
    void setMasked(bool masked);
    bool masked() const { return masked_; }

private:
    kit::LResult onPaint(kit::WParam, kit::LParam, bool&);
    // The release at p (client coordinates) picks the cell under it.
    void pick(std::uint32_t message, kit::Point p);
    const ColorCell* cellUnder(kit::Point p) const;

    gdi::ColorRef color_;
    bool masked_ = false;
};
