// The BMP reader: a pipeline of stages over one context, each stage checking
// what it reads against the file's real length before anything is allocated.
//
//   file header -> info header -> masks -> colour table -> pixels
//
// Plain bottom-up rows are read with one read straight into the bitmap's
// buffer, which has the file's row layout; top-down rows are then turned
// over in place, and RLE streams are decoded from a buffer of their own.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "image/bmp_file.h"
#include "image/bmp_rle.h"
#include "image/image_limits.h"
#include "image/row_padding.h"
#include "platform/gdi/large_buffer.h"

namespace {

using gdi::Bitmap;
using gdi::BitmapPtr;

enum Compression : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3,
                                   BI_JPEG = 4, BI_PNG = 5, BI_ALPHABITFIELDS = 6 };
constexpr std::uint32_t FILE_HEADER_SIZE = 14;
constexpr std::uint32_t CORE_HEADER_SIZE = 12;
constexpr std::uint32_t INFO_HEADER_SIZE = 40;
// The 64-byte header of the second version of another system's bitmaps: its
// first 40 bytes are laid out as the 40-byte header's, the rest is ignored,
// but compressions 3 and 4 mean other things there.
constexpr std::uint32_t OS2_HEADER_SIZE = 64;
constexpr std::uint32_t OS2_HUFFMAN = 3, OS2_RLE24 = 4;

