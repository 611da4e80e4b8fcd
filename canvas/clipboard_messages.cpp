// Copy, Cut, Delete and Paste arrive here (the frame forwards the commands
// as messages of the same numbers) and go to clipboard_commands.h. The
// commands wait for no gesture: while one holds the mouse (a selection
// being moved, a stroke) they do nothing, as the gesture owns the pixels
// and the undo records being made.

#include <algorithm>
#include <functional>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/clipboard_commands.h"
#include "resources/commands.h"

void CanvasView::addClipboardMessages() {
    const auto whenIdle = [this](std::function<void()> command) {
        return [this, command](kit::WParam, kit::LParam, bool&) {
            if (holdsCapture()) return kit::LResult(0);
            eraseFeedback();
            command();
            return kit::LResult(0);
        };
    };
    onMessage(res::CMD_COPY, whenIdle([this] { clipboard::copy(tools_, selection_, hwnd(), false); }));
    onMessage(res::CMD_CUT, whenIdle([this] { clipboard::copy(tools_, selection_, hwnd(), true); }));
    onMessage(res::CMD_ERASE_SELECTION, whenIdle([this] { clipboard::erase(selection_); }));
    onMessage(res::CMD_PASTE, whenIdle([this] { pasteFromClipboard(); }));
}

// The text box is committed (the text typed is kept), a selection put down,
// before the picture floats at the top-left of the visible image.
void CanvasView::pasteFromClipboard() {
    const EditorState& s = editorState;
    const gdi::BitmapPtr picture = clipboard::takePicture(s, hwnd());
    if (!picture) return;
    const Extent edit = s.editSize();
    if (picture->width() > edit.cx || picture->height() > edit.cy) {
        if (!clipboard::enlargeFor(s, hwnd(), picture->width(), picture->height())) return;
    } else {
        putDownFloating();
    }
    const gdi::Point at =
        canvasToImage({std::max(scrollX, canvas::frameMargin()), std::max(scrollY, canvas::frameMargin())});
    clipboard::floatPicture(tools_, selection_, *picture, at);
}
