// The PNG reader: libpng decodes, in stages over one read struct.
//
//   signature -> header (size refused past the image limit) -> table and
//   transforms -> rows straight into the bitmap -> end of the file
//
// Palette and greyscale rows of 1, 4 and 8 bits have the bitmap's own row
// layout and go straight into it; 2-bit rows are widened to 4 bits after.

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstring>

#include "image/byte_order.h"
#include "image/image_limits.h"
#include "image/file_bytes.h"
#include "image/png_file.h"
#include "image/png_support.h"
#include "image/row_padding.h"

namespace {

constexpr std::size_t SIGNATURE_BYTES = 8;

struct ReadStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    explicit ReadStruct(PngStream& stream) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, pngOnError, pngOnWarning);
        if (png) info = png_create_info_struct(png);
        if (info) pngReadFrom(png, stream);
    }
    ~ReadStruct() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct Header {
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0;
};

// Indexed: palette, or greyscale of at most 8 bits.
// libpng takes memory for a whole ancillary chunk (a text, a profile) at the
// length the chunk declares, before it reads it. A chunk that declares more
// than the file holds is refused here, so that a file of a few hundred bytes
// cannot make the reader ask for gigabytes; libpng, which reads every chunk
// up to the end mark, would refuse the file at that chunk anyway.
std::string chunkPastTheEnd(std::span<const std::uint8_t> file) {
    constexpr std::size_t CHUNK_FRAME = 12;  // length, name, checksum
    std::size_t at = SIGNATURE_BYTES;
    while (file.size() - at >= CHUNK_FRAME) {
        const std::uint64_t length = be32(&file[at]);
        std::string name(reinterpret_cast<const char*>(&file[at + 4]), 4);
        for (char& c : name)
            if (!std::isalpha(static_cast<unsigned char>(c))) c = '?';
        if (length > file.size() - at - CHUNK_FRAME) return "file ends inside chunk " + name;
        if (name == "IEND") break;
        at += CHUNK_FRAME + std::size_t(length);
    }
    return {};
}

bool indexed(const Header& h) {
    return h.colorType == PNG_COLOR_TYPE_PALETTE || (h.colorType == PNG_COLOR_TYPE_GRAY && h.bitDepth <= 8);
}

int imageDepth(const Header& h) {
    if (!indexed(h)) return 24;
    return h.bitDepth == 2 ? 4 : h.bitDepth;
}

bool readHeader(ReadStruct& r, Header& h) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_user_limits(r.png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
    png_read_info(r.png, r.info);
    png_get_IHDR(r.png, r.info, &h.width, &h.height, &h.bitDepth, &h.colorType, nullptr, nullptr, nullptr);
    return true;
}

// Everything that is not indexed arrives as 8-bit blue, green, red.
bool setTransforms(ReadStruct& r, const Header& h) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    if (!indexed(h)) {
        png_set_strip_16(r.png);
        png_set_strip_alpha(r.png);
        png_set_gray_to_rgb(r.png);
        png_set_bgr(r.png);
    }
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return true;
}

bool readRows(ReadStruct& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_read_image(r.png, rows);
    png_read_end(r.png, nullptr);
    return true;
}

// The grey levels of a greyscale file: 2^bits steps from black to white.
std::vector<gdi::RgbQuad> greyTable(int bits) {
    const int n = 1 << bits;
    std::vector<gdi::RgbQuad> table(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto v = std::uint8_t(i * 255 / (n - 1));
        table[std::size_t(i)] = {v, v, v, 0};
    }
    return table;
}

