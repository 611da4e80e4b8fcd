/*
 * Builds pictures with transparent parts, either plain or in the disabled look, and draws them.
 * Both builders start from a picture whose mask hides everything, then uncover pixel by pixel what
 * should be seen. Colour and mask are written together, so a pixel left out keeps the background
 * when drawMaskedImage blits the pair.
 */
#include "platform/kit/core/greyed_image.h"

#include "platform/kit/core/button_look.h"

namespace kit {

namespace {

constexpr std::uint32_t MASK_SHOWN = 0;   // black
constexpr std::uint32_t MASK_CLEAR = 1;   // white

// A picture of the image's size with nothing shown yet.
MaskedImage emptyLike(const gdi::Bitmap& image) {
    MaskedImage out{gdi::Bitmap::create(image.width(), image.height(), 32),
                    gdi::Bitmap::createMonochrome(image.width(), image.height())};
    // Gives up both bitmaps if either is missing, which is why callers need to test only color.
    if (!out.color || !out.mask) return {};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) out.mask->setValue(x, y, MASK_CLEAR);
    return out;
}

void show(MaskedImage& image, int x, int y, gdi::ColorRef c) {
    // The highlight is shifted by one pixel, so at the right and bottom edges it falls outside the
    // picture and is dropped.
    if (!image.color->contains(x, y)) return;
    image.color->setPixel(x, y, c);
    image.mask->setValue(x, y, MASK_SHOWN);
}

}  // namespace

bool isDarkColor(gdi::ColorRef c) {
    // The weights add up to 1000, so a grey keeps its own value: 0xC0C0C0 gives 192 and is not
    // dark, 0x808080 gives 128 and is. Full yellow gives 225, full red 76.
    const int luminance = (299 * gdi::redOf(c) + 587 * gdi::greenOf(c) + 114 * gdi::blueOf(c)) / 1000;
    return luminance < 192;
}

MaskedImage maskedImage(const gdi::Bitmap& image, gdi::ColorRef transparent) {
    MaskedImage out = emptyLike(image);
    if (!out.color) return out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const gdi::ColorRef c = image.getPixel(x, y);
            if (c != transparent) show(out, x, y, c);
        }
    }
    return out;
}

MaskedImage greyedImage(const gdi::Bitmap& image, gdi::ColorRef transparent) {
    MaskedImage out = emptyLike(image);
    if (!out.color) return out;
    auto dark = [&](int x, int y) {
        const gdi::ColorRef c = image.getPixel(x, y);
        return c != transparent && isDarkColor(c);
    };
    // The highlight first, so that the shadow covers it wherever they meet.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y)) show(out, x + 1, y + 1, COLOR_3DHILIGHT);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(x, y)) show(out, x, y, COLOR_3DSHADOW);
    return out;
}

void drawMaskedImage(gdi::DC& dc, int x, int y, const MaskedImage& image) {
    if (!image.color || !image.mask) return;
    gdi::DC src(image.color.get());
    gdi::DC mask(image.mask.get());
    dc.maskedBlt(x, y, image.color->width(), image.color->height(), src, 0, 0, mask, 0, 0);
}

}  // namespace kit
