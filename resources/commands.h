#pragma once
// Command numbers of the menus, the accelerators and the tool bars. The edit
// commands are also the message numbers the frame posts to the canvas.

namespace res {

enum CommandId : int {
    CMD_LIBRARY_MODE = 3000,
    CMD_IMAGE_PARAMETERS = 3001,
    CMD_GRID = 3002,
    CMD_TOOL_SELECT_RECT = 3003,   // tool buttons 3003..3023 (tool palette)
    CMD_TOOL_SELECT_FREE = 3004,
    CMD_TOOL_PICKER = 3005,
    CMD_TOOL_ERASER = 3006,
    CMD_TOOL_FILL = 3007,
    CMD_TOOL_ZOOM = 3008,
    CMD_TOOL_PENCIL = 3009,
    CMD_TOOL_BRUSH = 3010,
    CMD_TOOL_SPRAY = 3011,
    CMD_TOOL_LINE = 3012,
    CMD_TOOL_CURVE = 3013,
    CMD_TOOL_TEXT = 3014,
    CMD_TOOL_RECT = 3015,
    CMD_TOOL_RECT_OUTLINED = 3016,
    CMD_TOOL_RECT_FILLED = 3017,
    CMD_TOOL_ROUNDRECT = 3018,
    CMD_TOOL_ROUNDRECT_OUTLINED = 3019,
    CMD_TOOL_ROUNDRECT_FILLED = 3020,
    CMD_TOOL_ELLIPSE = 3021,
    CMD_TOOL_ELLIPSE_OUTLINED = 3022,
    CMD_TOOL_ELLIPSE_FILLED = 3023,
    CMD_SELECT_ALL = 3024,
    CMD_DESELECT = 3025,
    CMD_STANDARD_PALETTE = 3026,
    CMD_ABOUT = 3027,
    CMD_EXPORT_ICON = 3028,  // the image, or every pictogram, as one icon file
    CMD_ERASE_SELECTION = 3040,    // Delete: the selection goes, the clipboard stays
    CMD_SWAP_COLORS = 3041,        // the left and right colours change places
    CMD_ZOOM_IN = 3042,            // Ctrl + "+": the next zoom factor, about the view's centre
    CMD_ZOOM_OUT = 3043,           // Ctrl + "-": the one before
    CMD_RECENT_FILE_FIRST = 3050,  // the File menu's recent files, newest first: 3050..3057
    CMD_RECENT_FILE_LAST = 3057,
    CMD_PALETTE_WINDOW = 3060,     // the palette window: every entry of the colour table
    CMD_CELL_NEXT = 3070,          // Ctrl+Right: the next pictogram in reading order is opened
    CMD_CELL_PREVIOUS = 3071,      // Ctrl+Left: the one before it
    CMD_CELL_DOWN = 3072,          // Ctrl+Down: the pictogram below
    CMD_CELL_UP = 3073,            // Ctrl+Up: the pictogram above
    CMD_PREVIEW_LOOK = 3074,       // the library preview's next look: the pictogram, the strip on three backgrounds, disabled
    CMD_MASK_COLOR = 3080,         // the mask-colour dialog: the document's transparent entry
    CMD_SHOW_MASK = 3081,          // check item: mask pixels drawn as a checkerboard
    CMD_PROTECT_MASK = 3082,       // check item: no tool paints over mask pixels
    CMD_LIBRARY_PARAMETERS = 184,
    CMD_CANCEL = 191,
    CMD_ADD_ROW = 171,
    CMD_ADD_COLUMN = 181,
    CMD_INSERT_COLUMN = 186,
    CMD_INSERT_ROW = 187,
    CMD_DELETE_COLUMN = 188,
    CMD_DELETE_ROW = 189,
    CMD_NEW = 57600,
    CMD_OPEN = 57601,
    CMD_SAVE = 57603,
    CMD_SAVE_AS = 57604,
    CMD_COPY = 57634,
    CMD_CUT = 57635,
    CMD_PASTE = 57637,
    CMD_UNDO = 57643,
    CMD_REDO = 57644,
    CMD_EXIT = 57665,
};

}  // namespace res
