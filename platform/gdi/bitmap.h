#pragma once
// Device-independent bitmaps: 1, 4, 8, 16, 24 or 32 bits per pixel, a colour
// table for depths up to 8, rows stored bottom-up and padded to 4 bytes.
// Pixel access takes top-left coordinates. Window surfaces are the one other
// kind: 32 bits, rows stored top-down, in the layout a display shows as it is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "platform/gdi/types.h"

namespace gdi {

// Bytes of one stored row: ((width * bits + 31) / 32) * 4.
constexpr std::int64_t rowBytesFor(std::int64_t width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Nearest entry of a colour table: least squared RGB distance, lowest index on
// ties. An empty table gives 0.
int nearestIndex(std::span<const RgbQuad> table, ColorRef c);

// Frees a pixel buffer of its own; one inside its bitmap's block goes with it.
struct FreeBytes {
    bool owned = true;
    void operator()(std::uint8_t* p) const;
};

class Bitmap;
using BitmapPtr = std::unique_ptr<Bitmap>;

class Bitmap {
public:
    // A new bitmap with all stored bytes zero, or null when the size or depth is
    // impossible or the memory cannot be had. For depths up to 8 the table is
    // padded with black (or cut) to 2^bits entries; deeper bitmaps keep none.
    static BitmapPtr create(int width, int height, int bitsPerPixel,
                            std::span<const RgbQuad> table = {});
    // The same with the pixel bytes left unset, for callers that fill them all.
    static BitmapPtr createUninitialized(int width, int height, int bitsPerPixel,
                                         std::span<const RgbQuad> table = {});
    // The same with the depth, masks and colour table of format; the table is
    // shared, not copied, which keeps many small cells of one image cheap.
    static BitmapPtr createUninitializedLike(int width, int height, const Bitmap& format);
    // A 1-bit bitmap with the table black, white.
    static BitmapPtr createMonochrome(int width, int height);
    // A 32-bit bitmap with its rows stored top-down and every pixel fill. The
    // byte above the colour channels is set in every stored pixel, so that a
    // display that reads it as opacity shows the pixels opaque.
    static BitmapPtr createTopDown(int width, int height, ColorRef fill);
    BitmapPtr clone() const;
    // Frees the block the bitmap and a small pixel buffer share.
    static void operator delete(void* p) noexcept;
    // A small pixel buffer lives inside the bitmap's own block: bitmaps are
    // held through BitmapPtr and never copied or moved.
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bits_; }
    int rowBytes() const { return rowBytes_; }
    std::size_t imageBytes() const { return std::size_t(rowBytes_) * std::size_t(height_); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The stored rows in memory order: bottom-up as in a bitmap file, or
    // top-down for a top-down bitmap (bits() is then row 0).
    std::uint8_t* bits() { return data_.get(); }
    const std::uint8_t* bits() const { return data_.get(); }
    bool topDown() const { return rowStep_ > 0; }
    // Row y counted from the top, whichever the storage order.
    std::uint8_t* row(int y) { return firstRow_ + std::ptrdiff_t(y) * rowStep_; }
    const std::uint8_t* row(int y) const { return firstRow_ + std::ptrdiff_t(y) * rowStep_; }

    const std::vector<RgbQuad>& colorTable() const { return *table_; }
    // Replaces the table (depths up to 8), padded or cut to 2^bits entries.
    // Bitmaps may share one table; this gives this bitmap a table of its own.
    void setColorTable(std::span<const RgbQuad> table);
    // Whether both bitmaps hold the very same table object (then the tables
    // are equal without a look at their entries).
    bool sharesColorTable(const Bitmap& other) const { return table_ == other.table_; }
    // The table object itself, for memos of answers that hold while it lives.
    const std::shared_ptr<const std::vector<RgbQuad>>& colorTableObject() const { return table_; }

    // Channel masks of 16- and 32-bit pixels (red, green, blue). Defaults are
    // 5-5-5 for 16 bits and 8-8-8 for 32 bits.
    const std::array<std::uint32_t, 3>& masks() const { return masks_; }
    void setMasks(const std::array<std::uint32_t, 3>& m);
    bool hasDefaultMasks() const;
    // Bits stored set in every pixel besides the channels: the opacity byte of
    // a top-down bitmap; 0 for every other bitmap.
    std::uint32_t padBits() const { return padBits_; }

    // Raw stored value: the table index for depths up to 8, the packed word for
    // 16 and 32 bits, 0x00RRGGBB-in-file-order bytes (B, G, R) for 24 bits.
    // Coordinates must be inside the bitmap.
    std::uint32_t getValue(int x, int y) const;
    void setValue(int x, int y, std::uint32_t v);

    // The raw value that stands for a colour here (nearest table entry for
    // depths up to 8) and the colour a raw value shows.
    std::uint32_t encode(ColorRef c) const;
    ColorRef decode(std::uint32_t v) const;

    // Colour access; outside the bitmap getPixel gives WHITE and setPixel does
    // nothing.
    ColorRef getPixel(int x, int y) const;
    void setPixel(int x, int y, ColorRef c);

private:
    Bitmap() = default;
    enum class Fill { Zero, None };
    static BitmapPtr make(int width, int height, int bitsPerPixel,
                          std::span<const RgbQuad> table, Fill fill, bool topDown = false);
    // The pixel buffer and geometry, with default masks and no table.
    static BitmapPtr allocate(int width, int height, int bitsPerPixel, Fill fill, bool topDown);
    using Table = std::shared_ptr<const std::vector<RgbQuad>>;
    static const Table& noTable();

    int width_ = 0, height_ = 0, bits_ = 0, rowBytes_ = 0;
    std::uint8_t* firstRow_ = nullptr;  // row 0 (the top)
    std::ptrdiff_t rowStep_ = 0;        // bytes from one row to the next one down
    std::uint32_t padBits_ = 0;
    // A small buffer lives in the same block as the bitmap (one allocation
    // for a cell of a strip); a large one from calloc or malloc, so that a
    // large zeroed buffer comes as fresh pages that cost nothing until written.
    static constexpr std::size_t INLINE_BYTES = 4096;
    static void* operator new(std::size_t size, std::size_t extra, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, std::size_t extra, const std::nothrow_t&) noexcept;
    static std::size_t inlineOffset();
    std::unique_ptr<std::uint8_t[], FreeBytes> data_;
    // Never null; never changed in place once made, so that sharing it is safe.
    Table table_ = noTable();
    std::array<std::uint32_t, 3> masks_{};
};

// Whether two bitmaps' colour tables hold the same entries in the same order.
bool sameColorTable(const Bitmap& a, const Bitmap& b);

// Largest side any bitmap may have, and the largest pixel buffer.
constexpr int MAX_BITMAP_SIDE = 65535;
constexpr std::int64_t MAX_BITMAP_BYTES = std::int64_t(1) << 30;

}  // namespace gdi
