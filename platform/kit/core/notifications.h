#pragma once
// Notification codes that controls put in the high word of WM_COMMAND's
// wParam (the low word is the control id; lParam is the control's handle).

namespace kit {

enum : int {
    BN_CLICKED = 0,     // a button was clicked
    EN_CHANGE = 0x300,  // the user changed an edit's text
};

}  // namespace kit
