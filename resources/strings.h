#pragma once
// The string table: every text the program shows, by number, in UTF-8.
//
// A command's string holds its status-bar hint, and after the first line
// feed its tool tip. Redo's hint lives under its own number because the
// string numbered like the Redo command is the file-read error text.

#include <initializer_list>
#include <string>

namespace res {

enum StringId : int {
    IDS_ADD_ROW = 6005,
    IDS_ADD_COLUMN = 6006,
    IDS_ATTENTION = 4002,
    IDS_PASTE_LARGER_ASK = 4003,
    IDS_PASTE_LARGER_LIBRARY = 4004,
    IDS_WIDTH_NOT_MULTIPLE = 4005,  // %i: the pictogram width
    IDS_IMAGE_MODIFIED = 4007,
    IDS_PANE_POSITION = 6001,   // the widest text of the pointer-position pane
    IDS_PANE_ZOOM = 6002,       // the widest text of the zoom pane
    IDS_PANE_SIZE = 6003,       // the widest text of the shape-size pane
    IDS_APP_NAME = 6004,
    IDS_UNTITLED = 6008,
    IDS_CANNOT_WRITE = 6009,
    IDS_REDO_HINT = 6010,
    IDS_VALUE_RANGE = 6011,     // two %i: the least and the greatest value a field takes
    IDS_CANNOT_CREATE = 6012,
    IDS_FILTER_ALL = 6013,
    IDS_FILTER_BITMAP = 6014,
    IDS_REPLACE_FILE = 6015,    // %s: the file's name
    IDS_PASTE_TOO_LARGE = 6016,
    IDS_PASTE_UNREADABLE = 6017,
    IDS_PANE_IMAGE = 6030,      // the widest text of the image size and depth pane
    IDS_IMAGE_DEPTH = 6031,     // %i: bits per pixel, after the image's size
    IDS_FILTER_PNG = 6040,
    IDS_FILTER_ICO = 6041,
    IDS_ICON_EXTENSION = 6042,
    IDS_ICON_SIZE = 6043,       // three %i: an icon entry's number, width and height
    IDS_ICON_MONOCHROME = 6044, // an icon entry's depth, after its size
    IDS_ICON_16_COLORS = 6045,
    IDS_ICON_256_COLORS = 6046,
    IDS_ICON_TRUE_COLOR = 6047,
    IDS_HISTORY_SIZE = 6070,    // two %i: KiB of the undo history in memory and on disk
    // Hints after a command that replaced the image, each saying Undo gives it back.
    IDS_HINT_IMAGE_SIZE = 6071,        // two %i: the new width and height
    IDS_HINT_IMAGE_DEPTH = 6072,       // two %i: bits per pixel before and now
    IDS_HINT_IMAGE_SIZE_DEPTH = 6073,  // four %i: width, height, bits before and now
    IDS_HINT_PASTE_ENLARGED = 6074,    // two %i: the new width and height
    IDS_PANE_CELL = 6100,       // the widest text of the open-pictogram pane
    IDS_CELL_AT = 6101,         // four %i: the open pictogram's number, the count, its column and row
    IDS_HEIGHT_NOT_MULTIPLE = 6102,  // %i: the pictogram height
    IDS_CELL_DIVISORS = 6103,   // before the pictogram sizes that divide the image exactly
    IDS_CELL_DIVISORS_NONE = 6104,
    IDS_PREVIEW_LOOK = 6105,    // tool tip of the library preview's look button
    // The palette window and palette files.
    IDS_PALETTE_TITLE = 6200,
    IDS_PALETTE_ENTRY_TIP = 6201,   // %i: the entry; its colour follows as #RRGGBB
    IDS_PALETTE_USED = 6202,        // %i of %i entries used
    IDS_PALETTE_NO_TABLE = 6203,
    IDS_PALETTE_IMPORT_ASK = 6204,
    IDS_PALETTE_REPLACE = 6205,     // button: the entries replaced, the indices kept
    IDS_PALETTE_REMAP = 6206,       // button: every pixel to its nearest colour
    IDS_PALETTE_CUT = 6207,         // %i colours read, %i entries, %i dropped
    IDS_PALETTE_EXPORT_NAME = 6208,
    IDS_PALETTE_FAULT_BASE = 6210,  // + PaletteFault::Kind: the fault's text, %i its line
    IDS_FILTER_GIMP_PALETTE = 6220,
    IDS_FILTER_JASC_PALETTE = 6221,
    IDS_FILTER_ACT_PALETTE = 6222,
    IDS_FILTER_ALL_PALETTES = 6223,
    IDS_TITLE_MASK = 6300,          // %i: the mask entry, after the document's name in the title
    IDS_MASK_OFFER_GREY = 6301,     // %i: the entry holding the tool-bar grey
    IDS_MASK_OFFER_FILE = 6302,     // %i: the entry the file marked as its mask
    IDS_MASK_OFFER_GREY_FILE = 6303,  // %i: an entry that is both
    IDS_IDLE_TEXT = 57345,      // absent: the status bar's default pane starts empty
    IDS_CANNOT_READ = 57644,
    IDS_ERROR = 57645,
    IDS_DEFAULT_EXTENSION = 57647,
    IDS_BUTTON_BASE = 57647,    // + message-box button id 1..7 gives its caption
};

// The text of a string, or null when the table has no such number.
const char* resourceString(int id);
// The same as a string; empty when there is none.
std::string loadString(int id);

// The string with each "%i" replaced by the next of values, in decimal;
// a "%i" past the last value stays as it is.
std::string formatString(int id, std::initializer_list<long long> values);

// Number of the string that holds a command's hint and tool tip.
int commandStringId(int commandId);
// The part before the first line feed of the command's string (empty when none).
std::string commandHint(int commandId);
// The part after the first line feed (empty when the string has no line feed).
std::string commandToolTip(int commandId);

}  // namespace res
