// The ICO writer: the directory, then each image as a 40-byte information
// header (its height doubled for the mask), the full table, the stored rows
// and an AND mask of the mask colour's pixels. Under the mask the pixels are
// written as the table's darkest entry, so that a display that combines the
// mask and the pixels the old way shows nothing there.

#include "image/byte_order.h"
#include "image/ico_file.h"

namespace {

constexpr std::size_t DIRECTORY_BYTES = 6, ENTRY_BYTES = 16, INFO_BYTES = 40;

// The bytes of one entry's picture, and what its directory entry says.
struct Picture {
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0, bits = 0;
};

// The header written later carries no channel masks, so a 32-bit image passes only with the
// default ones.
bool iconable(const gdi::Bitmap& b, std::string& reason) {
    if (b.width() > MAX_ICON_SIDE || b.height() > MAX_ICON_SIDE) {
        reason = "an icon is at most " + std::to_string(MAX_ICON_SIDE) + " pixels a side";
        return false;
    }
    if (b.bitsPerPixel() == 16 || (b.bitsPerPixel() == 32 && !b.hasDefaultMasks())) {
        reason = "an icon holds 1, 4, 8, 24 or 32-bit pixels";
        return false;
    }
    return true;
}

// Expects image.maskIndex to be set and the mask bytes to be zero, since bits are only ever added.
// The darkening is done in a clone, which leaves the caller's bitmap as it was.
void writeMaskedPixels(const gdi::Bitmap& b, const IconImage& image, std::uint8_t* pixels, std::uint8_t* mask) {
    const int m = *image.maskIndex;
    const std::uint32_t dark = std::uint32_t(gdi::nearestIndex(b.colorTable(), gdi::BLACK));
    gdi::BitmapPtr copy = b.clone();
    const std::size_t maskStride = std::size_t(gdi::rowBytesFor(b.width(), 1));
    for (int y = 0; y < b.height(); ++y) {
        // Mask rows run from the bottom up: y = 0 lands in the last row.
        std::uint8_t* maskRow = mask + maskStride * std::size_t(b.height() - 1 - y);
        for (int x = 0; x < b.width(); ++x) {
            if (b.getValue(x, y) != std::uint32_t(m)) continue;
            // The leftmost pixel is the highest bit: x = 9 sets 0x40 in byte 1.
            maskRow[x / 8] |= std::uint8_t(0x80 >> (x % 8));
            copy->setValue(x, y, dark);
        }
    }
    std::copy(copy->bits(), copy->bits() + copy->imageBytes(), pixels);
}

Picture pictureOf(const IconImage& image) {
    const gdi::Bitmap& b = *image.bitmap;
    const std::size_t table = b.bitsPerPixel() <= 8 ? 4 * b.colorTable().size() : 0;
    const std::size_t maskBytes = std::size_t(gdi::rowBytesFor(b.width(), 1)) * std::size_t(b.height());
    // The zero fill matters: header fields not set below stay 0, and a mask bit left at 0 means
    // the pixel is shown. A 32 by 32 image of 4 bits with 16 table entries takes 40 + 64 + 512 +
    // 128 = 744 bytes.
    Picture p{std::vector<std::uint8_t>(INFO_BYTES + table + b.imageBytes() + maskBytes, 0), b.width(), b.height(),
              b.bitsPerPixel()};
    std::uint8_t* h = p.bytes.data();
    put32(h, INFO_BYTES);
    put32(h + 4, std::uint32_t(b.width()));
    put32(h + 8, std::uint32_t(2 * b.height()));
    put16(h + 12, 1);
    put16(h + 14, std::uint32_t(b.bitsPerPixel()));
    put32(h + 20, std::uint32_t(b.imageBytes() + maskBytes));
    std::uint8_t* t = h + INFO_BYTES;
    // Leaves t at the first pixel byte; above 8 bits there is no table and t stays right behind
    // the header.
    for (const gdi::RgbQuad& q : b.bitsPerPixel() <= 8 ? b.colorTable() : std::vector<gdi::RgbQuad>{}) {
        *t++ = q.blue;
        *t++ = q.green;
        *t++ = q.red;
        *t++ = 0;
    }
    // A mask index outside the table, or on an image deeper than 8 bits, is ignored: the pixels
    // are copied unchanged and the mask stays all zero.
    const bool masked = image.maskIndex && b.bitsPerPixel() <= 8 && *image.maskIndex >= 0 &&
                        std::size_t(*image.maskIndex) < b.colorTable().size();
    if (masked) writeMaskedPixels(b, image, t, t + b.imageBytes());
    else std::copy(b.bits(), b.bits() + b.imageBytes(), t);
    return p;
}

// Lays the zeroed directory down first, then appends the pictures in order while filling in their
// entries.
std::vector<std::uint8_t> assemble(const std::vector<Picture>& pictures) {
    std::size_t total = DIRECTORY_BYTES + ENTRY_BYTES * pictures.size();
    for (const Picture& p : pictures) total += p.bytes.size();
    std::vector<std::uint8_t> file(DIRECTORY_BYTES + ENTRY_BYTES * pictures.size(), 0);
    file.reserve(total);
    put16(&file[2], 1);
    put16(&file[4], std::uint32_t(pictures.size()));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        std::uint8_t* d = &file[DIRECTORY_BYTES + ENTRY_BYTES * i];
        // A side of 256 does not fit a byte and is stored as 0. The colour count is likewise 0
        // from 8 bits up; 4 bits give 16.
        d[0] = std::uint8_t(p.width >= 256 ? 0 : p.width);
        d[1] = std::uint8_t(p.height >= 256 ? 0 : p.height);
        d[2] = std::uint8_t(p.bits < 8 ? 1 << p.bits : 0);
        put16(d + 4, 1);
        put16(d + 6, std::uint32_t(p.bits));
        put32(d + 8, std::uint32_t(p.bytes.size()));
        // The file's size before the append is the picture's offset, so this must come before the
        // insert. With two pictures the first starts at 6 + 2 * 16 = 38; if it has 744 bytes, the
        // second starts at 782.
        put32(d + 12, std::uint32_t(file.size()));
        file.insert(file.end(), p.bytes.begin(), p.bytes.end());
    }
    return file;
}

}  // namespace

