// The BMP writer: the 14-byte file header, the 40-byte header, then the full
// colour table (depths up to 8), the three bit-field masks of a 16 or 32-bit
// image whose masks are not the default ones, or 16 zero bytes for other
// deep images; then the stored rows, which the bitmap already keeps in file
// order. The masks come right before the pixels: some readers take the
// pixels to follow them whatever the pixel offset says.

#include <cstring>

#include "image/atomic_file.h"
#include "image/bmp_file.h"

namespace {

constexpr int FILE_HEADER_SIZE = 14;
constexpr int INFO_HEADER_SIZE = 40;
constexpr std::uint32_t BI_RGB = 0, BI_BITFIELDS = 3;

void put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
void put32(std::uint8_t* p, std::uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

bool writesMasks(const gdi::Bitmap& image) {
    return (image.bitsPerPixel() == 16 || image.bitsPerPixel() == 32) && !image.hasDefaultMasks();
}

// The file header, the information header and what follows it up to the pixels.
std::vector<std::uint8_t> headers(const gdi::Bitmap& image) {
    const int infoSize = bmpInfoSize(image.bitsPerPixel(), writesMasks(image));
    const auto imageSize = std::uint32_t(image.imageBytes());
    std::vector<std::uint8_t> h(std::size_t(FILE_HEADER_SIZE + infoSize), 0);
    std::uint8_t* p = h.data();
    p[0] = 'B';
    p[1] = 'M';
    put32(p + 2, std::uint32_t(FILE_HEADER_SIZE + infoSize) + imageSize);
    put32(p + 10, std::uint32_t(FILE_HEADER_SIZE + infoSize));
    std::uint8_t* info = p + FILE_HEADER_SIZE;
    put32(info, INFO_HEADER_SIZE);
    put32(info + 4, std::uint32_t(image.width()));
    put32(info + 8, std::uint32_t(image.height()));
    put16(info + 12, 1);
    put16(info + 14, std::uint32_t(image.bitsPerPixel()));
    put32(info + 16, writesMasks(image) ? BI_BITFIELDS : BI_RGB);
    put32(info + 20, imageSize);
    std::uint8_t* after = info + INFO_HEADER_SIZE;
    if (writesMasks(image)) {
        for (int i = 0; i < 3; ++i) put32(after + 4 * i, image.masks()[std::size_t(i)]);
    }
    for (const gdi::RgbQuad& q : image.colorTable()) {
        *after++ = q.blue;
        *after++ = q.green;
        *after++ = q.red;
        *after++ = 0;
    }
    return h;
}

}  // namespace

int bmpInfoSize(int depth, bool bitFields) {
    if (bitFields) return INFO_HEADER_SIZE + 12;
    return depth <= 8 ? INFO_HEADER_SIZE + 4 * (1 << depth) : INFO_HEADER_SIZE + 16;
}

std::vector<std::uint8_t> encodeBmp(const gdi::Bitmap& image) {
    std::vector<std::uint8_t> file = headers(image);
    file.insert(file.end(), image.bits(), image.bits() + image.imageBytes());
    return file;
}

bool writeBmp(const std::string& path, const gdi::Bitmap& image) {
    const std::vector<std::uint8_t> h = headers(image);
    const std::span<const std::uint8_t> pieces[] = {h, {image.bits(), image.imageBytes()}};
    return replaceFile(path, pieces);
}
