#pragma once
// The frame's standard tool bar: a flat Qt tool bar built from a tool-bar
// resource, buttons of 23 by 22 pixels around 16 by 15 pictures, with tool
// tips from the string table. A click posts WM_COMMAND(makeLong(id, 0)) to
// the owner window.

#include <QPointer>
#include <QToolBar>

#include "platform/kit/core/messages.h"
#include "platform/kit/frame_actions.h"
#include "resources/tool_bars.h"

class QAction;
class QWidget;

namespace kit {

constexpr int TOOLBAR_BUTTON_WIDTH = 23;
constexpr int TOOLBAR_BUTTON_HEIGHT = 22;

class FrameToolBar {
public:
    // The bar is a child of the owner's client area (Qt deletes it with the owner).
    FrameToolBar(Hwnd owner, const res::ToolBarResource& resource);
    // Deletes the bar unless Qt has already deleted it with its parent.
    ~FrameToolBar();
    FrameToolBar(const FrameToolBar&) = delete;
    FrameToolBar& operator=(const FrameToolBar&) = delete;

    QToolBar* widget() const { return bar_; }
    // The width that shows every button.
    int preferredWidth() const;
    // The height the bar asks for; place puts it across the owner's client
    // area at top, width wide and that high.
    int preferredHeight() const;
    void place(int top, int width);

    // The items by command id, with their enabled and checked states.
    CommandActions& actions() { return actions_; }
    const CommandActions& actions() const { return actions_; }

private:
    void addButton(int command, const res::PixelArt& picture);

    Hwnd owner_;
    QPointer<QToolBar> bar_;
    CommandActions actions_;
};

}  // namespace kit
