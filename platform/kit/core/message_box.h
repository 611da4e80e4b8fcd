#pragma once
// The message-box service: every message the editor shows goes through the
// window kit's modal seam with the program's own button captions (strings
// 57648..57654 for the buttons 1..7).

#include <cstdint>

#include "platform/kit/core/messages.h"

// Shows the message whose text and title are strings of the table, with the
// buttons and icon of flags (kit::MB_*), modal to owner. Returns the id of
// the button chosen (kit::IDOK ... kit::IDNO).
int showMessage(kit::Hwnd owner, int textId, int titleId, std::uint32_t flags);
