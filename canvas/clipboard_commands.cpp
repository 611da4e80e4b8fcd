/*
 * Carries pixels between the edit bitmap and the clipboard, and turns a pasted picture into a
 * floating selection. Copying reads the selection's area and, for a cut, then removes it. Pasting
 * is split into fetching the picture, enlarging the image with the user's consent, and floating
 * the result. Clipboard sessions are confined to inner blocks, so message boxes and image changes
 * come after them.
 */
#include "canvas/clipboard_commands.h"

#include <algorithm>

#include "canvas/clipboard_picture.h"
#include "canvas/tool_values.h"
#include "image/image_step.h"
#include "image/messages.h"
#include "image/pixel_copy.h"
#include "image/replace_image.h"
#include "image/step_hint.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/modal.h"
#include "resources/strings.h"

namespace {

// Every reason except TooLarge is shown as unreadable, so the caller has to filter out NoPicture.
void reportRefusal(kit::Hwnd owner, canvas::PasteRefusal why) {
    const int text = why == canvas::PasteRefusal::TooLarge ? res::IDS_PASTE_TOO_LARGE : res::IDS_PASTE_UNREADABLE;
    kit::showMessage(owner, text, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
}

}  // namespace

namespace clipboard {

void copy(const ToolContext& tools, Selection& selection, kit::Hwnd owner, bool cut) {
    const EditorState& s = tools.state;
    const gdi::Rect r = selection.area();
    if (r.isEmpty()) return;
    gdi::BitmapPtr picture = gdi::Bitmap::create(r.width(), r.height(), s.editBitmap->bitsPerPixel(),
                                                 s.editBitmap->colorTable());
    if (!picture) return;
    copyPixels(*s.editBitmap, r.left, r.top, *picture, 0, 0, r.width(), r.height());
    {
        kit::ClipboardSession board(owner);
        if (!board.opened()) return;
        board->setContents(canvas::copiedPicture(std::move(picture)));
    }
    // The cut comes last: if the bitmap cannot be created or the clipboard cannot be opened, the
    // selection keeps its pixels.
    if (cut) selection.cut();
}

void erase(Selection& selection) {
    if (!selection.area().isEmpty()) selection.cut();
}

gdi::BitmapPtr takePicture(const EditorState& s, kit::Hwnd owner) {
    if (!s.editBitmap) return nullptr;
    canvas::PastePicture taken;
    {
        kit::ClipboardSession board(owner);
        if (!board.opened()) return nullptr;
        taken = canvas::takePicture(kit::clipboard(), s.bitsPerPixel);
    }
    // An absent picture is no error and stays silent; the caller just gets null.
    if (!taken.bitmap && taken.refusal != canvas::PasteRefusal::NoPicture) reportRefusal(owner, taken.refusal);
    return std::move(taken.bitmap);
}

bool enlargeFor(const EditorState& s, kit::Hwnd owner, int width, int height) {
    if (s.libraryEditing) {
        kit::showMessage(owner, res::IDS_PASTE_LARGER_LIBRARY, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
        return false;
    }
    if (kit::showMessage(owner, res::IDS_PASTE_LARGER_ASK, res::IDS_ATTENTION,
                         kit::MB_OKCANCEL | kit::MB_ICONWARNING) != kit::IDOK)
        return false;
    // Neither dimension shrinks: a 32 x 32 image and a 48 x 20 picture give 48 x 32.
    const int w = std::max(s.imageWidth, width), h = std::max(s.imageHeight, height);
    if (!recreateImageAsStep(w, h, s.bitsPerPixel, true, false)) {
        kit::showMessage(owner, res::IDS_CANNOT_CREATE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
        return false;
    }
    rebuildEditArea();
    postPasteEnlargeHint();
    return s.editBitmap != nullptr;
}

void floatPicture(const ToolContext& tools, Selection& selection, const gdi::Bitmap& picture, gdi::Point at) {
    EditorState& s = tools.state;
    if (!s.editBitmap) return;
    // Converted before the tool switch, so a failure here leaves tool and selection untouched.
    gdi::BitmapPtr pixels = canvas::inFormatOf(picture, *s.editBitmap);
    if (!pixels) return;
    const Extent edit = s.editSize();
    // Keeps the picture inside the edit area: 20 wide at x 60 in an area of 64 moves to 44. One
    // wider than the area starts at 0.
    at.x = std::max(0, std::min(at.x, edit.cx - pixels->width()));
    at.y = std::max(0, std::min(at.y, edit.cy - pixels->height()));
    kit::sendMessage(s.toolPaletteWindow, UM_SELECT_TOOL, PALETTE_SELECT_RECT);
    // Without the pushed place nothing floats, and the image is not marked modified.
    if (!s.pushLiftPlace()) return;
    s.previousTool = s.currentTool;
    s.currentTool = ToolSelectRect;
    selection.floatPicture(std::move(pixels), {at.x, at.y, at.x, at.y});
    s.modified = true;
}

}  // namespace clipboard
