// The PNG writer: a palette PNG at the image's depth, or 2 bits when the
// file it came from had them and every pixel still fits; 8-bit RGB for
// deeper images. The table is written as the file had it, longer only when
// the pixels use entries past its end; tRNS only for a mask colour.

#include <algorithm>
#include <array>
#include <csetjmp>

#include "image/atomic_file.h"
#include "image/png_file.h"
#include "image/png_support.h"

namespace {

struct WriteStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    explicit WriteStruct(PngStream& stream) {
        png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &stream, pngOnError, pngOnWarning);
        if (png) info = png_create_info_struct(png);
        if (info) pngWriteTo(png, stream);
    }
    ~WriteStruct() { png_destroy_write_struct(&png, &info); }
};

// The highest stored index of an indexed bitmap. The bytes seen are
// marked first, so each row costs one pass whatever the depth; the unused
// bits at a row's end are zero and only ever add index 0.
int highestIndex(const gdi::Bitmap& bmp) {
    const int bits = bmp.bitsPerPixel();
    const std::size_t used = (std::size_t(bmp.width()) * std::size_t(bits) + 7) / 8;
    std::array<bool, 256> seen{};
    for (int y = 0; y < bmp.height(); ++y) {
        const std::uint8_t* row = bmp.row(y);
        for (std::size_t i = 0; i < used; ++i) seen[row[i]] = true;
    }
    int top = 0;
    for (int b = 0; b < 256; ++b) {
        if (!seen[std::size_t(b)]) continue;
        top = std::max(top, bits == 8 ? b : bits == 4 ? std::max(b >> 4, b & 15) : b != 0);
    }
    return top;
}

struct Plan {
    int fileBits = 8;
    int colorType = PNG_COLOR_TYPE_PALETTE;
    int entries = 0;
};

// A stored table that is shorter than the bitmap's grows to cover every
// index the pixels use, so the file never points past its table.
Plan planFor(const gdi::Bitmap& image, const PaletteLayout& layout) {
    const int depth = image.bitsPerPixel();
    if (depth > 8) return {8, PNG_COLOR_TYPE_RGB, 0};
    const int full = 1 << depth;
    const bool shortTable = layout.entries > 0 && layout.entries < full;
    const int top = shortTable || layout.fileBits == 2 ? highestIndex(image) : full - 1;
    const int fileBits = layout.fileBits == 2 && depth == 4 && top < 4 ? 2 : depth;
    const int stored = layout.entries > 0 ? layout.entries : full;
    return {fileBits, PNG_COLOR_TYPE_PALETTE, std::min(std::max(stored, top + 1), 1 << fileBits)};
}

