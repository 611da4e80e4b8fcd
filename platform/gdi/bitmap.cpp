/*
 * Builds bitmaps and translates between colours and stored pixel values. The creation functions go
 * through allocate, which validates the size, obtains the buffer and sets the geometry, and then
 * attach a colour table or copy one along with the masks. From there pixel access runs in two
 * layers: row locates the bytes, getValue and setValue pack and unpack raw values, and encode and
 * decode map those to colours through the table or the masks. The masks, the table and the pad
 * bits must be in place before a colour is encoded.
 */
#include "platform/gdi/bitmap.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace gdi {

int nearestIndex(std::span<const RgbQuad> table, ColorRef c) {
    const int r = redOf(c), g = greenOf(c), b = blueOf(c);
    int best = 0;
    // Larger than any possible distance (3 * 255 * 255 = 195075), so the first entry is always
    // taken as a candidate.
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int dr = table[i].red - r, dg = table[i].green - g, db = table[i].blue - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
            if (d == 0) break;
        }
    }
    return best;
}

namespace {

bool supportedDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

constexpr std::array<std::uint32_t, 3> DEFAULT_MASKS_32{0xFF0000, 0x00FF00, 0x0000FF};

std::array<std::uint32_t, 3> defaultMasks(int bits) {
    if (bits == 16) return {0x7C00, 0x03E0, 0x001F};
    if (bits == 32) return DEFAULT_MASKS_32;
    return {0, 0, 0};
}

// Expands the masked field of v to 8 bits.
int channel(std::uint32_t v, std::uint32_t mask) {
    // A zero mask has no lowest set bit to shift by, so the channel reads as 0. The arithmetic
    // below takes the mask's set bits to be contiguous.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    const std::uint32_t field = (v & mask) >> shift;
    if (width >= 8) return int(field >> (width - 8));
    // Replicate the high bits into the low ones so that full scale maps to 255.
    std::uint32_t out = 0;
    // With a 5-bit field of 25 (11001) the loop runs twice and gives 1100111001, 10 bits. The
    // shift below is then 12 / 5 * 5 - 8 = 2, which leaves 11001110, or 206.
    for (int filled = 0; filled < 8; filled += width) out = out << width | field;
    return int(out >> ((8 + width - 1) / width * width - 8));
}

// The inverse of channel: scales an 8-bit value to the mask's width and moves it into position.
// Narrow fields lose the low bits, so 200 in a 5-bit field is stored as 25 and reads back as 206.
std::uint32_t place(int value8, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    const std::uint32_t field =
        width >= 8 ? std::uint32_t(value8) << (width - 8) : std::uint32_t(value8) >> (8 - width);
    return (field << shift) & mask;
}

}  // namespace

BitmapPtr Bitmap::allocate(int width, int height, int bitsPerPixel, Fill fill, bool topDown) {
    if (width <= 0 || height <= 0 || width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE ||
        !supportedDepth(bitsPerPixel))
        return nullptr;
    // Computed in 64 bits because the side limits alone still allow about 17 billion bytes at 32
    // bits per pixel, too many for an int. Once past the limit check, the row size fits an int.
    const std::int64_t rowBytes = rowBytesFor(width, bitsPerPixel);
    const std::int64_t bytes = rowBytes * height;
    if (bytes > MAX_BITMAP_BYTES) return nullptr;
    const auto size = std::size_t(bytes);
    const bool small = size <= INLINE_BYTES;
    // For a small bitmap the request covers the object, its alignment gap and the pixels. For a
    // large one the extra size is 0 and operator new falls back to the object's own size.
    BitmapPtr bmp(new (small ? inlineOffset() + size : 0, std::nothrow) Bitmap);
    if (!bmp) return nullptr;
    if (small) {
        auto* inside = reinterpret_cast<std::uint8_t*>(bmp.get()) + inlineOffset();
        if (fill == Fill::Zero) std::memset(inside, 0, size);
        // The deleter must not free this pointer: it points into the middle of the block, which
        // operator delete releases as a whole.
        bmp->data_ = {inside, FreeBytes{false}};
    } else {
        bmp->data_.reset(static_cast<std::uint8_t*>(fill == Fill::Zero ? std::calloc(size, 1) : std::malloc(size)));
    }
    if (!bmp->data_) return nullptr;
    bmp->width_ = width;
    bmp->height_ = height;
    bmp->bits_ = bitsPerPixel;
    bmp->rowBytes_ = int(rowBytes);
    bmp->rowStep_ = topDown ? rowBytes : -rowBytes;
    // Bottom-up storage puts the top row last. With two rows of 12 bytes, row 0 starts at byte 12
    // and a step of -12 leads to row 1 at byte 0.
    bmp->firstRow_ = bmp->data_.get() + (topDown ? 0 : size - std::size_t(rowBytes));
    // Must follow rowStep_, since setMasks derives the pad bits from the storage order.
    bmp->setMasks(defaultMasks(bitsPerPixel));
    return bmp;
}

