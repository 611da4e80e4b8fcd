// Copy, Cut and Paste (the frame forwards the commands as messages of the
// same numbers). The pictures themselves: clipboard_picture.cpp.
//
// Copy puts what the user sees under the selection on the clipboard: the
// edit surface, which shows floating pixels where they float and the
// document everywhere else. Cut then takes the selection away: a marked one
// is cut out of the image (one undo step), a floating one just goes, its
// source having been cut out when it was lifted. Delete takes it away as
// Cut does and leaves the clipboard alone.
//
// Paste: the picture, enlarging the image first when it is larger (after a
// question; never in library mode), floats as a new rectangular selection at
// the top-left of the visible image, on an empty undo record that its stamp
// joins, so one Undo takes the paste back.

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/clipboard_picture.h"
#include "canvas/tool_values.h"
#include "image/image_step.h"
#include "image/messages.h"
#include "image/replace_image.h"
#include "image/pixel_copy.h"
#include "image/step_hint.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/modal.h"
#include "resources/commands.h"
#include "resources/strings.h"

namespace {

// The palette entry of the rectangular selection.

void reportRefusal(kit::Hwnd owner, canvas::PasteRefusal why) {
    const int text = why == canvas::PasteRefusal::TooLarge ? res::IDS_PASTE_TOO_LARGE : res::IDS_PASTE_UNREADABLE;
    kit::showMessage(owner, text, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
}

}  // namespace

// The commands wait for no gesture: while one holds the mouse (a selection
// being moved, a stroke) they do nothing, as the gesture owns the pixels
// and the undo records being made.
void CanvasView::addClipboardMessages() {
    onMessage(res::CMD_COPY, [this](kit::WParam, kit::LParam, bool&) {
        if (!holdsCapture()) copySelection(false);
        return kit::LResult(0);
    });
    onMessage(res::CMD_CUT, [this](kit::WParam, kit::LParam, bool&) {
        if (!holdsCapture()) copySelection(true);
        return kit::LResult(0);
    });
    onMessage(res::CMD_PASTE, [this](kit::WParam, kit::LParam, bool&) {
        if (!holdsCapture()) pasteFromClipboard();
        return kit::LResult(0);
    });
    onMessage(res::CMD_ERASE_SELECTION, [this](kit::WParam, kit::LParam, bool&) {
        if (!holdsCapture()) eraseSelection();
        return kit::LResult(0);
    });
}

// ---- Copy and Cut --------------------------------------------------------------

void CanvasView::copySelection(bool cut) {
    EditorState& s = editorState;
    eraseFeedback();
    const gdi::Rect r = selection_.area();
    if (r.isEmpty()) return;
    gdi::BitmapPtr picture = gdi::Bitmap::create(r.width(), r.height(), s.editBitmap->bitsPerPixel(),
                                                 s.editBitmap->colorTable());
    if (!picture) return;
    copyPixels(*s.editBitmap, r.left, r.top, *picture, 0, 0, r.width(), r.height());
    {
        kit::ClipboardSession board(hwnd());
        if (!board.opened()) return;
        board->setContents(canvas::copiedPicture(std::move(picture)));
    }
    if (cut) selection_.cut();
}

void CanvasView::eraseSelection() {
    eraseFeedback();
    if (!selection_.area().isEmpty()) selection_.cut();
}

// ---- Paste ---------------------------------------------------------------------

void CanvasView::pasteFromClipboard() {
    EditorState& s = editorState;
    if (!s.editBitmap) return;
    canvas::PastePicture taken;
    {
        kit::ClipboardSession board(hwnd());
        if (!board.opened()) return;
        taken = canvas::takePicture(kit::clipboard(), s.bitsPerPixel);
    }
    if (!taken.bitmap) {
        if (taken.refusal != canvas::PasteRefusal::NoPicture) reportRefusal(hwnd(), taken.refusal);
        return;
    }
    const Extent edit = s.editSize();
    if (taken.bitmap->width() > edit.cx || taken.bitmap->height() > edit.cy) {
        if (!enlargeForPaste(taken.bitmap->width(), taken.bitmap->height())) return;
    } else {
        putDownForPaste();
    }
    floatPastedPicture(*taken.bitmap);
}

// The text box is committed (the text typed is kept), a selection put down.
void CanvasView::putDownForPaste() {
    if (textToolCurrent()) commitText();
    else if (editorState.selectionActive) dropSelection();
}

// The image grows to hold the picture, its pixels kept at the top-left, as
// a step of its own before the paste's.
bool CanvasView::enlargeForPaste(int width, int height) {
    EditorState& s = editorState;
    if (s.libraryEditing) {
        kit::showMessage(hwnd(), res::IDS_PASTE_LARGER_LIBRARY, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
        return false;
    }
    if (kit::showMessage(hwnd(), res::IDS_PASTE_LARGER_ASK, res::IDS_ATTENTION,
                         kit::MB_OKCANCEL | kit::MB_ICONWARNING) != kit::IDOK)
        return false;
    const int w = std::max(s.imageWidth, width), h = std::max(s.imageHeight, height);
    if (!recreateImageAsStep(w, h, s.bitsPerPixel, true, false)) {
        kit::showMessage(hwnd(), res::IDS_CANNOT_CREATE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
        return false;
    }
    rebuildEditArea();
    postPasteEnlargeHint();
    return s.editBitmap != nullptr;
}

// At the top-left of the visible image, moved left and up as far as it must
// to fit; the rectangular selection is chosen as the palette would. The
// choice ends the gesture under way before the paste's record is pushed,
// so that a stroke's records close as their own step.
void CanvasView::floatPastedPicture(const gdi::Bitmap& picture) {
    EditorState& s = editorState;
    gdi::BitmapPtr pixels = canvas::inFormatOf(picture, *s.editBitmap);
    if (!pixels) return;
    const Extent edit = s.editSize();
    gdi::Point at = canvasToImage({std::max(scrollX, canvas::FRAME_MARGIN), std::max(scrollY, canvas::FRAME_MARGIN)});
    at.x = std::max(0, std::min(at.x, edit.cx - pixels->width()));
    at.y = std::max(0, std::min(at.y, edit.cy - pixels->height()));
    eraseFeedback();
    kit::sendMessage(s.toolPaletteWindow, UM_SELECT_TOOL, PALETTE_SELECT_RECT);
    if (!s.pushLiftPlace()) return;
    s.previousTool = s.currentTool;
    s.currentTool = ToolSelectRect;
    selection_.floatPicture(std::move(pixels), {at.x, at.y, at.x, at.y});
    s.modified = true;
}
