#include "platform/kit/frame_art.h"

#include <QPixmap>

#include "platform/gdi/types.h"

namespace kit {
namespace {

QImage toImage(const res::PixelArt& art, std::uint32_t transparentColor) {
    QImage image(art.width, art.height, QImage::Format_ARGB32);
    for (int y = 0; y < art.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < art.width; ++x) {
            std::uint32_t c = res::artPixel(art, x, y);
            bool clear = c == res::ART_TRANSPARENT || c == transparentColor;
            line[x] = clear ? qRgba(0, 0, 0, 0) : qRgb(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
        }
    }
    return image;
}

}  // namespace

QImage artImage(const res::PixelArt& art) { return toImage(art, res::ART_TRANSPARENT); }

QIcon buttonIcon(const res::PixelArt& art) {
    return QIcon(QPixmap::fromImage(toImage(art, res::TOOLBAR_MASK_COLOR)));
}

QIcon commandIcon(const res::ToolBarResource* bar, int command) {
    if (!bar) return QIcon();
    int index = res::imageIndexOf(*bar, command);
    if (index < 0 || std::size_t(index) >= bar->images.size()) return QIcon();
    return buttonIcon(bar->images[std::size_t(index)]);
}

}  // namespace kit
