/*
 * Guards access to a replaceable clipboard with an open flag and supplies the in-memory one used
 * by default. The public calls check the flag and then hand over to the virtual functions, so an
 * implementation's put, read and decodePicture run only between open and close. ClipboardSession
 * ties that pair to a scope.
 */
#include "platform/kit/core/clipboard.h"

#include "platform/gdi/blit.h"

namespace kit {

bool withinPictureCap(int width, int height) {
    return width > 0 && height > 0 && width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE;
}

gdi::BitmapPtr picture32(const gdi::Bitmap& picture) {
    const int w = picture.width(), h = picture.height();
    if (!withinPictureCap(w, h)) return nullptr;
    // Left uninitialized because the transfer below covers the full width and height.
    gdi::BitmapPtr copy = gdi::Bitmap::createUninitialized(w, h, 32);
    if (copy) gdi::transferBlock(*copy, {0, 0, w, h}, picture, {0, 0}, gdi::Rop::SrcCopy, 0);
    return copy;
}

// ---- Clipboard ----------------------------------------------------------------

bool Clipboard::open(Hwnd owner) {
    // An already open clipboard is refused before acquire is asked, so opens do not nest.
    if (open_ || !acquire(owner)) return false;
    open_ = true;
    return true;
}

void Clipboard::close() { open_ = false; }

void Clipboard::setContents(ClipboardContents contents) {
    if (open_) put(std::move(contents));
}

std::optional<std::vector<std::uint8_t>> Clipboard::data(std::string_view mime) {
    return open_ ? read(mime) : std::nullopt;
}

gdi::BitmapPtr Clipboard::picture(bool* overCap) {
    // Stays false when the clipboard is closed, so a caller's overCap is written on every call.
    bool over = false;
    gdi::BitmapPtr p = open_ ? decodePicture(over) : nullptr;
    if (overCap) *overCap = over;
    return p;
}

ClipboardSession::ClipboardSession(Hwnd owner)
    : clipboard_(clipboard()), opened_(clipboard_.open(owner)) {}

ClipboardSession::~ClipboardSession() {
    // A session whose open failed must not close the clipboard, since an outer session may still
    // be using it.
    if (opened_) clipboard_.close();
}

// ---- The installed service ------------------------------------------------------

namespace {

InMemoryClipboard fallback;
Clipboard* installed = nullptr;

}  // namespace

Clipboard& clipboard() { return installed ? *installed : fallback; }
// Stores the bare pointer without taking ownership, so the service must outlive its installation.
void setClipboard(Clipboard* c) { installed = c; }

// ---- InMemoryClipboard ----------------------------------------------------------

bool InMemoryClipboard::acquire(Hwnd owner) {
    if (failOpen) return false;
    lastOwner = owner;
    return true;
}

const ClipboardFormat* InMemoryClipboard::find(std::string_view mime) const {
    for (const ClipboardFormat& f : contents_.formats)
        if (f.mime == mime) return &f;
    return nullptr;
}

std::vector<std::string> InMemoryClipboard::formats() {
    std::vector<std::string> mimes;
    for (const ClipboardFormat& f : contents_.formats) mimes.push_back(f.mime);
    return mimes;
}

bool InMemoryClipboard::holdsPicture() {
    return contents_.picture || find(MIME_PNG) || find(MIME_BMP);
}

std::optional<std::vector<std::uint8_t>> InMemoryClipboard::read(std::string_view mime) {
    const ClipboardFormat* f = find(mime);
    // A format stored with no bytes reads the same as one that is not offered.
    if (f && !f->bytes.empty()) return f->bytes;
    return std::nullopt;
}

gdi::BitmapPtr InMemoryClipboard::decodePicture(bool& overCap) {
    if (!contents_.picture) return nullptr;
    overCap = !withinPictureCap(contents_.picture->width(), contents_.picture->height());
    return picture32(*contents_.picture);
}

}  // namespace kit
