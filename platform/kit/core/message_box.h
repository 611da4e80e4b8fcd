#pragma once
// The message-box service: every message the program shows goes through the
// modal seam (modal.h) with the program's own button captions from the
// string table (IDS_BUTTON_BASE + button id for the buttons 1..7), so the
// boxes read the same whatever the desktop's language. The canvas and every
// layer above it use it.

#include <cstdint>
#include <string>

#include "platform/kit/core/messages.h"

namespace kit {

// Shows the message whose text and title are strings of the table, with the
// buttons and icon of flags (MB_*), modal to owner's top-level window.
// Returns the id of the button chosen (IDOK ... IDNO).
int showMessage(Hwnd owner, int textId, int titleId, std::uint32_t flags);
// The same with a text made by the caller (a string of the table filled in).
int showMessage(Hwnd owner, const std::string& text, int titleId, std::uint32_t flags);

}  // namespace kit