std::vector<std::uint8_t> encodeIco(std::span<const IconImage> images, std::string& reason) {
    std::vector<Picture> pictures;
    for (const IconImage& image : images) {
        if (!iconable(*image.bitmap, reason)) return {};
        pictures.push_back(pictureOf(image));
    }
    // The directory counts its pictures in 16 bits.
    if (pictures.empty() || pictures.size() > 0xFFFF) {
        reason = "an icon file holds 1 to 65535 pictures";
        return {};
    }
    return assemble(pictures);
}

// Rebuilds the whole file, because a new picture of another size moves those behind it; assemble
// works out every offset afresh. One broken entry anywhere makes listIcoEntries fail, and nothing
// is replaced.
std::vector<std::uint8_t> replaceIcoEntry(std::span<const std::uint8_t> file, int index, const IconImage& image,
                                          std::string& reason) {
    std::vector<IcoEntry> entries;
    if (!listIcoEntries(file, entries, reason) || !iconable(*image.bitmap, reason)) return {};
    if (index < 0 || std::size_t(index) >= entries.size()) {
        reason = "the icon has no such entry";
        return {};
    }
    std::vector<Picture> pictures;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IcoEntry& e = entries[i];
        if (int(i) == index) {
            pictures.push_back(pictureOf(image));
            continue;
        }
        // listIcoEntries has already checked that offset and size lie within the file. The sides
        // and depth passed on are those it read from the picture, so the new directory may differ
        // from the old one there.
        const auto from = file.begin() + std::ptrdiff_t(e.offset);
        pictures.push_back({std::vector<std::uint8_t>(from, from + std::ptrdiff_t(e.size)), e.width, e.height,
                            e.bitsPerPixel});
    }
    return assemble(pictures);
}
