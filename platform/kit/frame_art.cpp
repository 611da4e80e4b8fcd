/*
 * Turns compiled-in pixel art into Qt icons. The art is first flattened into a bitmap with a
 * single mask colour for transparency; from that bitmap the kit derives a normal and a greyed
 * colour-and-mask pair, and each pair becomes a pixmap with alpha. A failure on the way yields a
 * null pixmap or icon instead of an error.
 */
#include "platform/kit/frame_art.h"

#include <QImage>
#include <QPixmap>

#include "platform/gdi/types.h"
#include "platform/kit/core/greyed_image.h"

namespace kit {
namespace {

// The art as a 32-bit bitmap in which every transparent pixel, the mask
// colour's and the art's own, has the mask colour. Null without memory.
gdi::BitmapPtr maskColored(const res::PixelArt& art) {
    gdi::BitmapPtr b = gdi::Bitmap::create(art.width, art.height, 32);
    if (!b) return nullptr;
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            const std::uint32_t c = res::artPixel(art, x, y);
            b->setPixel(x, y, c == res::ART_TRANSPARENT ? res::TOOLBAR_MASK_COLOR : c);
        }
    }
    return b;
}

// Opaque where the mask shows the picture, fully transparent elsewhere.
QPixmap toPixmap(const MaskedImage& image) {
    if (!image.color || !image.mask) return QPixmap();
    const int w = image.color->width(), h = image.color->height();
    QImage out(w, h, QImage::Format_ARGB32);
    if (out.isNull()) return QPixmap();
    for (int y = 0; y < h; ++y) {
        // A row of Format_ARGB32 is an array of 32-bit QRgb values, so pixels can be written
        // straight into it.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const gdi::ColorRef c = image.color->getPixel(x, y);
            const bool shown = image.mask->getPixel(x, y) == gdi::BLACK;
            line[x] = shown ? qRgb(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c)) : qRgba(0, 0, 0, 0);
        }
    }
    return QPixmap::fromImage(out);
}

}  // namespace

QIcon buttonIcon(const res::PixelArt& art) {
    const gdi::BitmapPtr picture = maskColored(art);
    if (!picture) return QIcon();
    QIcon icon;
    icon.addPixmap(toPixmap(maskedImage(*picture, res::TOOLBAR_MASK_COLOR)), QIcon::Normal);
    // Given explicitly, because Qt would otherwise derive its own disabled look from the normal
    // pixmap.
    icon.addPixmap(toPixmap(greyedImage(*picture, res::TOOLBAR_MASK_COLOR)), QIcon::Disabled);
    return icon;
}

QIcon commandIcon(const res::ToolBarResource* bar, int command) {
    if (!bar) return QIcon();
    int index = res::imageIndexOf(*bar, command);
    // The sign is tested before the cast, as -1 would become a huge unsigned index; the size test
    // covers a button that has no picture.
    if (index < 0 || std::size_t(index) >= bar->images.size()) return QIcon();
    return buttonIcon(bar->images[std::size_t(index)]);
}

}  // namespace kit