BitmapPtr Bitmap::make(int width, int height, int bitsPerPixel, std::span<const RgbQuad> table,
                       Fill fill, bool topDown) {
    BitmapPtr bmp = allocate(width, height, bitsPerPixel, fill, topDown);
    if (bmp) bmp->setColorTable(table);
    return bmp;
}

const Bitmap::Table& Bitmap::noTable() {
    // One shared empty table stands in for "no table", so table_ can be dereferenced without a
    // null check and all deeper bitmaps compare as sharing it.
    static const Table none = std::make_shared<const std::vector<RgbQuad>>();
    return none;
}

void FreeBytes::operator()(std::uint8_t* p) const {
    if (owned) std::free(p);
}

// Where a small pixel buffer starts in the bitmap's block, aligned as malloc aligns.
std::size_t Bitmap::inlineOffset() {
    // Rounds the object's size up to the next multiple of the alignment: 100 bytes at an alignment
    // of 16 would give 112.
    constexpr std::size_t align = alignof(std::max_align_t);
    return (sizeof(Bitmap) + align - 1) / align * align;
}

void* Bitmap::operator new(std::size_t size, std::size_t extra, const std::nothrow_t&) noexcept {
    return std::malloc(std::max(size, extra));
}

void Bitmap::operator delete(void* p) noexcept { std::free(p); }

// The counterpart of the operator new above, which the language calls only if the constructor
// throws.
void Bitmap::operator delete(void* p, std::size_t, const std::nothrow_t&) noexcept { std::free(p); }

BitmapPtr Bitmap::create(int width, int height, int bitsPerPixel,
                         std::span<const RgbQuad> table) {
    return make(width, height, bitsPerPixel, table, Fill::Zero);
}

BitmapPtr Bitmap::createUninitialized(int width, int height, int bitsPerPixel,
                                      std::span<const RgbQuad> table) {
    return make(width, height, bitsPerPixel, table, Fill::None);
}

BitmapPtr Bitmap::createUninitializedLike(int width, int height, const Bitmap& format) {
    // The result is bottom-up even when format is top-down, so its pad bits come out as 0.
    BitmapPtr bmp = allocate(width, height, format.bits_, Fill::None, false);
    if (!bmp) return nullptr;
    bmp->table_ = format.table_;
    bmp->setMasks(format.masks_);
    return bmp;
}

BitmapPtr Bitmap::createMonochrome(int width, int height) {
    const RgbQuad bw[2] = {toQuad(BLACK), toQuad(WHITE)};
    return create(width, height, 1, bw);
}

BitmapPtr Bitmap::createTopDown(int width, int height, ColorRef fill) {
    BitmapPtr bmp = allocate(width, height, 32, Fill::None, true);
    if (!bmp) return nullptr;
    const std::uint32_t value = bmp->encode(fill);
    auto* first = reinterpret_cast<std::uint32_t*>(bmp->bits());
    // Rows of 32-bit pixels need no padding, so the whole image is one run of width * height
    // words.
    std::fill(first, first + std::size_t(width) * std::size_t(height), value);
    return bmp;
}

// The copy keeps the storage order, so the stored bytes copy as they are.
BitmapPtr Bitmap::clone() const {
    BitmapPtr copy = allocate(width_, height_, bits_, Fill::None, topDown());
    if (!copy) return nullptr;
    std::memcpy(copy->bits(), bits(), imageBytes());
    copy->table_ = table_;
    copy->setMasks(masks_);
    return copy;
}

void Bitmap::setColorTable(std::span<const RgbQuad> table) {
    if (bits_ > 8) {
        table_ = noTable();
        return;
    }
    const std::size_t n = std::size_t(1) << bits_;
    // Builds a fresh vector instead of editing the current one, which other bitmaps may still
    // share.
    auto own = std::make_shared<std::vector<RgbQuad>>(table.begin(), table.begin() + std::min(n, table.size()));
    own->resize(n, RgbQuad{});
    table_ = std::move(own);
}

