#pragma once
// The tool palette below the colour palette in the side panel: 21 tool
// buttons in rows of three with the tool options panel under them. Every
// choice of a tool goes through selectTool: the buttons, the frame's menu
// commands, and other windows sending UM_SELECT_TOOL to EditorState's
// toolPaletteWindow.
//
// A palette index is 0 (no tool), 1 (the zoom page) or 2..21 (the tools);
// it is also the page number of the options panel, so the page shown before
// a choice names the tool to go back to.

#include <memory>

#include "panels/tool_options_panel.h"
#include "platform/kit/core/button_strip.h"
#include "platform/kit/core/window.h"
#include "resources/commands.h"

class ToolPalette : public kit::Window {
public:
    static constexpr int MAX_PALETTE_INDEX = 21;
    // The buttons' commands, 3003..3023: the palette chooses a tool for each.
    static constexpr int FIRST_COMMAND = res::CMD_TOOL_SELECT_RECT;
    static constexpr int LAST_COMMAND = res::CMD_TOOL_ELLIPSE_FILLED;

    ToolPalette();
    // A visible child with a 1-pixel static edge and the button face; its
    // handle goes to EditorState's toolPaletteWindow.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    // Chooses the tool of a palette index: the canvas drops its feedback,
    // selection and text first, then the tool variables, the pressed-in
    // button, the options page and the cursor follow the index. Indices
    // outside 0..21 are ignored.
    void selectTool(int paletteIndex);
    // selectTool with the page that was showing when the last choice began:
    // one step back.
    void reselectSavedTool();

    ToolOptionsPanel& optionsPanel() { return options_; }
    // Null before the window is created.
    const kit::ButtonStrip* buttons() const { return buttons_.get(); }
    // The command of the button the last choice pressed in; -1 none yet.
    int pressedCommand() const { return pressedCommand_; }

private:
    kit::LResult onCreate(kit::WParam, kit::LParam, bool&);
    kit::LResult onSelectTool(kit::WParam, kit::LParam, bool&);
    kit::LResult onDestroy(kit::WParam, kit::LParam, bool&);
    void createButtons(const kit::Rect& client);
    void leaveCurrentTool();
    // A tool key: a shape's key again gives its next variant (empty,
    // outlined, filled, empty again).
    void chooseByKey(int paletteIndex);
    void applyChoice(int paletteIndex);

    std::unique_ptr<kit::ButtonStrip> buttons_;
    int pressedCommand_ = -1;
    int savedMode_ = 0;
    ToolOptionsPanel options_;
};
