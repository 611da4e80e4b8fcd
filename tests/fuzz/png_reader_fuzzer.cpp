// Feeds arbitrary bytes to the PNG reader. The checksum of every chunk that
// lies whole in the input is made right first, so that mutations reach the
// chunks' contents rather than stopping at libpng's checksum test. Whatever
// the reader accepts must have zero row padding and survive a round trip:
// written by the writer with its layout and read again, the image keeps its
// size, depth, table, mask entry and every stored byte.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "image/png_file.h"
#include "image/row_padding.h"

namespace {

// Inputs whose header declares more pixels than this are skipped, as image
// codecs' fuzzers cap what they decode; sizes past the reader's own limits
// still go in, refused from the header alone.
constexpr std::uint64_t MAX_PIXELS = std::uint64_t(64) << 10;
constexpr std::uint64_t LIMIT_SIDE = 65535;

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    static std::uint32_t table[256];
    if (!table[1]) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
    }
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

void fixChecksums(std::vector<std::uint8_t>& b) {
    for (std::size_t at = 8; at + 12 <= b.size();) {
        const std::uint64_t length = be32(&b[at]);
        if (length > b.size() - at - 12) return;
        const std::uint32_t crc = crc32(&b[at + 4], std::size_t(length) + 4);
        for (int i = 0; i < 4; ++i) b[at + 8 + length + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
        at += 12 + std::size_t(length);
    }
}

bool tooLargeToTry(const std::vector<std::uint8_t>& b) {
    if (b.size() < 24) return false;
    const std::uint64_t w = be32(&b[16]), h = be32(&b[20]);
    return w <= LIMIT_SIDE && h <= LIMIT_SIDE && w * h > MAX_PIXELS;
}

bool sameImage(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    return a.width() == b.width() && a.height() == b.height() && a.bitsPerPixel() == b.bitsPerPixel() &&
           a.colorTable() == b.colorTable() && std::memcmp(a.bits(), b.bits(), a.imageBytes()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> file(data, data + size);
    fixChecksums(file);
    if (tooLargeToTry(file)) return 0;
    const PictureRead image = decodePng(file);
    if (!image.bitmap) {
        if (image.reason.empty()) std::abort();
        return 0;
    }
    if (!rowPaddingClear(*image.bitmap)) std::abort();
    std::string reason;
    const std::vector<std::uint8_t> again = encodePng(*image.bitmap, image.layout, reason);
    const PictureRead back = decodePng(again);
    if (!back.bitmap || !sameImage(*image.bitmap, *back.bitmap) || back.layout.maskIndex != image.layout.maskIndex)
        std::abort();
    return 0;
}
