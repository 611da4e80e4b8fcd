/*
 * Combines the chosen cursor with a show count into the one the host shows, and hands out custom
 * handles as 0x100 plus the shape's index, so the first is 0x100 and the second 0x101.
 */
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
int showCount = 0;

// The caller reads visibleCursor() before its change, so the host hears only of a real difference:
// setCursor while the count is -1 goes from 0 to 0 and stays silent.
void tellHost(Cursor before) {
    if (visibleCursor() == before) return;
    if (Host* h = host()) h->cursorChanged(visibleCursor());
}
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
    const Cursor before = visibleCursor();
    shown = c;
    tellHost(before);
}

Cursor currentCursor() { return shown; }

int showCursor(bool show) {
    const Cursor before = visibleCursor();
    showCount += show ? 1 : -1;
    tellHost(before);
    return showCount;
}

Cursor visibleCursor() { return showCount < 0 ? 0 : shown; }

namespace detail {
void resetCursor() {
    shown = IDC_ARROW;
    showCount = 0;
}
}  // namespace detail

}  // namespace kit
