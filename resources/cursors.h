#pragma once
// Cursor resources as character art: 32 rows of 32 characters with '.' for a
// transparent pixel, '#' black, 'o' white and 'x' the inverted screen.

namespace res {

enum CursorId : int {
    IDC_PENCIL_CURSOR = 122,
    IDC_PIPETTE_CURSOR = 145,
    IDC_BUCKET_CURSOR = 147,
    IDC_SPRAY_CURSOR = 175,
};

constexpr int CURSOR_SIDE = 32;

struct CursorArt {
    int hotX, hotY;  // the pixel that does the work, from the top-left corner
    const char* rows[CURSOR_SIDE];
};

// Null when there is no cursor with that number.
const CursorArt* findCursor(int id);

}  // namespace res
