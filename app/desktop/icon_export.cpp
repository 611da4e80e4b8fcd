// Writes the program's icon (icon 500) as PNG files for the desktop's icon
// theme: ralmina-N.png for N = 16, 32, 48 and 256 pixels, into the folder
// given. A size the artwork has is written as drawn; the others are the
// largest picture enlarged by repeating pixels, so the icon stays sharp.
//
//   ralmina-icon-export OUTDIR

#include <QImage>

#include <cstdio>
#include <string>

#include "resources/icons.h"

namespace {

constexpr int SIZES[] = {16, 32, 48, 256};

QImage artImage(const res::PixelArt& art) {
    QImage image(art.width, art.height, QImage::Format_ARGB32);
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            const std::uint32_t c = res::artPixel(art, x, y);
            image.setPixel(x, y, c == res::ART_TRANSPARENT ? 0 : qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    }
    return image;
}

// The picture drawn at size, else the largest (the first) scaled to it.
QImage iconAt(std::span<const res::PixelArt> images, int size) {
    for (const res::PixelArt& art : images) {
        if (art.width == size && art.height == size) return artImage(art);
    }
    return artImage(images.front()).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<const res::PixelArt> images = res::findIcon(res::IDI_MAIN_ICON);
    if (argc != 2 || images.empty()) {
        std::fprintf(stderr, "usage: ralmina-icon-export OUTDIR\n");
        return 1;
    }
    for (int size : SIZES) {
        const std::string path = std::string(argv[1]) + "/ralmina-" + std::to_string(size) + ".png";
        if (!iconAt(images, size).save(QString::fromStdString(path), "PNG")) {
            std::fprintf(stderr, "ralmina-icon-export: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
