#pragma once
// Files dropped on a window from a file manager. A window that takes them
// asks for them with acceptFileDrops; the host then posts WM_DROPFILES to it
// for each drop, wParam = the drop's number, and the receiver takes the
// paths with takeDroppedFiles(wParam), once.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit/core/messages.h"

namespace kit {

enum : std::uint32_t {
    WM_DROPFILES = WM_USER - 0x200,
};

void acceptFileDrops(Hwnd hwnd, bool accept);
bool acceptsFileDrops(Hwnd hwnd);

// For the host: keeps the paths and posts WM_DROPFILES to hwnd. False (and
// nothing kept) when hwnd does not exist or takes no drops.
bool postFileDrop(Hwnd hwnd, std::vector<std::string> paths);
// The paths of a drop; empty for an unknown drop or one already taken.
std::vector<std::string> takeDroppedFiles(WParam drop);

}  // namespace kit
