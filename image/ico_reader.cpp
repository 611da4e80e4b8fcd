// The ICO reader. A bitmap entry is its information header, table, pixels
// (the header's height counts them and the mask together) and the AND mask;
// the pixels are read by the BMP reader from a file header put in front of
// them, the mask here.

#include <algorithm>
#include <array>
#include <cstring>

#include "image/bmp_file.h"
#include "image/byte_order.h"
#include "image/image_limits.h"
#include "image/ico_file.h"

namespace {

constexpr std::size_t DIRECTORY_BYTES = 6, ENTRY_BYTES = 16, FILE_HEADER_BYTES = 14, INFO_BYTES = 40;

// Size and depth from the picture itself: the directory's bytes are often
// wrong, and cannot say 256 or more.
bool describePicture(std::span<const std::uint8_t> pic, IcoEntry& e) {
    e.png = hasPngSignature(pic);
    if (e.png) {
        if (pic.size() < 33) return false;
        e.width = int(std::min<std::uint32_t>(be32(&pic[16]), MAX_IMAGE_SIDE + 1));
        e.height = int(std::min<std::uint32_t>(be32(&pic[20]), MAX_IMAGE_SIDE + 1));
        e.bitsPerPixel = pic[24] * (pic[25] == 2 ? 3 : pic[25] == 6 ? 4 : pic[25] == 4 ? 2 : 1);
        return true;
    }
    if (pic.size() < INFO_BYTES || le32(&pic[0]) < INFO_BYTES || le32(&pic[0]) > pic.size()) return false;
    const auto w = std::int32_t(le32(&pic[4])), h2 = std::int32_t(le32(&pic[8]));
    if (w <= 0 || h2 < 2 || w > MAX_IMAGE_SIDE || h2 / 2 > MAX_IMAGE_SIDE) return false;
    e.width = w;
    e.height = h2 / 2;
    e.bitsPerPixel = le16(&pic[14]);
    return true;
}

// Entries the information header says the table has.
std::size_t tableEntries(std::span<const std::uint8_t> dib, int bits) {
    if (bits > 8) return 0;
    const std::uint32_t used = le32(&dib[32]);
    return used && used < (1u << bits) ? used : std::size_t(1) << bits;
}

// The entry's pixels as a BMP file: a file header, then the information
// header with the pixels' own height, then the rest as it is.
std::vector<std::uint8_t> asBmpFile(std::span<const std::uint8_t> dib, const IcoEntry& e, std::size_t& pixelsAt) {
    const std::uint32_t headerSize = le32(&dib[0]);
    const bool masks = le32(&dib[16]) == 3 && headerSize == INFO_BYTES;
    pixelsAt = FILE_HEADER_BYTES + headerSize + (masks ? 12 : 0) + 4 * tableEntries(dib, e.bitsPerPixel);
    std::vector<std::uint8_t> bmp(FILE_HEADER_BYTES + dib.size());
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(&bmp[2], std::uint32_t(bmp.size()));
    put32(&bmp[10], std::uint32_t(pixelsAt));
    std::memcpy(&bmp[FILE_HEADER_BYTES], dib.data(), dib.size());
    put32(&bmp[FILE_HEADER_BYTES + 8], std::uint32_t(e.height));
    return bmp;
}

// The AND mask's bits, rows from the top; empty when the entry has none.
std::vector<bool> andMask(std::span<const std::uint8_t> dib, std::size_t maskAt, int w, int h) {
    const std::size_t stride = std::size_t(gdi::rowBytesFor(w, 1));
    if (maskAt > dib.size() || stride * std::size_t(h) > dib.size() - maskAt) return {};
    std::vector<bool> clear(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = &dib[maskAt + stride * std::size_t(h - 1 - y)];
        for (int x = 0; x < w; ++x) clear[std::size_t(y) * std::size_t(w) + std::size_t(x)] = row[x / 8] >> (7 - x % 8) & 1;
    }
    return clear;
}

// The mask colour: the entry every masked pixel holds when no other pixel
// holds it; else the first entry no visible pixel uses, the masked pixels
// set to it (what they hold is not shown). None when every entry is seen.
std::optional<int> maskColour(gdi::Bitmap& bmp, const std::vector<bool>& clear) {
    std::array<bool, 256> visible{}, hidden{};
    bool any = false;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const bool masked = clear[std::size_t(y) * std::size_t(bmp.width()) + std::size_t(x)];
            (masked ? hidden : visible)[bmp.getValue(x, y)] = true;
            any |= masked;
        }
    if (!any) return std::nullopt;
    const int n = 1 << bmp.bitsPerPixel();
    if (std::count(hidden.begin(), hidden.begin() + n, true) == 1) {
        const int held = int(std::find(hidden.begin(), hidden.end(), true) - hidden.begin());
        if (!visible[std::size_t(held)]) return held;
    }
    const int free = int(std::find(visible.begin(), visible.begin() + n, false) - visible.begin());
    if (free == n) return std::nullopt;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x)
            if (clear[std::size_t(y) * std::size_t(bmp.width()) + std::size_t(x)]) bmp.setValue(x, y, std::uint32_t(free));
    return free;
}