// Where the reader's bytes come from: a file or memory. Every read names its
// offset and length and fails unless all the bytes are there.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    virtual bool readAt(std::uint64_t offset, void* dst, std::size_t len) const = 0;
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool readAt(std::uint64_t offset, void* dst, std::size_t len) const override {
        if (offset > bytes_.size() || len > bytes_.size() - offset) return false;
        if (len) std::memcpy(dst, bytes_.data() + offset, len);
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// A file read with pread. The headers and colour table come from the first
// few kilobytes, read once; the pixels are read where the caller wants them.
class FileSource final : public ByteSource {
public:
    // Empty when the file is open, else why it cannot be read.
    std::string open(const std::string& path) {
        // Non-blocking, so that opening a pipe cannot hang; regular files ignore it.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::strerror(errno);
        if (!S_ISREG(st.st_mode)) return "not a regular file";
        size_ = std::uint64_t(st.st_size);
        prefix_.resize(std::size_t(std::min<std::uint64_t>(size_, PREFIX_BYTES)));
        return preadAll(0, prefix_.data(), prefix_.size()) ? "" : "cannot read the file";
    }
    ~FileSource() override {
        if (fd_ >= 0) ::close(fd_);
    }
    std::uint64_t size() const override { return size_; }
    bool readAt(std::uint64_t offset, void* dst, std::size_t len) const override {
        if (offset > size_ || len > size_ - offset) return false;
        if (offset + len <= prefix_.size()) {
            if (len) std::memcpy(dst, prefix_.data() + offset, len);
            return true;
        }
        return preadAll(offset, dst, len);
    }

private:
    static constexpr std::uint64_t PREFIX_BYTES = 4096;

    bool preadAll(std::uint64_t offset, void* dst, std::size_t len) const {
        auto* p = static_cast<std::uint8_t*>(dst);
        while (len > 0) {
            const ssize_t n = ::pread(fd_, p, len, off_t(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            offset += std::uint64_t(n);
            len -= std::size_t(n);
        }
        return true;
    }

    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::vector<std::uint8_t> prefix_;
};

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

struct BmpContext {
    explicit BmpContext(const ByteSource& source) : src(source) {}

    const ByteSource& src;
    std::uint64_t pixelOffset = 0;  // 0 in the file: right after the table
    std::uint32_t headerSize = 0;
    int width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = BI_RGB;
    std::uint32_t colorsUsed = 0;
    std::array<std::uint32_t, 3> masks{};
    bool hasMasks = false;
    std::uint64_t tableStart = 0;  // first byte after the header and masks
    std::vector<gdi::RgbQuad> table;
    std::string reason;  // why the file is refused

    bool refuse(std::string why) {
        reason = std::move(why);
        return false;
    }
};

bool bitFields(const BmpContext& c) {
    return c.compression == BI_BITFIELDS || c.compression == BI_ALPHABITFIELDS;
}
bool runLength(const BmpContext& c) { return c.compression == BI_RLE8 || c.compression == BI_RLE4; }

std::string num(std::uint64_t v) { return std::to_string(v); }
std::string bytesText(std::uint64_t n) { return num(n) + (n == 1 ? " byte" : " bytes"); }

bool readFileHeader(BmpContext& c) {
    std::uint8_t h[FILE_HEADER_SIZE];
    if (c.src.readAt(0, h, 2) && (h[0] != 'B' || h[1] != 'M'))
        return c.refuse("not a BMP file (no BM signature)");
    if (!c.src.readAt(0, h, sizeof h)) return c.refuse("file is shorter than a BMP file header");
    // The file-size field is often wrong in real files; the real length rules.
    c.pixelOffset = le32(h + 10);
    return true;
}

bool knownHeaderSize(std::uint32_t size) {
    return size == CORE_HEADER_SIZE || size == INFO_HEADER_SIZE || size == 52 || size == 56 ||
           size == OS2_HEADER_SIZE || size == 108 || size == 124;
}

// Masks a header larger than 40 bytes carries in itself (the 64-byte one has none).
bool headerHoldsMasks(std::uint32_t size) {
    return size > INFO_HEADER_SIZE && size != OS2_HEADER_SIZE;
}

bool readCoreHeader(BmpContext& c, const std::uint8_t* h) {
    c.width = le16(h + 4);
    c.height = le16(h + 6);
    c.bits = le16(h + 10);
    return le16(h + 8) == 1 || c.refuse("planes field is " + num(le16(h + 8)) + ", not 1");
}

bool readInfoHeader(BmpContext& c, const std::uint8_t* h) {
    const auto w = std::int32_t(le32(h + 4)), ht = std::int32_t(le32(h + 8));
    if (w <= 0) return c.refuse("width " + std::to_string(w) + " is not positive");
    if (ht == 0 || ht == INT32_MIN) return c.refuse("height " + std::to_string(ht) + " is not allowed");
    if (le16(h + 12) != 1) return c.refuse("planes field is " + num(le16(h + 12)) + ", not 1");
    c.width = w;
    c.topDown = ht < 0;
    c.height = ht < 0 ? -ht : ht;
    c.bits = le16(h + 14);
    c.compression = le32(h + 16);
    c.colorsUsed = le32(h + 32);
    return true;
}

constexpr std::array<std::uint32_t, 3> RGB24_MASKS = {0xFF0000, 0x00FF00, 0x0000FF};

// Each compression belongs to certain depths, and run-length rows only go
// bottom-up. A 24-bit image may name the standard masks as bit fields in a
// header that holds them; it is then read as plain 24-bit rows.
bool checkCompression(BmpContext& c) {
    if (c.headerSize == OS2_HEADER_SIZE && (c.compression == OS2_HUFFMAN || c.compression == OS2_RLE24))
        return c.refuse(c.compression == OS2_HUFFMAN ? "Huffman compression is not supported"
                                                     : "24-bit run-length compression is not supported");
    if (c.compression == BI_JPEG || c.compression == BI_PNG)
        return c.refuse(std::string(c.compression == BI_JPEG ? "JPEG" : "PNG") +
                        " data inside a BMP file is not supported");
    if (!imageDepthSupported(c.bits)) return c.refuse("bit count " + num(c.bits) + " is not supported");
    const auto needs = [&](std::initializer_list<int> depths, const char* name) {
        if (std::find(depths.begin(), depths.end(), c.bits) == depths.end())
            return c.refuse(std::string(name) + " compression does not go with " + num(c.bits) +
                            " bits per pixel");
        return true;
    };
    switch (c.compression) {
    case BI_RGB: return true;
    case BI_RLE8:
    case BI_RLE4:
        if (c.topDown) return c.refuse("run-length rows cannot run top-down");
        return needs({c.compression == BI_RLE8 ? 8 : 4}, c.compression == BI_RLE8 ? "RLE8" : "RLE4");
    case BI_BITFIELDS:
        if (c.bits == 24 && c.hasMasks && c.masks == RGB24_MASKS) {
            c.compression = BI_RGB;
            c.hasMasks = false;
            return true;
        }
        return needs({16, 32}, "bit-field");
    case BI_ALPHABITFIELDS: return needs({16, 32}, "bit-field");
    default: return c.refuse("compression " + num(c.compression) + " is not supported");
    }
}

// Size, planes, depth and compression, checked together.
bool readHeader(BmpContext& c) {
    std::uint8_t h[124];
    if (!c.src.readAt(FILE_HEADER_SIZE, h, 4)) return c.refuse("file ends inside the header");
    c.headerSize = le32(h);
    if (!knownHeaderSize(c.headerSize))
        return c.refuse("header size " + num(c.headerSize) + " is not supported");
    if (!c.src.readAt(FILE_HEADER_SIZE, h, c.headerSize)) return c.refuse("file ends inside the header");
    const bool ok = c.headerSize == CORE_HEADER_SIZE ? readCoreHeader(c, h) : readInfoHeader(c, h);
    if (!ok) return false;
    if (c.width <= 0 || c.height <= 0) return c.refuse("width or height is 0");
    if (c.width > MAX_IMAGE_SIDE || c.height > MAX_IMAGE_SIDE)
        return c.refuse("size " + num(c.width) + " x " + num(c.height) + " exceeds " +
                        num(MAX_IMAGE_SIDE) + " pixels a side");
    if (bitFields(c) && headerHoldsMasks(c.headerSize)) {
        c.masks = {le32(h + 40), le32(h + 44), le32(h + 48)};
        c.hasMasks = true;
    }
    return checkCompression(c);
}

// Masks must lie inside the pixel, not overlap, and each be one run of bits.
bool validMasks(const std::array<std::uint32_t, 3>& m, int bits) {
    const std::uint64_t limit = (std::uint64_t(1) << bits) - 1;
    std::uint32_t seen = 0;
    for (std::uint32_t mask : m) {
        if (mask > limit || (mask & seen)) return false;
        const std::uint32_t run = mask ? mask >> std::countr_zero(mask) : 0;
        if ((run & (run + 1)) != 0) return false;  // a gap inside the mask
        seen |= mask;
    }
    return true;
}

// Bit-field masks after a 40-byte header (inside the larger ones). A pixel
// offset that points at them, as some writers leave it, means the pixels
// that follow them.
bool readMasks(BmpContext& c) {
    const std::uint64_t headerEnd = FILE_HEADER_SIZE + c.headerSize;
    c.tableStart = headerEnd;
    if (bitFields(c) && !c.hasMasks) {
        std::uint8_t m[12];
        if (!c.src.readAt(c.tableStart, m, sizeof m)) return c.refuse("file ends inside the bit-field masks");
        c.masks = {le32(m), le32(m + 4), le32(m + 8)};
        c.hasMasks = true;
        c.tableStart += c.compression == BI_ALPHABITFIELDS ? 16 : 12;
        if (c.pixelOffset == headerEnd) c.pixelOffset = c.tableStart;
    }
    return !c.hasMasks || validMasks(c.masks, c.bits) ||
           c.refuse("bit-field masks overlap, have gaps or pass the pixel's bits");
}

// Bytes of plain rows that must be in the file: all of them, except that the
// last row in the file may lose its padding.
std::uint64_t plainBytesNeeded(const BmpContext& c) {
    const auto rowBytes = std::uint64_t(gdi::rowBytesFor(c.width, c.bits));
    const std::uint64_t lastRow = (std::uint64_t(c.width) * std::uint64_t(c.bits) + 7) / 8;
    return rowBytes * std::uint64_t(c.height - 1) + lastRow;
}

// Where the pixels start when the pixel offset points at the start of a
// colour table the header announces: after the table, if the table and the
// pixels then fit in the file (some writers leave the offset so); otherwise
// where it points.
std::uint64_t pixelsAfterTable(const BmpContext& c, std::uint64_t entries, std::uint64_t entryBytes) {
    const std::uint64_t tableEnd = c.tableStart + entries * entryBytes;
    const std::uint64_t pixels = runLength(c) ? 1 : plainBytesNeeded(c);
    const bool fits = entries > 0 && tableEnd <= c.src.size() && pixels <= c.src.size() - tableEnd;
    return fits ? tableEnd : c.tableStart;
}

// The table of a depth up to 8: the entries the header declares, as far as
// they fit before the pixels. A declared count beyond the depth that does
// not even fit is refused. Deeper images skip any table they carry.
bool readColorTable(BmpContext& c) {
    const std::uint64_t entryBytes = c.headerSize == CORE_HEADER_SIZE ? 3 : 4;
    const std::uint64_t maxEntries = c.bits <= 8 ? std::uint64_t(1) << c.bits : 0;
    const std::uint64_t declared = c.colorsUsed ? c.colorsUsed : maxEntries;
    if (c.pixelOffset == 0) c.pixelOffset = c.tableStart + std::min(declared, maxEntries) * entryBytes;
    if (c.pixelOffset == c.tableStart && c.bits <= 8)
        c.pixelOffset = pixelsAfterTable(c, declared, entryBytes);
    if (c.pixelOffset < c.tableStart)
        return c.refuse("pixel offset " + num(c.pixelOffset) + " lies inside the header");
    if (c.pixelOffset > c.src.size())
        return c.refuse("pixel offset " + num(c.pixelOffset) + " lies past the file's end");
    if (c.bits > 8) return true;
    const std::uint64_t room = (c.pixelOffset - c.tableStart) / entryBytes;
    if (declared > maxEntries && declared > room)
        return c.refuse("colour table of " + num(declared) + " entries does not fit before the pixels");
    const std::size_t n = std::size_t(std::min({declared, maxEntries, room}));
    std::vector<std::uint8_t> raw(n * entryBytes);
    if (!c.src.readAt(c.tableStart, raw.data(), raw.size())) return c.refuse("cannot read the colour table");
    c.table.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* e = raw.data() + i * entryBytes;
        c.table[i] = {e[0], e[1], e[2], 0};
    }
    return true;
}

void flipRows(Bitmap& bmp) {
    std::vector<std::uint8_t> tmp(std::size_t(bmp.rowBytes()));
    for (int top = 0, bottom = bmp.height() - 1; top < bottom; ++top, --bottom) {
        std::memcpy(tmp.data(), bmp.row(top), tmp.size());
        std::memcpy(bmp.row(top), bmp.row(bottom), tmp.size());
        std::memcpy(bmp.row(bottom), tmp.data(), tmp.size());
    }
}

// Pixel bytes the image needs, refused past the limit.
bool checkImageBytes(BmpContext& c) {
    const std::uint64_t bytes = std::uint64_t(gdi::rowBytesFor(c.width, c.bits)) * std::uint64_t(c.height);
    return bytes <= std::uint64_t(MAX_IMAGE_BYTES) ||
           c.refuse("image of " + num(bytes) + " pixel bytes exceeds the limit of " +
                    num(std::uint64_t(MAX_IMAGE_BYTES)));
}

BitmapPtr outOfMemory(BmpContext& c) {
    c.refuse("not enough memory for a " + num(c.width) + " x " + num(c.height) + " image");
    return nullptr;
}

// Uncompressed rows: all of them must be in the file, but for the padding
// of the last one, which is then cleared with the rest.
BitmapPtr readPlainPixels(BmpContext& c) {
    const std::uint64_t needed = plainBytesNeeded(c);
    const std::uint64_t present = c.src.size() - c.pixelOffset;
    if (needed > present) {
        c.refuse("pixel data ends " + bytesText(needed - present) + " early");
        return nullptr;
    }
    BitmapPtr bmp = Bitmap::createUninitialized(c.width, c.height, c.bits, c.table);
    if (!bmp) return outOfMemory(c);
    gdi::prefaultLargeBuffer(bmp->bits(), bmp->imageBytes());
    const auto inFile = std::size_t(std::min<std::uint64_t>(bmp->imageBytes(), present));
    if (!c.src.readAt(c.pixelOffset, bmp->bits(), inFile)) {
        c.refuse("cannot read the pixel data");
        return nullptr;
    }
    if (c.topDown) flipRows(*bmp);
    clearRowPadding(*bmp);  // whatever the writing program left there
    return bmp;
}

// A run-length stream runs to its end mark or the file's end, whatever the
// image-size field says. A large picture its stream could never set is
// refused before it is made: a few bytes must not declare a gigabyte that
// the editor would then hold. Pixels the stream skips stay index 0.
BitmapPtr readRlePixels(BmpContext& c) {
    const std::uint64_t length = c.src.size() - c.pixelOffset;
    const std::uint64_t pixels = std::uint64_t(c.width) * std::uint64_t(c.height);
    if (!rleStreamCanCover(length, pixels)) {
        c.refuse("run-length stream of " + bytesText(length) + " cannot cover " + num(c.width) + " x " +
                 num(c.height) + " pixels");
        return nullptr;
    }
    std::vector<std::uint8_t> stream(static_cast<std::size_t>(length));
    if (!c.src.readAt(c.pixelOffset, stream.data(), stream.size())) {
        c.refuse("cannot read the run-length stream");
        return nullptr;
    }
    BitmapPtr bmp = Bitmap::create(c.width, c.height, c.bits, c.table);
    if (!bmp) return outOfMemory(c);
    if (const std::optional<int> row = decodeRle(stream, *bmp)) {
        c.refuse("run-length stream is cut at row " + num(std::uint64_t(*row)));
        return nullptr;
    }
    return bmp;
}

ImageRead decode(const ByteSource& src) {
    BmpContext c(src);
    if (!readFileHeader(c) || !readHeader(c) || !readMasks(c) || !readColorTable(c) || !checkImageBytes(c))
        return ImageRead::refused(c.reason);
    BitmapPtr bmp = runLength(c) ? readRlePixels(c) : readPlainPixels(c);
    if (!bmp) return ImageRead::refused(c.reason);
    if (c.hasMasks) bmp->setMasks(c.masks);
    return {std::move(bmp), {}};
}

}  // namespace

ImageRead readBmpFile(const std::string& path) {
    FileSource src;
    std::string why = src.open(path);
    if (!why.empty()) return ImageRead::refused(why);
    return decode(src);
}

ImageRead decodeBmpFile(std::span<const std::uint8_t> file) { return decode(MemorySource(file)); }

gdi::BitmapPtr readBmp(const std::string& path) { return readBmpFile(path).bitmap; }

gdi::BitmapPtr decodeBmp(std::span<const std::uint8_t> file) { return decodeBmpFile(file).bitmap; }
