#pragma once
// The editor's private window messages, shared by the canvas, the panels and
// the main frame. Numbers below the kit's range are used as they stand; the
// kit's own standard messages start at kit::KIT_BASE and cannot collide.

#include <cstdint>

#include "platform/gdi/types.h"

enum : std::uint32_t {
    // wParam x + 65536*y of the pointer or STATUS_NONE, lParam cx + 65536*cy
    // or STATUS_NONE: rewrite the status panes (to the main frame, posted).
    UM_UPDATE_STATUS = 172,
    // Remove inverted feedback and tool previews from the canvas (sent before
    // every tool switch).
    UM_ERASE_FEEDBACK = 176,
    // Re-render the floating selection: background mode or colour changed.
    UM_SELECTION_STYLE_CHANGED = 182,
    // lParam image x + 65536*y: scroll the canvas to centre that pixel.
    UM_CENTER_ON_PIXEL = 190,
    // Cancel the gesture in progress on the canvas (the Esc key).
    UM_CANCEL = 191,
    // Open the text tool on the canvas.
    UM_BEGIN_TEXT = 3014,
    // lParam COLORREF: set the left button's colour (to the colour palette).
    UM_PICK_LEFT_COLOR = 8000,
    // lParam COLORREF: set the right button's colour (to the colour palette).
    UM_PICK_RIGHT_COLOR = 8001,
    // lParam column + 65536*row: open that pictogram for editing.
    UM_SELECT_CELL = 8002,
    // The image was replaced (resized by its handles, made anew, opened,
    // enlarged by a paste): the splitter rebuilds the edit area from it.
    UM_IMAGE_SIZE_CHANGED = 8004,
    // wParam flag, lParam a FrameRefreshKind (to the main frame, posted).
    UM_FRAME_REFRESH = 8005,
    // Reload the colour cells from the image's colour table (to the client pane).
    UM_REFRESH_PALETTE = 8006,
    // Put the floating selection down (sent to the canvas).
    UM_COMMIT_SELECTION = 8007,
    // Close the text tool.
    UM_END_TEXT = 8008,
    // Re-render the text box: font, colour or background changed.
    UM_TEXT_STYLE_CHANGED = 8009,
    // The edit area changed size: the preview recomputes its scroll extent.
    UM_EDIT_SIZE_CHANGED = 8010,
    // wParam palette index 0..21: choose that tool as the user would in the
    // tool palette (sent to EditorState's toolPaletteWindow; the canvas's
    // paste and the text tool ask for tools this way).
    UM_SELECT_TOOL = 8011,
    // wParam and lParam editRectParams: the pixels of that edit-area
    // rectangle changed; the preview and the library grid repaint where they
    // show them (sent by the canvas).
    UM_EDIT_RECT_CHANGED = 8012,
    // wParam a SettleReason: end what the mouse has under way on the canvas,
    // and what the reason asks beyond it (sent to the canvas).
    UM_SETTLE = 8013,
    // The image's colour table changed (to the main frame, posted): every
    // view of the pixels, the colour cells and the palette window repaint.
    UM_PALETTE_CHANGED = 8020,
    // From the palette window's grid to its parent, posted: wParam what
    // (PaletteGrid's actions), lParam entry a + 65536*entry b.
    UM_PALETTE_ENTRY = 8021,
    // A command replaced the image (to the main frame, posted): wParam a
    // string id, lParam up to four values of 16 bits, the first lowest, for
    // its "%i"s; the frame shows the text in the status bar's hint pane.
    UM_STEP_HINT = 8022,
    // From the library grid to its panel, posted: wParam 1 and lParam column
    // + 65536*row of the cell under the pointer, or wParam 0 for none.
    UM_HOVER_CELL = 8030,
    // From the library grid to its panel, sent: a drop, an insertion or a
    // deletion changed the image's cells (the preview's strip shows them).
    UM_CELLS_CHANGED = 8031,
};

// Why the canvas settles: everything but SETTLE_DESTROY ends the gesture
// under way (a stroke keeps its records as one step, a selection's move or
// stretch ends where it shows, a shape, marking or image-size drag under
// way is given up) and takes the feedback and the tool preview off.
enum SettleReason : std::uint64_t {
    // Before a tool switch (UM_ERASE_FEEDBACK): the canvas repaints at once.
    SETTLE_TOOL_SWITCH = 0,
    // Before a command that deals with the selection itself (Undo, Redo,
    // Deselect, Select All, the library cell operations).
    SETTLE_COMMAND = 1,
    // Before the image or the edit area is replaced: a selection or text box
    // goes down into the pixels it was made on, the text tool stays.
    SETTLE_IMAGE_REPLACED = 2,
    // Before the image is written or rebuilt from its pixels: floating
    // pixels go down, a text box by ending the text tool as UM_END_TEXT
    // does.
    SETTLE_SAVE = 3,
    // The canvas goes: the spray timer and the text dialog with it, nothing
    // committed.
    SETTLE_DESTROY = 4,
};

// The payloads of some messages, in the order of the list above.

// UM_UPDATE_STATUS without a value: as wParam the position pane keeps its
// text, as lParam the size pane is emptied.
constexpr std::uint32_t STATUS_NONE = 0xFFFFFFFF;

// What UM_FRAME_REFRESH asks of the frame; other kinds do nothing.
enum FrameRefreshKind : std::uint32_t {
    // Rescale the canvas (redrawing it when wParam is not 0) and redraw the splitter.
    REFRESH_CANVAS = 0,
    // Repaint the colour palette and the tool options panel.
    REFRESH_SIDE_PANELS = 1,
    // Choose the tool palette's saved tool again.
    REFRESH_SAVED_TOOL = 2,
};

// UM_SELECT_TOOL: the palette indices other windows choose by number.
constexpr int PALETTE_NO_TOOL = 0;
constexpr int PALETTE_SELECT_RECT = 18;

// UM_EDIT_RECT_CHANGED's payload: left and top in wParam, right and bottom
// in lParam, each pair as two 32-bit halves, the first in the low half.
struct EditRectParams {
    std::uint64_t wParam = 0, lParam = 0;
};
constexpr EditRectParams editRectParams(const gdi::Rect& r) {
    const auto pair = [](int low, int high) {
        return std::uint64_t(std::uint32_t(low)) | std::uint64_t(std::uint32_t(high)) << 32;
    };
    return {pair(r.left, r.top), pair(r.right, r.bottom)};
}
constexpr gdi::Rect editRectOf(std::uint64_t wParam, std::uint64_t lParam) {
    const auto low = [](std::uint64_t v) { return int(std::int32_t(std::uint32_t(v))); };
    return {low(wParam), low(wParam >> 32), low(lParam), low(lParam >> 32)};
}
