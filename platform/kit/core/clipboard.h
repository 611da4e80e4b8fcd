#pragma once
// The clipboard service. A command opens the clipboard for its owner window,
// puts or takes what it needs and closes it again before it returns; the idle
// update only asks whether a picture is there. The Qt host installs the
// system clipboard; until then (and in headless tests) an in-memory one
// serves, so code that copies and pastes runs without a display.
//
// What is put: a picture at any depth with its colour table, from which the
// service makes the formats other programs read (PNG and the like, only when
// one of them asks), and byte formats the caller encoded itself, served as
// given. What is taken: the bytes of one format, or whatever picture the
// platform can decode, always as a 32-bit bitmap.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/kit/core/messages.h"

namespace kit {

constexpr std::string_view MIME_BMP = "image/bmp";
constexpr std::string_view MIME_PNG = "image/png";

// Pictures wider or taller than this are refused on the way in: decoding one
// would take gigabytes, and the platform's own readers stop near here too.
constexpr int MAX_PICTURE_SIDE = 16384;
bool withinPictureCap(int width, int height);

// A 32-bit copy of a picture of any depth; null when it is over the cap or
// the memory cannot be had.
gdi::BitmapPtr picture32(const gdi::Bitmap& picture);

// One format as other programs see it: a MIME type and its bytes.
struct ClipboardFormat {
    std::string mime;
    std::vector<std::uint8_t> bytes;
};

struct ClipboardContents {
    // May be null. Formats for other programs are made from it on request.
    gdi::BitmapPtr picture;
    // Served byte for byte, in this order, ahead of any made from the picture;
    // a type given here is never made from the picture as well.
    std::vector<ClipboardFormat> formats;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Opens the clipboard for one command. False when the platform refuses or
    // it is open already; the caller then leaves the clipboard alone.
    bool open(Hwnd owner);
    void close();
    bool isOpen() const { return open_; }

    // These need the clipboard open: otherwise setContents does nothing and
    // the others give nothing.
    // Replaces everything on the clipboard; the service owns the picture now.
    void setContents(ClipboardContents contents);
    // The bytes of one offered format; none when it is not offered or gives
    // no bytes (as an owner that does not answer does).
    std::optional<std::vector<std::uint8_t>> data(std::string_view mime);
    // The picture offered, as 32 bits per pixel; null when there is none, it
    // cannot be decoded or it is over the cap. overCap, when given, tells
    // the last case from the others.
    gdi::BitmapPtr picture(bool* overCap = nullptr);

    // These may be asked at any time. The MIME types offered, in the owner's
    // order.
    virtual std::vector<std::string> formats() = 0;
    // True when some picture format is offered. Cheap, for the idle update:
    // it decodes nothing, so a broken picture still says true here.
    virtual bool holdsPicture() = 0;

protected:
    // The platform's part of open; false when the clipboard cannot be had.
    virtual bool acquire(Hwnd owner) = 0;
    virtual void put(ClipboardContents contents) = 0;
    virtual std::optional<std::vector<std::uint8_t>> read(std::string_view mime) = 0;
    // Sets overCap when the picture offered is refused for its size.
    virtual gdi::BitmapPtr decodePicture(bool& overCap) = 0;

private:
    bool open_ = false;
};

// Opens the clipboard for a scope and closes it at the end, when it opened.
class ClipboardSession {
public:
    explicit ClipboardSession(Hwnd owner);
    ~ClipboardSession();
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;

    bool opened() const { return opened_; }
    Clipboard* operator->() const { return &clipboard_; }

private:
    Clipboard& clipboard_;
    bool opened_;
};

// The installed service (never null: an in-memory one when none is
// installed); setClipboard(nullptr) puts the in-memory one back.
Clipboard& clipboard();
void setClipboard(Clipboard* c);

// ---- For tests ---------------------------------------------------------------

// Keeps what was set. Its picture is the one stored (it decodes no bytes), and
// it holds a picture when one is stored or PNG or BMP bytes are offered.
class InMemoryClipboard : public Clipboard {
public:
    bool failOpen = false;  // open then returns false
    Hwnd lastOwner = NO_WINDOW;

    const ClipboardContents& contents() const { return contents_; }

    std::vector<std::string> formats() override;
    bool holdsPicture() override;

protected:
    bool acquire(Hwnd owner) override;
    void put(ClipboardContents contents) override { contents_ = std::move(contents); }
    std::optional<std::vector<std::uint8_t>> read(std::string_view mime) override;
    gdi::BitmapPtr decodePicture(bool& overCap) override;

private:
    const ClipboardFormat* find(std::string_view mime) const;

    ClipboardContents contents_;
};

}  // namespace kit
