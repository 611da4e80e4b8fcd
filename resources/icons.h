#pragma once
// Icon resources: the same picture at several sizes, largest first.

#include <span>

#include "resources/pixel_art.h"

namespace res {

enum IconId : int { IDI_MAIN_ICON = 500 };

// The images of an icon; empty when there is none with that number.
std::span<const PixelArt> findIcon(int id);

}  // namespace res
