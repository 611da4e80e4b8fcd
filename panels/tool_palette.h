#pragma once
// The tool palette window below the colour palette in the side panel. Its
// 21 tool buttons and the tool options panel come with the tools' own work;
// for now it is the window at its place. Every choice of a tool goes
// through selectTool: the frame's menu commands call it, and other windows
// send UM_SELECT_TOOL to EditorState's toolPaletteWindow.

#include "platform/kit/core/window.h"

class ToolPalette : public kit::Window {
public:
    ToolPalette();
    // A visible child with a 1-pixel static edge and the button face; its
    // handle goes to EditorState's toolPaletteWindow.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    // Chooses the tool of a palette index (0 no tool, 1 the zoom page, 2..21
    // the tools), and back to the one saved by the last choice.
    // TODO: the tool variables, buttons, options pages and cursors.
    void selectTool(int paletteIndex);
    void reselectSavedTool();

private:
    kit::LResult onSelectTool(kit::WParam, kit::LParam, bool&);
    kit::LResult onDestroy(kit::WParam, kit::LParam, bool&);
};
