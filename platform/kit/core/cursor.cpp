#include "platform/kit/core/cursor.h"

#include <vector>

#include "platform/kit/core/host.h"

namespace kit {

namespace {
constexpr Cursor FIRST_CUSTOM = 0x100;

std::vector<CursorShape>& customCursors() {
    static std::vector<CursorShape> shapes;
    return shapes;
}

Cursor shown = IDC_ARROW;
}  // namespace

Cursor createCursor(const CursorShape& shape) {
    customCursors().push_back(shape);
    return FIRST_CUSTOM + Cursor(customCursors().size() - 1);
}

const CursorShape* cursorShape(Cursor c) {
    if (c < FIRST_CUSTOM || c - FIRST_CUSTOM >= customCursors().size()) return nullptr;
    return &customCursors()[c - FIRST_CUSTOM];
}

void setCursor(Cursor c) {
    if (c == shown) return;
    shown = c;
    if (Host* h = host()) h->cursorChanged(c);
}

Cursor currentCursor() { return shown; }

}  // namespace kit
