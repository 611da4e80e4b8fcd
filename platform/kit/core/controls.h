#pragma once
// Standard controls: push buttons, edits, radio buttons, check boxes, group
// boxes, labels and pictures. Each is a kit window whose state (text, check,
// font, picture, enabled) lives here in the core; the Qt host shows it with
// a Qt widget and hands the user's clicks and typing back as the functions
// below, so panels and tests use controls without Qt.
//
// A control tells its parent what the user did with WM_COMMAND, wParam =
// makeLong(control id, code), lParam = the control's handle:
//   BN_CLICKED  a button, radio button or check box was clicked; sent while
//               the control handles BM_CLICK, which the host posts;
//   EN_CHANGE   the user changed an edit's text; posted.
//
// Adding a control to a panel (the panel owns the object):
//   kit::Control apply_;
//   apply_.create(kit::ControlKind::PushButton, hwnd(), ID_APPLY, "Применить", {8, 8, 88, 31});
//   onCommand(ID_APPLY, &Panel::onApply);   // in the panel's constructor

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/font.h"
#include "platform/kit/core/notifications.h"
#include "platform/kit/core/window.h"

namespace kit {

enum class ControlKind { PushButton, DefaultPushButton, Edit, RadioButton, CheckBox, GroupBox, Label, Picture };

// Control styles, beside the window styles.
enum : std::uint32_t {
    ES_NUMBER = 1u << 16,  // only digits can be typed
    ES_MULTILINE = 1u << 17,
    ES_AUTOVSCROLL = 1u << 18,
    ES_AUTOHSCROLL = 1u << 19,
    WS_BORDER = 1u << 20,
};

// Messages controls handle.
enum : std::uint32_t {
    BM_CLICK = WM_USER - 0x100,  // the user clicked: check as the kind does, then BN_CLICKED
};

class Control : public Window {
public:
    Control();
    // A visible child of parent at rect (its client coordinates).
    Hwnd create(ControlKind kind, Hwnd parent, int id, const std::string& text, const Rect& rect,
                std::uint32_t style = 0);

    ControlKind kind() const { return kind_; }
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    // The font set with WM_SETFONT or setFont; none: the host's default.
    const std::optional<gdi::LogFont>& font() const { return font_; }
    void setFont(const gdi::LogFont& font);
    // A picture control's bitmap (a copy is kept); null when none.
    const gdi::Bitmap* image() const { return image_.get(); }
    void setImage(const gdi::Bitmap& image);

private:
    LResult onClick(WParam, LParam, bool&);
    LResult onSetFont(WParam, LParam, bool&);
    LResult onKeyDown(WParam, LParam, bool&);
    void uncheckGroupSiblings();

    ControlKind kind_ = ControlKind::Label;
    bool checked_ = false;
    std::optional<gdi::LogFont> font_;
    gdi::BitmapPtr image_;
};

// The control behind a handle; null for other windows.
Control* controlOf(Hwnd hwnd);

// The functions below take a control's handle and do nothing for others.
void checkButton(Hwnd button, bool checked);
bool isButtonChecked(Hwnd button);
// What the user's click does: nothing while disabled.
void clickButton(Hwnd button);
// What the user's typing does: the edit's whole new text (an ES_NUMBER edit
// keeps only the digits), then EN_CHANGE to the parent. Nothing while
// disabled. setWindowText changes the text without a notification.
void typeText(Hwnd edit, const std::string& text);
// The text read as an unsigned decimal number: none when it is empty, holds
// anything but digits or does not fit in 32 bits.
std::optional<std::uint32_t> unsignedValue(Hwnd edit);
// Stores the number in value when the text holds a valid one that fits in
// an int; otherwise value keeps what it had. True when it stored.
bool readUnsigned(Hwnd edit, int& value);
void setUnsigned(Hwnd edit, std::uint32_t value);
// Points the user at an edit, as after a refused value: the focus goes to
// it with its whole text selected, so that typing replaces the value.
void focusEditText(Hwnd edit);

}  // namespace kit
