#pragma once
// Copy, Cut, Delete and Paste over the tool context and the selection; the
// canvas turns the commands into these calls (clipboard_messages.cpp). The
// pictures themselves: clipboard_picture.h.
//
// Copy puts what the user sees under the selection on the clipboard: the
// edit surface, which shows floating pixels where they float and the
// document everywhere else. Cut then takes the selection away (Selection's
// cut). Delete takes it away as Cut does and leaves the clipboard alone.
//
// Paste: the picture, enlarging the image first when it is larger (after a
// question; never in library mode), floats as a new rectangular selection at
// the top-left of the visible image, on an empty undo record that its stamp
// joins, so one Undo takes the paste back.

#include "canvas/selection.h"
#include "platform/gdi/bitmap.h"
#include "platform/kit/core/window.h"

namespace clipboard {

// owner opens the clipboard and owns the messages.
void copy(const ToolContext& tools, Selection& selection, kit::Hwnd owner, bool cut);
void erase(Selection& selection);
// The clipboard's picture, as decoded; null when there is none to paste
// (a refusal is told to the user).
gdi::BitmapPtr takePicture(const EditorState& s, kit::Hwnd owner);
// Asks, then enlarges the image to hold width by height, its pixels kept at
// the top-left, as a step of its own before the paste's; false when the
// paste stops (library mode, declined, no memory).
bool enlargeFor(const EditorState& s, kit::Hwnd owner, int width, int height);
// Floats picture at the edit-area point at, moved left and up as far as it
// must to fit; the rectangular selection is chosen as the palette would. The
// choice ends the gesture under way before the paste's record is pushed,
// so that a stroke's records close as their own step.
void floatPicture(const ToolContext& tools, Selection& selection, const gdi::Bitmap& picture, gdi::Point at);

}  // namespace clipboard
