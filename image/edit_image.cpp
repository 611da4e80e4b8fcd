#include "image/edit_image.h"

#include <algorithm>

#include "image/bmp_file.h"
#include "image/pixel_copy.h"
#include "image/row_padding.h"
#include "platform/gdi/large_buffer.h"

EditImage editImage;

namespace {

// The old image scaled onto width by height in its own format, with the
// stretching of the drawing contexts (AND when shrinking, repeats when
// enlarging).
gdi::BitmapPtr stretched(gdi::Bitmap& old, int width, int height) {
    gdi::BitmapPtr out =
        gdi::Bitmap::createUninitialized(width, height, old.bitsPerPixel(), old.colorTable());
    if (!out) return nullptr;
    out->setMasks(old.masks());
    gdi::DC from(&old), to(out.get());
    to.stretchBlt({0, 0, width, height}, from, {0, 0, old.width(), old.height()});
    return out;
}

// A new image whose pixels are still to be written, its memory mapped in.
gdi::BitmapPtr unsetImage(int width, int height, int depth, std::span<const gdi::RgbQuad> table) {
    gdi::BitmapPtr fresh = gdi::Bitmap::createUninitialized(width, height, depth, table);
    if (fresh) gdi::prefaultLargeBuffer(fresh->bits(), fresh->imageBytes());
    return fresh;
}

// A new image filled with the table's colour nearest to white, its row
// padding zero, so nothing unset ever reaches a file.
gdi::BitmapPtr whiteImage(int width, int height, int depth, std::span<const gdi::RgbQuad> table) {
    gdi::BitmapPtr fresh = unsetImage(width, height, depth, table);
    if (fresh) fillPixels(*fresh, fresh->encode(gdi::WHITE));
    return fresh;
}

}  // namespace

// The table of a recreated image: the default one, with the old image's
// entries in front when its pixels are kept (never for 1 bit, which is always
// black and white). Entries the old table does not reach keep the default
// colours, so a 4-bit image grown to 8 bits still has the standard colours
// after its own 16.
std::vector<gdi::RgbQuad> recreatedTable(int depth, const gdi::Bitmap* old) {
    std::vector<gdi::RgbQuad> table = defaultColorTable(depth);
    if (depth == 1 || !old) return table;
    const auto& own = old->colorTable();
    std::copy_n(own.begin(), std::min(own.size(), table.size()), table.begin());
    return table;
}

EditImage::~EditImage() { releaseBitmap(); }

// Where the kept pixels cover the whole new image, a white fill would only
// be written over: the image is then made unset, and its row padding
// cleared after the pixels went in.
gdi::BitmapPtr rebuildImage(gdi::Bitmap& old, int width, int height, int depth,
                            std::span<const gdi::RgbQuad> table, bool stretch) {
    const gdi::BitmapPtr scaled = stretch ? stretched(old, width, height) : nullptr;
    if (stretch && !scaled) return nullptr;
    const gdi::Bitmap& source = scaled ? *scaled : old;
    const bool covered = source.width() >= width && source.height() >= height;
    gdi::BitmapPtr fresh =
        covered ? unsetImage(width, height, depth, table) : whiteImage(width, height, depth, table);
    if (!fresh) return nullptr;
    convertPixels(source, *fresh);
    if (covered) clearRowPadding(*fresh);
    return fresh;
}

bool EditImage::recreate(int width, int height, int depth, bool keepPixels, bool stretch) {
    if (!imageSizeAllowed(width, height, depth)) return false;
    gdi::Bitmap* old = keepPixels ? imageBitmap.get() : nullptr;
    const std::vector<gdi::RgbQuad> table = recreatedTable(depth, old);
    gdi::BitmapPtr fresh = old ? rebuildImage(*old, width, height, depth, table, stretch)
                               : whiteImage(width, height, depth, table);
    if (!fresh) return false;
    replaceBitmap(std::move(fresh));
    return true;
}

gdi::BitmapPtr EditImage::copyRect(int x, int y, int width, int height) const {
    const gdi::Bitmap* img = imageBitmap.get();
    if (!img) return nullptr;
    gdi::BitmapPtr out = gdi::Bitmap::create(width, height, img->bitsPerPixel(), img->colorTable());
    if (!out) return nullptr;
    out->setMasks(img->masks());
    copyPixels(*img, x, y, *out, 0, 0, width, height);
    return out;
}

void EditImage::releaseBitmap() {
    imageDC.selectBitmap(nullptr);
    imageBitmap.reset();
    refreshInfo();
}

void EditImage::replaceBitmap(gdi::BitmapPtr bmp) {
    imageDC.selectBitmap(bmp.get());
    imageBitmap = std::move(bmp);
    refreshInfo();
}

bool EditImage::loadFromFile(const std::string& path, std::string* reason, int icoEntry) {
    PictureRead read = readImageFile(path, icoEntry, file);
    if (!read.bitmap) {
        if (reason) *reason = std::move(read.reason);
        return false;
    }
    replaceBitmap(std::move(read.bitmap));
    if (reason) {
        reason->clear();
        for (const std::string& w : read.warnings) *reason += (reason->empty() ? "" : "; ") + w;
    }
    return true;
}

bool EditImage::saveToFile(const std::string& path, std::string* reason) const {
    std::string why = "there is no image";
    const bool saved = imageBitmap && writeImageFile(path, *imageBitmap, file, why);
    if (!saved && reason) *reason = std::move(why);
    return saved;
}

void EditImage::refreshInfo() {
    const gdi::Bitmap* b = imageBitmap.get();
    if (!b) {
        imageInfo = ImageInfo{};
        return;
    }
    imageInfo = {0,
                 b->width(),
                 b->height(),
                 b->rowBytes(),
                 1,
                 std::uint16_t(b->bitsPerPixel()),
                 imageBitmap->bits()};
}
