#pragma once
// The 96-pixel column on the right of the client area: the colour palette
// above the tool palette, at fixed places (the tool palette is clipped when
// the window is lower than 395 pixels).

#include "panels/color_palette.h"
#include "panels/tool_palette.h"
#include "platform/kit/core/window.h"

class SidePanel : public kit::Window {
public:
    static constexpr int WIDTH = 96;

    SidePanel();
    // A visible child with a 1-pixel static edge, class "TOOLCNTWNDCLASS".
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    ColorPalette& colorPalette() { return colorPalette_; }
    ToolPalette& toolPalette() { return toolPalette_; }

private:
    kit::LResult onCreate(kit::WParam, kit::LParam, bool& handled);

    ColorPalette colorPalette_;
    ToolPalette toolPalette_;
};
