#pragma once
// File drops on Qt: a top-level window's widget takes drags that carry local
// files, and each drop reaches the window as WM_DROPFILES with its paths
// (core/file_drop.h).

#include "platform/kit/core/messages.h"

namespace kit::qt {

// Marks hwnd as taking drops (acceptFileDrops) and lets its widget take
// them; without the Qt host only the mark is made.
void acceptFileDrops(Hwnd hwnd);

}  // namespace kit::qt