bool sameColorTable(const Bitmap& a, const Bitmap& b) {
    if (a.sharesColorTable(b)) return true;
    const auto& ta = a.colorTable();
    const auto& tb = b.colorTable();
    return ta.size() == tb.size() &&
           (ta.empty() || std::memcmp(ta.data(), tb.data(), ta.size() * sizeof(RgbQuad)) == 0);
}

void Bitmap::setMasks(const std::array<std::uint32_t, 3>& m) {
    masks_ = m;
    // A top-down bitmap with the default masks gets 0xFF000000. A mask that reaches into the top
    // byte takes its bits away from the padding.
    padBits_ = topDown() ? 0xFF000000u & ~(m[0] | m[1] | m[2]) : 0;
}

bool Bitmap::hasDefaultMasks() const { return masks_ == defaultMasks(bits_); }

std::uint32_t Bitmap::getValue(int x, int y) const {
    const std::uint8_t* p = row(y);
    switch (bits_) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5. At 4 bits
    // the even x is the high half of the byte.
    case 1: return p[x >> 3] >> (7 - (x & 7)) & 1;
    case 4: return p[x >> 1] >> ((x & 1) ? 0 : 4) & 0xF;
    case 8: return p[x];
    case 16: return std::uint32_t(p[2 * x]) | std::uint32_t(p[2 * x + 1]) << 8;
    case 24: return std::uint32_t(p[3 * x]) | std::uint32_t(p[3 * x + 1]) << 8 |
                    std::uint32_t(p[3 * x + 2]) << 16;
    default: {
        std::uint32_t v;
        std::memcpy(&v, p + 4 * x, 4);
        return v;
    }
    }
}

void Bitmap::setValue(int x, int y, std::uint32_t v) {
    std::uint8_t* p = row(y);
    switch (bits_) {
    case 1: {
        const std::uint8_t bit = std::uint8_t(0x80 >> (x & 7));
        // Pixels that share a byte keep their bits; only the low bits of v that fit the depth are
        // used.
        p[x >> 3] = (v & 1) ? p[x >> 3] | bit : p[x >> 3] & ~bit;
        break;
    }
    case 4: {
        std::uint8_t& b = p[x >> 1];
        b = (x & 1) ? (b & 0xF0) | (v & 0xF) : std::uint8_t((b & 0x0F) | (v & 0xF) << 4);
        break;
    }
    case 8: p[x] = std::uint8_t(v); break;
    case 16: p[2 * x] = std::uint8_t(v); p[2 * x + 1] = std::uint8_t(v >> 8); break;
    case 24:
        p[3 * x] = std::uint8_t(v);
        p[3 * x + 1] = std::uint8_t(v >> 8);
        p[3 * x + 2] = std::uint8_t(v >> 16);
        break;
    default: std::memcpy(p + 4 * x, &v, 4); break;
    }
}

// 24 bits and 32 bits with the default masks store the bytes B, G, R: the
// common case skips the mask arithmetic.
std::uint32_t Bitmap::encode(ColorRef c) const {
    const std::uint32_t bgr = std::uint32_t(blueOf(c)) | std::uint32_t(greenOf(c)) << 8 |
                              std::uint32_t(redOf(c)) << 16;
    switch (bits_) {
    case 1: case 4: case 8: return std::uint32_t(nearestIndex(*table_, c));
    case 24: return bgr;
    case 32:
        if (masks_ == DEFAULT_MASKS_32) return bgr | padBits_;
        [[fallthrough]];
    default:
        return place(redOf(c), masks_[0]) | place(greenOf(c), masks_[1]) |
               place(blueOf(c), masks_[2]) | padBits_;
    }
}

ColorRef Bitmap::decode(std::uint32_t v) const {
    switch (bits_) {
    // An index past the table's end shows as black, which also covers a bitmap whose table is
    // empty.
    case 1: case 4: case 8: return v < table_->size() ? toColorRef((*table_)[v]) : BLACK;
    case 24: return rgb(int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF));
    case 32:
        if (masks_ == DEFAULT_MASKS_32) return rgb(int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF));
        [[fallthrough]];
    default:
        return rgb(channel(v, masks_[0]), channel(v, masks_[1]), channel(v, masks_[2]));
    }
}

ColorRef Bitmap::getPixel(int x, int y) const {
    return contains(x, y) ? decode(getValue(x, y)) : WHITE;
}

void Bitmap::setPixel(int x, int y, ColorRef c) {
    // Each call encodes the colour anew, which for depths up to 8 means a search of the table.
    if (contains(x, y)) setValue(x, y, encode(c));
}

}  // namespace gdi