PictureRead decodeBitmapEntry(std::span<const std::uint8_t> dib, const IcoEntry& e) {
    std::size_t pixelsAt = 0;
    const std::vector<std::uint8_t> bmp = asBmpFile(dib, e, pixelsAt);
    ImageRead pixels = decodeBmpFile(bmp);
    if (!pixels.bitmap) return PictureRead::refused("icon entry: " + pixels.reason);
    PictureRead out;
    out.bitmap = std::move(pixels.bitmap);
    const std::size_t maskAt = pixelsAt - FILE_HEADER_BYTES + out.bitmap->imageBytes();
    const std::vector<bool> clear = andMask(dib, maskAt, e.width, e.height);
    if (!clear.empty() && out.bitmap->bitsPerPixel() <= 8) out.layout.maskIndex = maskColour(*out.bitmap, clear);
    return out;
}

}  // namespace

bool hasIcoSignature(std::span<const std::uint8_t> b) {
    return b.size() >= DIRECTORY_BYTES && le16(&b[0]) == 0 && le16(&b[2]) == 1 && le16(&b[4]) > 0;
}

bool listIcoEntries(std::span<const std::uint8_t> file, std::vector<IcoEntry>& entries, std::string& reason) {
    entries.clear();
    if (!hasIcoSignature(file)) {
        reason = "not an icon file";
        return false;
    }
    const std::size_t count = le16(&file[4]);
    if (DIRECTORY_BYTES + count * ENTRY_BYTES > file.size()) {
        reason = "the icon directory ends early";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* d = &file[DIRECTORY_BYTES + i * ENTRY_BYTES];
        IcoEntry e;
        e.size = le32(d + 8);
        e.offset = le32(d + 12);
        if (e.offset > file.size() || e.size > file.size() - e.offset ||
            !describePicture(file.subspan(e.offset, e.size), e)) {
            reason = "icon entry " + std::to_string(i + 1) + " is broken";
            return false;
        }
        entries.push_back(e);
    }
    return true;
}

PictureRead decodeIcoEntry(std::span<const std::uint8_t> file, int index) {
    std::vector<IcoEntry> entries;
    std::string reason;
    if (!listIcoEntries(file, entries, reason)) return PictureRead::refused(reason);
    if (index < 0 || std::size_t(index) >= entries.size()) return PictureRead::refused("the icon has no such entry");
    const IcoEntry& e = entries[std::size_t(index)];
    const std::span<const std::uint8_t> pic = file.subspan(e.offset, e.size);
    return e.png ? decodePng(pic) : decodeBitmapEntry(pic, e);
}
