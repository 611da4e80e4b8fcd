#pragma once
// Where Qt widgets meet kit windows: the widget that shows a kit window's
// client area. Qt widgets made its children (the frame's menu bar, tool bar
// and status bar) sit in client coordinates beside the kit's own child
// windows; whoever makes them lays them out with setGeometry.

class QWidget;

#include "platform/kit/core/messages.h"

namespace kit {

// Null without the Qt host or for an unknown window.
QWidget* hostWidget(Hwnd hwnd);

}  // namespace kit
