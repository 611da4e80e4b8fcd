/*
 * Picks a check by the file's signature and returns the first fault as text, or nothing. PNG and
 * BMP are decoded, encoded again and compared byte for byte; for an icon it is enough that each
 * listed picture decodes. Bytes with neither signature are taken as a BMP, whose header fields are
 * tested before the reader runs, so the fault names the field that is off.
 */
#include "tests/soak/soak_files.h"

#include <algorithm>
#include <vector>

#include "image/bmp_file.h"
#include "image/ico_file.h"
#include "image/png_file.h"

namespace soakfiles {

namespace {

std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint32_t get16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}

std::optional<std::string> pngFault(std::span<const std::uint8_t> file) {
    const PictureRead read = decodePng(file);
    if (!read.bitmap) return "the PNG reader refuses it: " + read.reason;
    std::string reason;
    // The layout found by the reader goes back into the encoder, because the comparison needs the
    // same layout as well as the same pixels.
    const std::vector<std::uint8_t> again = encodePng(*read.bitmap, read.layout, reason);
    if (!std::equal(again.begin(), again.end(), file.begin(), file.end())) return "the PNG does not read back to the same bytes";
    return std::nullopt;
}

std::optional<std::string> icoFault(std::span<const std::uint8_t> file) {
    std::vector<IcoEntry> entries;
    std::string reason;
    if (!listIcoEntries(file, entries, reason)) return "the icon directory is refused: " + reason;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PictureRead read = decodeIcoEntry(file, int(i));
        if (!read.bitmap) return "icon picture " + std::to_string(i) + " is refused: " + read.reason;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> writtenFileFault(std::span<const std::uint8_t> file) {
    if (hasPngSignature(file)) return pngFault(file);
    if (hasIcoSignature(file)) return icoFault(file);
    // The size test must come first: 54 bytes hold the 14-byte file header and the 40-byte
    // information header, so the fixed offsets read below, up to byte 33, stay inside the file.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') return "no BMP header";
    if (get32(file, 2) != file.size()) return "the header's file size is not the file's";
    if (get32(file, 14) != 40) return "not the 40-byte information header";
    const int width = int(get32(file, 18)), height = int(get32(file, 22)), depth = int(get16(file, 28));
    // A top-down BMP stores its height as a negative number: 0xFFFFFFF6 becomes -10 as an int and
    // is turned down here.
    if (width <= 0 || height <= 0) return "not a bottom-up picture";
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) return "odd depth";
    const std::uint64_t offset = get32(file, 10);
    if (offset != std::uint64_t(14 + bmpInfoSize(depth, get32(file, 30) == 3))) return "the pixels are not where the writer puts them";
    // Both factors are widened before the multiplication, so a large width and height cannot wrap
    // round to a size that happens to match.
    const std::uint64_t rowsSize = std::uint64_t(gdi::rowBytesFor(width, depth)) * std::uint64_t(height);
    if (file.size() != offset + rowsSize) return "the file is not as long as its rows";
    const gdi::BitmapPtr read = decodeBmp(file);
    if (!read) return "the reader refuses it";
    const std::vector<std::uint8_t> again = encodeBmp(*read);
    // The reader clears row padding, so padding that is not zero shows here.
    if (!std::equal(again.begin(), again.end(), file.begin(), file.end())) {
        return "it does not read back to the same bytes (its row padding is not zero)";
    }
    return std::nullopt;
}

}  // namespace soakfiles
