#pragma once
// The main frame's client area: the editor splitter on the left and the
// 96-pixel side panel on the right.

#include "panels/editor_splitter.h"
#include "panels/side_panel.h"
#include "platform/kit/core/window.h"

class ClientPane : public kit::Window {
public:
    ClientPane();
    ~ClientPane() override;
    // A visible child of the frame; creates the side panel and the splitter.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    SidePanel& sidePanel() { return sidePanel_; }
    EditorSplitter& splitter() { return splitter_; }

private:
    kit::LResult onCreate(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSize(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onRefreshPalette(kit::WParam, kit::LParam, bool& handled);

    SidePanel sidePanel_;
    EditorSplitter splitter_;
};
