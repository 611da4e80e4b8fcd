#pragma once
// The tool palette window below the colour palette in the side panel. Its
// 21 tool buttons and the tool options panel come with the tools' own work;
// for now it is the window at its place.

#include "platform/kit/core/window.h"

class ToolPalette : public kit::Window {
public:
    // A visible child with a 1-pixel static edge and the button face.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);
};
