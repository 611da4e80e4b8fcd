#pragma once
// The Qt widgets that show the kit's controls (core/controls.h): a push
// button, line or text edit, radio button, check box, group box or label
// filling the control's client widget. They show the kit's state and hand
// what the user does back to the kit: a click posts BM_CLICK to the
// control, typing calls typeText. The kit decides what follows.

#include <QWidget>

#include "platform/kit/core/messages.h"

namespace kit::qt {

// The widget for a control, a child of its client widget; null for windows
// that are not controls.
QWidget* makeControlWidget(Hwnd hwnd, QWidget* client);
// Takes text, check, font and picture from the kit and fills the client.
void syncControlWidget(QWidget* widget, Hwnd hwnd);

}  // namespace kit::qt
