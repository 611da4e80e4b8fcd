#pragma once
// Compiled-in artwork as Qt images for the frame's bars.

#include <QIcon>
#include <QImage>

#include "resources/pixel_art.h"
#include "resources/tool_bars.h"

namespace kit {

// The picture in 32-bit ARGB; ART_TRANSPARENT pixels are fully transparent.
QImage artImage(const res::PixelArt& art);
// A tool-bar button picture: as artImage, with the bar's mask colour transparent too.
QIcon buttonIcon(const res::PixelArt& art);
// The picture of a command's button on a tool bar; a null icon when it has none.
QIcon commandIcon(const res::ToolBarResource* bar, int command);

}  // namespace kit
