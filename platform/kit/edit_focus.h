#pragma once
// Pointing the user at an edit control, as after a refused value: the kit's
// focus goes to it and, on Qt, its line edit takes the focus with its whole
// text selected, so that typing replaces the value.

#include "platform/kit/core/messages.h"

namespace kit {

void focusEditText(Hwnd edit);

}  // namespace kit
