#pragma once
// The frame's status bar: a default pane that takes the remaining width, then
// fixed panes, each named by the string that holds its widest text and as
// wide as that text in the bar's font plus the bar's border plus 6 pixels.
// In single-text mode (while a menu item is highlighted) one text covers the
// whole bar; leaving it brings the panes back as they were. A pane repaints
// only when its text changes and never asks the bar for a new layout, so
// the pointer's position costs one small repaint a move.

#include <span>
#include <string>
#include <vector>

class QWidget;

#include <QPointer>
#include <QStatusBar>

#include "platform/kit/core/messages.h"

namespace kit {

// Pane id of the default pane.
constexpr int DEFAULT_PANE = 0;

class FrameStatusBar {
public:
    // panes: DEFAULT_PANE and string ids, left to right. The bar has a size
    // grip and is a child of parent (Qt deletes it with the parent).
    FrameStatusBar(QWidget* parent, std::span<const int> panes);
    // The same in the frame window's client area.
    FrameStatusBar(Hwnd frame, std::span<const int> panes);
    // Deletes the bar unless Qt has already deleted it with its parent.
    ~FrameStatusBar();
    FrameStatusBar(const FrameStatusBar&) = delete;
    FrameStatusBar& operator=(const FrameStatusBar&) = delete;

    QStatusBar* widget() const { return bar_; }
    // The height the bar asks for; place puts it across the owner's client
    // area at top, width wide and that high.
    int preferredHeight() const;
    void place(int top, int width);

    // Unknown pane ids are ignored (text) or give empty text and width 0.
    void setPaneText(int pane, const std::string& text);
    std::string paneText(int pane) const;
    int paneWidth(int pane) const;
    // A hidden pane takes no room; it keeps its text, and single-text mode
    // leaves it hidden when it ends.
    void showPane(int pane, bool shown);
    bool paneShown(int pane) const;

    void setSimple(bool on);
    bool isSimple() const { return simple_; }
    void setSimpleText(const std::string& text);
    std::string simpleText() const;

private:
    class PaneWidget;
    struct Pane {
        int id;
        PaneWidget* widget;
        bool shown = true;
    };
    PaneWidget* find(int pane) const;
    Pane* findPane(int pane);

    QPointer<QStatusBar> bar_;
    PaneWidget* simpleLabel_;
    std::vector<Pane> panes_;
    bool simple_ = false;
};

}  // namespace kit
