/*
 * Converts between bitmaps and clipboard contents. A paste runs in two steps: takePicture decodes
 * and checks the size, leaving the depth as it came, and inFormatOf converts later, once the image
 * has grown if it must.
 */
#include "canvas/clipboard_picture.h"

#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "platform/gdi/blit.h"

namespace canvas {

namespace {

// Our own BMP bytes, when offered and readable.
gdi::BitmapPtr offeredBmp(kit::Clipboard& board) {
    const auto bytes = board.data(kit::MIME_BMP);
    return bytes ? decodeBmp(*bytes) : nullptr;
}

}  // namespace

kit::ClipboardContents copiedPicture(gdi::BitmapPtr picture) {
    kit::ClipboardContents c;
    if (!picture) return c;
    // Encoded before the move below, which leaves picture null.
    c.formats.push_back({std::string(kit::MIME_BMP), encodeBmp(*picture)});
    c.picture = std::move(picture);
    return c;
}

PastePicture takePicture(kit::Clipboard& board, int depth) {
    if (!board.holdsPicture()) return {nullptr, PasteRefusal::NoPicture};
    bool overCap = false;
    gdi::BitmapPtr picture = offeredBmp(board);
    // BMP bytes that fail to decode also come here, so they alone do not refuse the paste.
    if (!picture) picture = board.picture(&overCap);
    if (!picture) return {nullptr, overCap ? PasteRefusal::TooLarge : PasteRefusal::Unreadable};
    // Judged at the image's depth, not the picture's own, since that is what it will be converted
    // to.
    if (!imageSizeAllowed(picture->width(), picture->height(), depth)) return {nullptr, PasteRefusal::TooLarge};
    return {std::move(picture), PasteRefusal::None};
}

gdi::BitmapPtr inFormatOf(const gdi::Bitmap& picture, const gdi::Bitmap& like) {
    const int w = picture.width(), h = picture.height();
    // Needs no clearing: the transfer covers all w by h pixels.
    gdi::BitmapPtr out = gdi::Bitmap::createUninitialized(w, h, like.bitsPerPixel(), like.colorTable());
    if (!out) return nullptr;
    out->setMasks(like.masks());
    gdi::transferBlock(*out, {0, 0, w, h}, picture, {0, 0}, gdi::Rop::SrcCopy, 0);
    return out;
}

}  // namespace canvas
