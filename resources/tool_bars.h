#pragma once
// Tool-bar resources: the buttons in order (commands, with separators) and
// one picture per button. Pictures use TOOLBAR_MASK_COLOR for the pixels
// that show the bar's background.

#include <cstdint>
#include <span>

#include "resources/pixel_art.h"

namespace res {

constexpr std::uint32_t TOOLBAR_MASK_COLOR = 0xC0C0C0;
constexpr int TOOLBAR_SEPARATOR = 0;

struct ToolBarResource {
    int id;
    int imageWidth;
    int imageHeight;
    std::span<const int> buttons;     // command ids; TOOLBAR_SEPARATOR between groups
    std::span<const PixelArt> images; // one per button that is not a separator, in order
};

enum ToolBarId : int { IDR_MAIN_TOOLBAR = 500 };

// Null when there is no tool bar with that number.
const ToolBarResource* findToolBar(int id);
// The picture index of a command's button, or -1 when the bar has no such button.
int imageIndexOf(const ToolBarResource& bar, int command);

}  // namespace res