// Rows as the file stores them, top first. Palette rows at the image's own
// depth and 24-bit rows are the bitmap's rows; 2-bit rows are packed from
// the 4-bit ones and 16- and 32-bit pixels spelled out as blue, green, red.
class FileRows {
public:
    FileRows(const gdi::Bitmap& image, const Plan& plan) {
        const int depth = image.bitsPerPixel();
        const bool own = (depth <= 8 && plan.fileBits == depth) || depth == 24;
        if (!own) {
            stride_ = plan.fileBits == 2 ? (std::size_t(image.width()) + 3) / 4 : std::size_t(image.width()) * 3;
            bytes_.resize(stride_ * std::size_t(image.height()));
        }
        rows_.resize(std::size_t(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            if (own) {
                rows_[std::size_t(y)] = const_cast<png_bytep>(image.row(y));
                continue;
            }
            rows_[std::size_t(y)] = bytes_.data() + std::size_t(y) * stride_;
            if (plan.fileBits == 2) packTwoBit(image, y, rows_[std::size_t(y)]);
            else spellOut(image, y, rows_[std::size_t(y)]);
        }
    }
    png_bytepp rows() { return rows_.data(); }

private:
    static void packTwoBit(const gdi::Bitmap& image, int y, std::uint8_t* dst) {
        const std::uint8_t* src = image.row(y);
        for (int x = 0; x < image.width(); x += 4) {
            std::uint8_t b = 0;
            for (int k = 0; k < 4; ++k) {
                const int px = x + k;
                const int v = px < image.width() ? (src[px / 2] >> (px % 2 ? 0 : 4)) & 3 : 0;
                b = std::uint8_t(b | v << (6 - 2 * k));
            }
            dst[x / 4] = b;
        }
    }
    static void spellOut(const gdi::Bitmap& image, int y, std::uint8_t* dst) {
        for (int x = 0; x < image.width(); ++x) {
            const gdi::ColorRef c = image.decode(image.getValue(x, y));
            *dst++ = gdi::blueOf(c);
            *dst++ = gdi::greenOf(c);
            *dst++ = gdi::redOf(c);
        }
    }

    std::size_t stride_ = 0;
    std::vector<std::uint8_t> bytes_;
    std::vector<png_bytep> rows_;
};

struct Chunks {
    std::vector<png_color> palette;
    std::vector<png_byte> alpha;  // tRNS: opaque up to the mask entry, which is clear
};

Chunks chunksFor(const gdi::Bitmap& image, const PaletteLayout& layout, const Plan& plan) {
    Chunks c;
    for (int i = 0; i < plan.entries; ++i) {
        const gdi::RgbQuad& q = image.colorTable()[std::size_t(i)];
        c.palette.push_back({q.red, q.green, q.blue});
    }
    if (layout.maskIndex && *layout.maskIndex >= 0 && *layout.maskIndex < plan.entries) {
        c.alpha.assign(std::size_t(*layout.maskIndex + 1), 255);
        c.alpha.back() = 0;
    }
    return c;
}

bool writeStages(WriteStruct& w, const gdi::Bitmap& image, const Plan& plan, Chunks& chunks, png_bytepp rows) {
    if (setjmp(png_jmpbuf(w.png))) return false;
    png_set_IHDR(w.png, w.info, png_uint_32(image.width()), png_uint_32(image.height()), plan.fileBits,
                 plan.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (plan.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(w.png, w.info, chunks.palette.data(), int(chunks.palette.size()));
        if (!chunks.alpha.empty()) png_set_tRNS(w.png, w.info, chunks.alpha.data(), int(chunks.alpha.size()), nullptr);
        // Filters do not help indexed pixels; libpng's own choice for them too.
        png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    // zlib's largest hash (memory level 9) and a large output buffer: the
    // default compression level at less work per byte, the same format.
    png_set_compression_mem_level(w.png, 9);
    png_set_compression_buffer_size(w.png, 1 << 17);
    png_write_info(w.png, w.info);
    if (image.bitsPerPixel() == 24 || plan.colorType == PNG_COLOR_TYPE_RGB) png_set_bgr(w.png);
    png_write_image(w.png, rows);
    png_write_end(w.png, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const gdi::Bitmap& image, const PaletteLayout& layout, std::string& reason) {
    const Plan plan = planFor(image, layout);
    FileRows rows(image, plan);
    Chunks chunks = chunksFor(image, layout, plan);
    std::vector<std::uint8_t> file;
    file.reserve(image.imageBytes() + image.imageBytes() / 512 + std::size_t(image.height()) + 4096);
    PngStream stream;
    stream.out = &file;
    WriteStruct w(stream);
    if (!w.info) {
        reason = "out of memory";
        return {};
    }
    if (!writeStages(w, image, plan, chunks, rows.rows())) {
        reason = stream.error;
        return {};
    }
    return file;
}

bool writePng(const std::string& path, const gdi::Bitmap& image, const PaletteLayout& layout,
              std::string& reason) {
    const std::vector<std::uint8_t> file = encodePng(image, layout, reason);
    return !file.empty() && replaceFile(path, file, reason);
}
