/*
 * Copies pictures between the raster engine's bitmaps and Qt's images, a row at a time through a
 * buffer holding one 32-bit value per pixel. The engine's row functions handle the bitmap's
 * packing, so the loops here deal only with whole pixel values. An allocation that fails on the
 * way ends the conversion with a null result.
 */
#include "platform/kit/qt_image.h"

#include <QPainter>
#include <vector>

#include "platform/gdi/rows.h"

namespace kit::qt {

namespace {

QRgb toQRgb(gdi::ColorRef c) { return qRgb(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c)); }

QImage opaqueRgb32(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    // Painting over white blends by alpha: black at alpha 128 comes out as a grey of about 127.
    // Converting the format directly would not lay the pixels over white.
    QImage white(image.size(), QImage::Format_RGB32);
    if (white.isNull()) return white;
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

}  // namespace

QImage toQImage(const gdi::Bitmap& bitmap) {
    const int w = bitmap.width(), h = bitmap.height();
    const bool indexed = bitmap.bitsPerPixel() <= 8;
    QImage image(w, h, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull()) return image;
    if (indexed) {
        QList<QRgb> table;
        for (const gdi::RgbQuad& q : bitmap.colorTable()) table.push_back(toQRgb(gdi::toColorRef(q)));
        image.setColorTable(table);
    }
    std::vector<std::uint32_t> values(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        gdi::unpackRow(bitmap, y, 0, w, values.data());
        if (indexed) {
            uchar* dst = image.scanLine(y);
            // For indexed depths the unpacked value is the palette index itself and fits a byte,
            // as the depth is at most 8.
            for (int x = 0; x < w; ++x) dst[x] = uchar(values[std::size_t(x)]);
        } else {
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            // Deeper values depend on the bitmap's own layout, so decode turns each into a colour
            // before it is reordered for Qt.
            for (int x = 0; x < w; ++x) dst[x] = toQRgb(bitmap.decode(values[std::size_t(x)]));
        }
    }
    return image;
}

// A 32-bit bitmap stores 0x00RRGGBB words, which is a QRgb without its alpha.
gdi::BitmapPtr toBitmap32(const QImage& image) {
    if (image.isNull()) return nullptr;
    const QImage rgb = opaqueRgb32(image);
    if (rgb.isNull()) return nullptr;
    // The memory starts with arbitrary contents; the loop below must write every pixel of every
    // row.
    gdi::BitmapPtr bitmap = gdi::Bitmap::createUninitialized(rgb.width(), rgb.height(), 32);
    if (!bitmap) return nullptr;
    std::vector<std::uint32_t> values(static_cast<std::size_t>(rgb.width()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // RGB32 pixels carry 0xFF in the top byte: 0xFF3366CC is stored as 0x003366CC.
        for (std::size_t x = 0; x < values.size(); ++x) values[x] = src[x] & 0x00FFFFFFu;
        gdi::packRow(*bitmap, y, 0, rgb.width(), values.data());
    }
    return bitmap;
}

}  // namespace kit::qt
