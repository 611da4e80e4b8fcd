#pragma once
// Cursor handles: the system's standard shapes, and 32 by 32 monochrome
// cursors made from masks with a hot spot.

#include <array>
#include <cstdint>

#include "platform/kit/core/messages.h"

namespace kit {

using Cursor = std::uint32_t;  // 0: none
enum : Cursor {
    IDC_ARROW = 1,
    IDC_CROSS,
    IDC_IBEAM,
    IDC_WAIT,
    IDC_SIZEWE,
    IDC_SIZENS,
    IDC_SIZENWSE,
    IDC_SIZENESW,
    IDC_SIZEALL,
    IDC_NO,
    IDC_HAND,
};

// A 32 by 32 cursor: per pixel, AND bit 1 and XOR bit 0 is transparent, AND 0
// with XOR 0 black, AND 0 with XOR 1 white, AND 1 with XOR 1 inverted. Rows of
// 4 bytes, most significant bit leftmost.
struct CursorShape {
    std::array<std::uint8_t, 128> andMask{};
    std::array<std::uint8_t, 128> xorMask{};
    int hotX = 0, hotY = 0;
};
// Custom cursors live until the process ends.
Cursor createCursor(const CursorShape& shape);
const CursorShape* cursorShape(Cursor c);  // null for system cursors

// Shows the cursor over the window under the pointer from now on; 0 hides
// the pointer.
void setCursor(Cursor c);
Cursor currentCursor();

// The pointer's show count: showCursor(false) lowers it, showCursor(true)
// raises it, and while it is below 0 the pointer stays hidden whatever
// setCursor chooses. Returns the new count.
int showCursor(bool show);
// The cursor the host shows: 0 while the show count is below 0.
Cursor visibleCursor();

}  // namespace kit
