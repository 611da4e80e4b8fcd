#pragma once
// A strip of flat tool buttons that the program lays out: buttons of one
// size, each showing one picture of an image strip (pictures side by side,
// one per button in order), left to right and wrapping into a new row when
// the next button does not fit in the client width (every row holds at
// least one button). Separators leave a gap, none at the start of a row.
//
// Looks, per button:
//   normal       flat: the button face and the picture, centred
//   hot          a raised 1-pixel edge while the pointer is over it (enabled
//                buttons only, and none while another button is held)
//   held         sunken edge, picture one pixel right and down, while the
//                left button that went down on it is held over it
//   pressed in   (set by the program only) sunken edge on a white and face
//                checkerboard, picture one pixel right and down
//   disabled     the picture's embossed grey, never hot or held
// Only the buttons whose look changed are repainted.
//
// A click, press and release on the same enabled button, posts
// WM_COMMAND(makeLong(command, BN_CLICKED), the strip's handle) to the
// receiver; it never changes the pressed-in state. With tool tips the
// strip's window tool tip (setToolTip) is the hovered button's text, empty
// between buttons; without them the strip never sets one.

#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/kit/core/greyed_image.h"
#include "platform/kit/core/notifications.h"
#include "platform/kit/core/window.h"

namespace kit {

constexpr int STRIP_SEPARATOR = 0;    // in the command list: a gap, not a button
constexpr int STRIP_SEPARATOR_WIDTH = 8;

struct ButtonStripSetup {
    Point buttonSize;                    // width, height of a button
    Point imageSize;                     // width, height of one picture
    const gdi::Bitmap* images = nullptr; // the pictures side by side; copied
    gdi::ColorRef transparent = COLOR_BTNFACE;
    std::vector<int> commands;           // in order; STRIP_SEPARATOR between groups
    std::vector<std::string> toolTips;   // one per button (separators have none), or none at all
    Hwnd receiver = NO_WINDOW;           // where commands go; NO_WINDOW: the parent
};

class ButtonStrip : public Window {
public:
    explicit ButtonStrip(const ButtonStripSetup& setup);

    // A visible child of parent at rect, laid out for rect's width.
    Hwnd create(Hwnd parent, const Rect& rect, int id = 0);

    // How tall the rows of the last layout are.
    int layoutHeight() const { return layoutHeight_; }
    // The box of a command's (first) button, client coordinates; empty when
    // the strip has no such button.
    Rect buttonRect(int command) const;
    // The command of the button under p, or STRIP_SEPARATOR when none.
    int commandAt(Point p) const;

    // The pressed-in (checked) state; commands the strip lacks are ignored.
    void setPressed(int command, bool pressed);
    bool isPressed(int command) const;
    // A disabled button draws its picture greyed and sends nothing.
    void setEnabled(int command, bool enabled);
    bool isEnabled(int command) const;

private:
    struct Button {
        int command = STRIP_SEPARATOR;
        MaskedImage picture, greyed;
        std::string toolTip;
        Rect box;
        bool enabled = true, pressed = false;
    };

    static Button makeButton(const ButtonStripSetup& setup, int command, int picture);
    void layout(int width);
    int indexAt(Point p) const;
    void repaint(int index);
    void paintButton(gdi::DC& dc, int index) const;
    bool sunken(int index) const;
    void setHot(int index);
    void endHold();
    LResult onPaint(WParam, LParam, bool&);
    LResult onSize(WParam, LParam, bool&);
    LResult onMouseMove(WParam, LParam, bool&);
    LResult onMouseLeave(WParam, LParam, bool&);
    LResult onButtonDown(WParam, LParam, bool&);
    LResult onButtonUp(WParam, LParam, bool&);
    LResult onCaptureChanged(WParam, LParam, bool&);

    Point buttonSize_;
    Hwnd receiver_;
    bool hasToolTips_;
    std::vector<Button> buttons_;  // separators included, with empty boxes
    int layoutHeight_ = 0;
    int hot_ = -1;                 // button under the pointer, -1 none
    int held_ = -1;                // button the left button went down on, -1 none
};

}  // namespace kit
