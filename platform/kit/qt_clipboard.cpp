#include "platform/kit/qt_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

#include "platform/kit/qt_image.h"

namespace kit::qt {

namespace {

// Qt's own picture type: a QImage in this process, PNG bytes for others. With
// it among the formats Qt also offers every image type it can write.
const QString QT_IMAGE = QStringLiteral("application/x-qt-image");

QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QByteArray encodePng(const gdi::Bitmap& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!toQImage(picture).save(&buffer, "PNG")) return {};
    return png;
}

// What this program puts on the clipboard: the caller's bytes as they are, and
// the picture's formats made only when a reader asks for them.
class PictureMimeData : public QMimeData {
public:
    explicit PictureMimeData(ClipboardContents contents) : contents_(std::move(contents)) {}

    const gdi::Bitmap* picture() const { return contents_.picture.get(); }

    QStringList formats() const override {
        QStringList mimes;
        for (const ClipboardFormat& f : contents_.formats) mimes.push_back(toQString(f.mime));
        if (picture()) {
            for (const QString& made : {toQString(MIME_PNG), QT_IMAGE})
                if (!mimes.contains(made)) mimes.push_back(made);
        }
        return mimes;
    }
    bool hasFormat(const QString& mime) const override { return formats().contains(mime); }

protected:
    QVariant retrieveData(const QString& mime, QMetaType type) const override {
        for (const ClipboardFormat& f : contents_.formats) {
            if (toQString(f.mime) == mime)
                return QByteArray(reinterpret_cast<const char*>(f.bytes.data()), qsizetype(f.bytes.size()));
        }
        if (!picture()) return {};
        if (mime == QT_IMAGE && type == QMetaType::fromType<QImage>()) return toQImage(*picture());
        if (mime == QT_IMAGE || mime == toQString(MIME_PNG)) return png();
        return {};
    }

private:
    const QByteArray& png() const {
        if (!png_) png_ = encodePng(*picture());
        return *png_;
    }

    ClipboardContents contents_;
    mutable std::optional<QByteArray> png_;
};

// Lets the image readers allocate a picture at the size cap (their default
// limit is far lower) for the life of the object.
class AllocationLimit {
public:
    AllocationLimit() : previous_(QImageReader::allocationLimit()) {
        constexpr std::int64_t capBytes = std::int64_t(MAX_PICTURE_SIDE) * MAX_PICTURE_SIDE * 4;
        QImageReader::setAllocationLimit(int(capBytes >> 20));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(previous_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int previous_;
};

// The picture in bytes of any format Qt reads (told by the content), null when
// they are broken or over the cap (overCap then set). The size is read from
// the header first, so an oversized picture is refused before it is decoded.
// BMP pixels are left to the program's own reader: Qt's leaves the rows
// that a cut-off file lacks uninitialised, and they would come out as pixels.
QImage decodeCapped(const QByteArray& bytes, bool& overCap) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && !withinPictureCap(size.width(), size.height())) {
        overCap = true;
        return {};
    }
    if (reader.format() == "bmp") return {};
    const AllocationLimit limit;
    QImage image;
    if (!reader.read(&image)) return {};
    if (!withinPictureCap(image.width(), image.height())) {
        overCap = true;
        return {};
    }
    return image;
}

// The offered types Qt can read a picture from, in the order to try them.
QStringList pictureFormats(const QMimeData& mime) {
    const QStringList offered = mime.formats();
    QStringList order;
    for (const QString& first : {toQString(MIME_PNG), toQString(MIME_BMP), QT_IMAGE})
        if (offered.contains(first)) order.push_back(first);
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& f : offered)
        if (!order.contains(f) && readable.contains(f.toLatin1())) order.push_back(f);
    return order;
}

const QMimeData* offered() { return QGuiApplication::clipboard()->mimeData(); }

}  // namespace

QtClipboard::QtClipboard() {
    changed_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                [this] { holdsPicture_.reset(); });
}

QtClipboard::~QtClipboard() { QObject::disconnect(changed_); }

bool QtClipboard::acquire(Hwnd) {
    unanswered_ = false;
    return QGuiApplication::instance() != nullptr;
}

void QtClipboard::put(ClipboardContents contents) {
    holdsPicture_.reset();
    if (!contents.picture && contents.formats.empty()) {
        QGuiApplication::clipboard()->clear();
        return;
    }
    QGuiApplication::clipboard()->setMimeData(new PictureMimeData(std::move(contents)));
}

std::vector<std::string> QtClipboard::formats() {
    std::vector<std::string> mimes;
    if (const QMimeData* mime = offered())
        for (const QString& f : mime->formats()) mimes.push_back(f.toStdString());
    return mimes;
}

bool QtClipboard::holdsPicture() {
    if (!holdsPicture_) {
        const QMimeData* mime = offered();
        holdsPicture_ = mime && !pictureFormats(*mime).isEmpty();
    }
    return *holdsPicture_;
}

// An offered type that gives no bytes means, under X, that the owner did not
// answer within Qt's wait; asking it for more would only wait again.
QByteArray QtClipboard::fetch(const QMimeData& mime, const QString& type) {
    if (unanswered_) return {};
    QByteArray bytes = mime.data(type);
    unanswered_ = bytes.isEmpty();
    return bytes;
}

// Another program serves its bytes for any type asked, so only its list of
// types tells what it really offers.
std::optional<std::vector<std::uint8_t>> QtClipboard::read(std::string_view mime) {
    const QMimeData* data = offered();
    const QString type = toQString(mime);
    if (!data || !data->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = fetch(*data, type);
    if (bytes.isEmpty()) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

gdi::BitmapPtr QtClipboard::decodePicture(bool& overCap) {
    const QMimeData* mime = offered();
    if (!mime) return nullptr;
    if (const auto* own = dynamic_cast<const PictureMimeData*>(mime); own && own->picture()) {
        overCap = !withinPictureCap(own->picture()->width(), own->picture()->height());
        return picture32(*own->picture());
    }
    for (const QString& f : pictureFormats(*mime)) {
        const QImage image = decodeCapped(fetch(*mime, f), overCap);
        if (!image.isNull()) {
            overCap = false;
            return toBitmap32(image);
        }
    }
    return nullptr;
}

}  // namespace kit::qt
