#pragma once
// What Copy puts on the clipboard and what Paste takes from it, apart from
// the commands themselves (clipboard_commands.cpp).
//
// Put: the picture at the image's depth with its colour table, from which the
// clipboard service makes PNG for other programs, and the BMP file of it
// written by our own writer. Take: BMP bytes, when offered, read by our own
// reader, so that a copy pasted into this program or another of its windows
// keeps every index; otherwise whatever picture the platform decodes. Either
// way the result has the image's depth and table, each other colour becoming
// the table's nearest.

#include "platform/gdi/bitmap.h"
#include "platform/kit/core/clipboard.h"

namespace canvas {

kit::ClipboardContents copiedPicture(gdi::BitmapPtr picture);

enum class PasteRefusal {
    None,
    NoPicture,   // nothing on the clipboard is a picture: nothing to say
    TooLarge,    // past the image limit, or over the clipboard's own cap
    Unreadable,  // offered as a picture, but nothing decodes
};

struct PastePicture {
    gdi::BitmapPtr bitmap;  // null when refused
    PasteRefusal refusal = PasteRefusal::None;
};

// The clipboard's picture as decoded (any depth), within the image limit at
// depth. The clipboard must be open.
PastePicture takePicture(kit::Clipboard& board, int depth);

// The picture at the depth and colour table of like; its stored values are
// kept when the formats agree. Null when the memory cannot be had.
gdi::BitmapPtr inFormatOf(const gdi::Bitmap& picture, const gdi::Bitmap& like);

}  // namespace canvas