// The stored table (palette files) and the layout that says what the
// bitmap's padded table does not.
std::vector<gdi::RgbQuad> fileTable(ReadStruct& r, const Header& h, PaletteLayout& layout) {
    if (h.bitDepth == 2) layout.fileBits = 2;
    png_bytep alpha = nullptr;
    int alphaCount = 0;
    png_color_16p transparent = nullptr;
    const bool trns = png_get_tRNS(r.png, r.info, &alpha, &alphaCount, &transparent) != 0;
    if (h.colorType == PNG_COLOR_TYPE_GRAY) {
        if (trns && transparent && transparent->gray < (1u << h.bitDepth)) layout.maskIndex = transparent->gray;
        return greyTable(h.bitDepth);
    }
    png_colorp palette = nullptr;
    int count = 0;
    png_get_PLTE(r.png, r.info, &palette, &count);
    count = std::min(count, 1 << h.bitDepth);
    std::vector<gdi::RgbQuad> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) table[std::size_t(i)] = {palette[i].blue, palette[i].green, palette[i].red, 0};
    layout.entries = count;
    for (int i = 0; trns && alpha && i < std::min(alphaCount, count); ++i) {
        if (alpha[i] == 0) {
            layout.maskIndex = i;
            break;
        }
    }
    return table;
}

// 2-bit rows to 4 bits a pixel: each source byte gives two bytes (a 4-bit
// row always has room for them).
void widenTwoBitRows(const std::vector<std::uint8_t>& packed, std::size_t stride, gdi::Bitmap& bmp) {
    const std::size_t fromBytes = (std::size_t(bmp.width()) + 3) / 4;
    for (int y = 0; y < bmp.height(); ++y) {
        const std::uint8_t* src = packed.data() + std::size_t(y) * stride;
        std::uint8_t* dst = bmp.row(y);
        for (std::size_t i = 0; i < fromBytes; ++i) {
            const std::uint8_t b = src[i];
            dst[2 * i] = std::uint8_t((b >> 6) << 4 | ((b >> 4) & 3));
            dst[2 * i + 1] = std::uint8_t(((b >> 2) & 3) << 4 | (b & 3));
        }
    }
}

// Reads the rows into bmp, or into a packed buffer first for 2-bit files.
bool readPixels(ReadStruct& r, const Header& h, gdi::Bitmap& bmp) {
    const std::size_t stride = png_get_rowbytes(r.png, r.info);
    const bool twoBit = indexed(h) && h.bitDepth == 2;
    std::vector<std::uint8_t> packed(twoBit ? stride * h.height : 0);
    std::vector<png_bytep> rows(h.height);
    for (png_uint_32 y = 0; y < h.height; ++y)
        rows[y] = twoBit ? packed.data() + y * stride : bmp.row(int(y));
    if (!readRows(r, rows.data())) return false;
    if (twoBit) widenTwoBitRows(packed, stride, bmp);
    clearRowPadding(bmp);
    return true;
}

}  // namespace

bool hasPngSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= SIGNATURE_BYTES && png_sig_cmp(bytes.data(), 0, SIGNATURE_BYTES) == 0;
}

PictureRead decodePng(std::span<const std::uint8_t> file) {
    if (!hasPngSignature(file)) return PictureRead::refused("not a PNG file");
    if (const std::string cut = chunkPastTheEnd(file); !cut.empty()) return PictureRead::refused(cut);
    PngStream stream;
    stream.in = file;
    ReadStruct r(stream);
    if (!r.info) return PictureRead::refused("out of memory");
    Header h;
    PictureRead out;
    if (!readHeader(r, h) || !setTransforms(r, h)) return PictureRead::refused(stream.error);
    const int depth = imageDepth(h);
    if (!imageSizeAllowed(int(h.width), int(h.height), depth))
        return PictureRead::refused("picture of " + std::to_string(h.width) + " x " + std::to_string(h.height) + " is too large");
    const std::vector<gdi::RgbQuad> table = indexed(h) ? fileTable(r, h, out.layout) : std::vector<gdi::RgbQuad>{};
    out.bitmap = gdi::Bitmap::createUninitialized(int(h.width), int(h.height), depth, table);
    if (!out.bitmap) return PictureRead::refused("out of memory");
    if (!readPixels(r, h, *out.bitmap)) return PictureRead::refused(stream.error);
    out.warnings = std::move(stream.warnings);
    return out;
}

PictureRead readPng(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // A PNG stores at least a filter byte a row; allow room for chunks besides.
    if (!readFileBytes(path, std::uint64_t(MAX_IMAGE_BYTES) + (MAX_IMAGE_BYTES >> 4), bytes, reason))
        return PictureRead::refused(reason);
    return decodePng(bytes);
}
