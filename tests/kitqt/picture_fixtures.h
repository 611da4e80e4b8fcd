#pragma once
// Small pictures and their BMP files for the clipboard tests. The files are
// written here, byte by byte, so their depth and table are known exactly.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace cliptest {

// A 10 by 7 picture: at depths up to 8 every entry of the table a different
// colour and the indices a pattern that uses them all; deeper, a colour ramp.
inline gdi::BitmapPtr patternPicture(int bits) {
    std::vector<gdi::RgbQuad> table;
    if (bits <= 8) {
        const int n = 1 << bits;
        for (int i = 0; i < n; ++i) table.push_back(gdi::toQuad(gdi::rgb(i * 7, 255 - i, (i * 37) & 0xFF)));
    }
    gdi::BitmapPtr p = gdi::Bitmap::create(10, 7, bits, table);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            if (bits <= 8) p->setValue(x, y, std::uint32_t((x * 3 + y * 5) % (1 << bits)));
            else p->setPixel(x, y, gdi::rgb(x * 25, y * 36, (x + y) * 10));
        }
    }
    return p;
}

inline void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// The file of a bitmap with the 14-byte file header, the 40-byte information
// header, the whole table and the stored rows as they are (bottom-up, padded).
inline std::vector<std::uint8_t> bmpFile(const gdi::Bitmap& b) {
    const auto tableBytes = std::uint32_t(b.colorTable().size() * 4);
    const std::uint32_t offset = 14 + 40 + tableBytes;
    const auto pixelBytes = std::uint32_t(b.imageBytes());
    std::vector<std::uint8_t> out = {'B', 'M'};
    putLittleEndian(out, offset + pixelBytes, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, offset, 4);
    for (std::uint32_t v : {40u, std::uint32_t(b.width()), std::uint32_t(b.height())})
        putLittleEndian(out, v, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, std::uint32_t(b.bitsPerPixel()), 2);
    for (std::uint32_t v : {0u, pixelBytes, 2835u, 2835u, tableBytes / 4, 0u}) putLittleEndian(out, v, 4);
    for (const gdi::RgbQuad& q : b.colorTable()) out.insert(out.end(), {q.blue, q.green, q.red, 0});
    out.insert(out.end(), b.bits(), b.bits() + pixelBytes);
    return out;
}

inline void expectSameColours(const gdi::Bitmap& got, const gdi::Bitmap& want) {
    ASSERT_EQ(got.width(), want.width());
    ASSERT_EQ(got.height(), want.height());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            ASSERT_EQ(got.getPixel(x, y), want.getPixel(x, y)) << "at " << x << "," << y;
}

// A picture of depth up to 8 read back by Qt keeps its table and indices
// (Qt reads two-colour pictures as 1-bit images, the others as 8-bit).
inline void expectSameIndices(const QImage& read, const gdi::Bitmap& want) {
    const bool mono = read.format() == QImage::Format_Mono || read.format() == QImage::Format_MonoLSB;
    const QImage got = mono ? read.convertToFormat(QImage::Format_Indexed8) : read;
    ASSERT_EQ(got.format(), QImage::Format_Indexed8);
    ASSERT_EQ(got.colorCount(), int(want.colorTable().size()));
    for (int i = 0; i < got.colorCount(); ++i) {
        const gdi::RgbQuad q = want.colorTable()[std::size_t(i)];
        ASSERT_EQ(got.color(i), qRgb(q.red, q.green, q.blue)) << "entry " << i;
    }
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            ASSERT_EQ(std::uint32_t(got.pixelIndex(x, y)), want.getValue(x, y)) << "at " << x << "," << y;
}

inline std::vector<std::uint8_t> bytesOf(const QByteArray& a) { return {a.begin(), a.end()}; }

}  // namespace cliptest
