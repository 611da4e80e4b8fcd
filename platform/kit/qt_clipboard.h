#pragma once
// The clipboard service on Qt's system clipboard.
//
// Put: the caller's byte formats are served as given; from the picture Qt
// offers image/png and every other image type it can write, each encoded only
// when a reader asks (the PNG once, then kept), so copying a large picture
// costs nothing until it is pasted elsewhere. Qt encodes in this program's
// event loop, which must keep running while others read.
//
// Take: within the program Qt hands back the picture as it was put, without
// encoding. From another program the picture comes from image/png, then
// any other image type Qt reads, so a broken PNG does not hide a good one;
// each is refused when its header is over the size cap. BMP bytes, under any
// type, are never decoded by Qt: the caller reads offered image/bmp bytes
// with its own reader, and Qt's leaves what a cut-off file lacks
// uninitialised. image/bmp still counts for holdsPicture.
//
// Waits: under X every question to another program (its list of types, the
// bytes of one type) waits at most Qt's clipboard timeout, about 5 s, then
// gives nothing. A frozen owner would so cost 5 s for every type tried; here
// a session asks no more after one unanswered request, and the answer of
// holdsPicture is kept until the clipboard changes, so the idle update waits
// at most once per change.

#include <QByteArray>
#include <QMetaObject>
#include <optional>

#include "platform/kit/core/clipboard.h"

class QMimeData;
class QString;

namespace kit::qt {

class QtClipboard : public Clipboard {
public:
    // Needs the QGuiApplication.
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    std::vector<std::string> formats() override;
    bool holdsPicture() override;

protected:
    bool acquire(Hwnd owner) override;
    void put(ClipboardContents contents) override;
    std::optional<std::vector<std::uint8_t>> read(std::string_view mime) override;
    gdi::BitmapPtr decodePicture(bool& overCap) override;

private:
    QByteArray fetch(const QMimeData& mime, const QString& type);

    bool unanswered_ = false;  // in this session
    QMetaObject::Connection changed_;
    std::optional<bool> holdsPicture_;  // until the clipboard changes
};

}  // namespace kit::qt
