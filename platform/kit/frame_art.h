#pragma once
// Compiled-in artwork as Qt icons for the frame's bars.

#include <QIcon>

#include "resources/pixel_art.h"
#include "resources/tool_bars.h"

namespace kit {

// A tool-bar button picture with the bar's mask colour (and the art's own
// transparent pixels) transparent. Its disabled pixmap is the kit's
// embossed grey (greyed_image.h), the same as the kit's own buttons show.
QIcon buttonIcon(const res::PixelArt& art);
// The picture of a command's button on a tool bar; a null icon when it has none.
QIcon commandIcon(const res::ToolBarResource* bar, int command);

}  // namespace kit
