// bmptool: looks at BMP files through the editor's own reader and writer.
//
//   bmptool info FILE    width, height, depth, colour table and pixel digest
//   bmptool copy IN OUT  reads IN and writes it again as OUT
//
// A file the reader refuses gives one line on standard error naming the
// reason, and exit status 1.
//
// The digest is the SHA-256 of the pixels' 0xRRGGBB values, each stored as a
// 4-byte little-endian word, in rows from the top left.

#include <cstdio>
#include <string>

#include "image/bmp_file.h"
#include "tools/sha256.h"

namespace {

std::string pixelDigest(const gdi::Bitmap& bmp) {
    Sha256 sha;
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            const gdi::ColorRef c = bmp.getPixel(x, y);
            const std::uint32_t rgb = std::uint32_t(gdi::redOf(c)) << 16 |
                                      std::uint32_t(gdi::greenOf(c)) << 8 | std::uint32_t(gdi::blueOf(c));
            const std::uint8_t word[4] = {std::uint8_t(rgb), std::uint8_t(rgb >> 8),
                                          std::uint8_t(rgb >> 16), 0};
            sha.add(word);
        }
    }
    return sha.finishHex();
}

// The image of path, or null after one line saying why it is refused.
gdi::BitmapPtr readOrSayWhy(const std::string& path) {
    ImageRead read = readBmpFile(path);
    if (!read.bitmap) std::fprintf(stderr, "bmptool: %s: %s\n", path.c_str(), read.reason.c_str());
    return std::move(read.bitmap);
}

int info(const std::string& path) {
    const gdi::BitmapPtr bmp = readOrSayWhy(path);
    if (!bmp) return 1;
    std::printf("width: %d\nheight: %d\nbitsPerPixel: %d\ncolors: %zu\n", bmp->width(),
                bmp->height(), bmp->bitsPerPixel(), bmp->colorTable().size());
    const auto& table = bmp->colorTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        std::printf("color[%zu]: 0x%02X%02X%02X\n", i, table[i].red, table[i].green, table[i].blue);
    std::printf("pixels: %s\n", pixelDigest(*bmp).c_str());
    return 0;
}

int copy(const std::string& in, const std::string& out) {
    const gdi::BitmapPtr bmp = readOrSayWhy(in);
    if (!bmp) return 1;
    if (!writeBmp(out, *bmp)) {
        std::fprintf(stderr, "bmptool: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "info" && argc == 3) return info(argv[2]);
    if (command == "copy" && argc == 4) return copy(argv[2], argv[3]);
    std::fprintf(stderr, "usage: bmptool info FILE | bmptool copy IN OUT\n");
    return 2;
}
