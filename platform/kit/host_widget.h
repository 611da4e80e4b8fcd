#pragma once
// Where Qt widgets meet kit windows: the widget that shows a kit window's
// client area. Qt widgets made its children (the frame's menu bar, tool bar
// and status bar) sit in client coordinates beside the kit's own child
// windows; whoever makes them lays them out with setGeometry.

class QImage;
class QPaintDevice;
class QWidget;

#include "platform/kit/core/messages.h"

namespace kit {

// Null without the Qt host or for an unknown window.
QWidget* hostWidget(Hwnd hwnd);

// The window's image a widget's paint goes straight into (the device its
// own redirected() gives during a paint), when it is a plain 32-bit image
// at ratio 1 that opaque pixels can be copied into as they are; null for a
// grab, a scaled screen or another kind of device.
QImage* plainWindowImage(QPaintDevice* device);

}  // namespace kit
