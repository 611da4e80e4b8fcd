#pragma once
// A push button that shows a picture: the client area is the picture's
// size, with a raised 2-pixel 3-D edge drawn over the picture's border (so
// pictures keep a 2-pixel margin of the transparent colour). Pixels of the
// transparent colour show the button face.
//
//   normal      raised edge, picture at (0, 0)
//   pressed     sunken edge, picture one pixel right and down
//   focused     a dotted focus rectangle 3 pixels in from the sides
//   disabled    raised edge, the picture's embossed grey (greyed_image.h)
//
// A left press takes the capture and the kit focus and shows the button
// pressed; while the button is held it shows pressed with the pointer
// inside and raised with it outside. A release inside posts
// WM_COMMAND(makeLong(id, BN_CLICKED), the button's handle) to the parent; a
// release outside, or losing the capture, posts nothing. A disabled button
// (enableWindow) gets no input, so it sends nothing. The tool tip is the
// window's own (setToolTip).

#include "platform/gdi/bitmap.h"
#include "platform/kit/core/greyed_image.h"
#include "platform/kit/core/notifications.h"
#include "platform/kit/core/window.h"

namespace kit {

class PictureButton : public Window {
public:
    PictureButton();

    // A visible child of parent with its client area's top-left at `at`
    // (parent client coordinates) and the picture's size. The picture is
    // copied. NO_WINDOW on failure.
    Hwnd create(Hwnd parent, int id, Point at, const gdi::Bitmap& picture,
                gdi::ColorRef transparent);

    // Shown sunken: held with the pointer over it.
    bool pressed() const { return held_ && inside_; }

private:
    LResult onPaint(WParam, LParam, bool&);
    LResult onButtonDown(WParam, LParam, bool&);
    LResult onMouseMove(WParam, LParam, bool&);
    LResult onButtonUp(WParam, LParam, bool&);
    LResult onCaptureChanged(WParam, LParam, bool&);
    LResult onStateShown(WParam, LParam, bool&);
    bool isInside(LParam lParam) const;
    void setInside(bool inside);
    void endHold();

    MaskedImage picture_;
    MaskedImage greyed_;
    bool held_ = false;    // the left button went down here and is not up yet
    bool inside_ = false;  // the pointer is over the button while held
};

}  // namespace kit
