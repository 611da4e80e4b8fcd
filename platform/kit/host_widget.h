#pragma once
// Where Qt widgets meet kit windows: the widget that shows a kit window's
// client area. Qt widgets made its children (the frame's menu bar, tool bar
// and status bar) sit in client coordinates beside the kit's own child
// windows; whoever makes them lays them out with setGeometry.

#include <QImage>
#include <QRegion>

class QPaintDevice;
class QWidget;

#include "platform/kit/core/messages.h"

namespace kit {

// Null without the Qt host or for an unknown window.
QWidget* hostWidget(Hwnd hwnd);

// Where a widget's paint goes straight into the window's image (the device
// its own redirected() gives during a paint, a plain 32-bit image at ratio
// 1), copies picture, whose top-left lies at box's, into that window image
// within region (widget coordinates; the paint's system clip), and the
// background where region lies outside box: a painter costs more to begin
// than a few changed cells cost to copy. device and offset are what the
// widget's redirected() gave. False when the device is not a plain image,
// and a painter must draw.
bool copyToWindowImage(QPaintDevice* device, QPoint offset, const QRegion& region, const QImage& picture,
                       const QRect& box, QRgb background);

}  // namespace kit
