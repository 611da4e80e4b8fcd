#pragma once
// The creation parameters shared by the editor's child windows: visible
// children of a parent, with a frame style, a class name and a background.

#include <cstdint>

#include "platform/kit/core/window.h"

inline kit::CreateParams childWindowParams(kit::Hwnd parent, const kit::Rect& rect,
                                           std::uint32_t extraStyle, const char* className,
                                           gdi::ColorRef background) {
    kit::CreateParams p;
    p.parent = parent;
    p.rect = rect;
    p.style = kit::WS_CHILD | kit::WS_VISIBLE | extraStyle;
    p.className = className;
    p.background = background;
    return p;
}
