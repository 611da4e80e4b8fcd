#pragma once
// Dialog templates: a caption, a size and the controls, all placed in dialog
// units (a quarter of the dialog font's average character width across, an
// eighth of its height down). The window kit lays them out in pixels from
// the font it shows the dialog with.

#include <cstdint>
#include <span>

namespace res {

enum class ItemClass {
    PushButton,
    DefaultPushButton,  // the one Enter presses
    Edit,
    RadioButton,
    CheckBox,
    GroupBox,
    Label,
    Picture,  // shows the bitmap resource named by `image`
};

// Item styles.
enum ItemStyle : std::uint32_t {
    ITEM_DIGITS = 1,       // edit: only digits can be typed
    ITEM_MULTILINE = 2,    // edit: several lines, Enter starts a new one
    ITEM_BORDER = 4,       // edit: a sunken border
    ITEM_AUTO_VSCROLL = 8,
    ITEM_AUTO_HSCROLL = 16,
};

// Dialog styles.
enum DialogStyle : std::uint32_t {
    // Enter and Esc press the default button and Cancel; without it keys go
    // to the controls alone.
    DIALOG_NAVIGATION = 1,
};

struct DialogItem {
    int id;  // 0xFFFF for items nobody addresses
    ItemClass itemClass;
    const char* text;  // UTF-8
    std::uint32_t style;
    int x, y, width, height;  // dialog units
    int image = 0;            // Picture: bitmap resource number
};

struct DialogTemplate {
    int id;
    const char* caption;
    int width, height;  // dialog units
    const char* fontName;
    int pointSize;
    std::uint32_t style;
    std::span<const DialogItem> items;
};

constexpr int ITEM_UNUSED_ID = 0xFFFF;

enum DialogId : int {
    IDD_IMAGE_PARAMETERS = 5000,
    IDD_GRID = 5001,
    IDD_TEXT_ENTRY = 5002,
    IDD_ABOUT = 5003,
    IDD_LIBRARY_PARAMETERS = 5004,
    IDD_ICON_ENTRY = 5005,
    IDD_PALETTE = 5010,
    IDD_MASK_COLOR = 5011,
};

// Null when there is no dialog with that number.
const DialogTemplate* findDialog(int id);

}  // namespace res
