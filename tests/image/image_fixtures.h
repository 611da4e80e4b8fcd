#pragma once
// Helpers shared by the image tests: corpus paths, scratch folders, seeded
// pictures and a digest of what a bitmap shows.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "image/row_padding.h"
#include "platform/gdi/bitmap.h"

namespace fixtures {

inline std::string suiteFile(const std::string& name) {
    return std::string(RALMINA_SHARED_DIR) + "/bmpsuite/" + name;
}

using Bytes = std::vector<std::uint8_t>;

// Little-endian fields of a file in memory.
inline std::uint32_t le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
inline void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}
inline void put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ralmina-image-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::size_t entries() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

private:
    std::string path_;
};

constexpr std::uint64_t FNV_START = 1469598103934665603ull;

// One 0xRRGGBB word, as 4 little-endian bytes, into an FNV-1a 64 digest.
inline std::uint64_t fnvWord(std::uint64_t h, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) {
        h ^= (v >> (8 * k)) & 0xFF;
        h *= 1099511628211ull;
    }
    return h;
}

// FNV-1a 64 over the 0xRRGGBB value of every pixel (4 little-endian bytes),
// rows from the top left; mask keeps only the channel bits compared.
inline std::uint64_t colorDigest(const gdi::Bitmap& bmp, std::uint32_t mask = 0xFFFFFF) {
    std::uint64_t h = FNV_START;
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            const gdi::ColorRef c = bmp.getPixel(x, y);
            h = fnvWord(h, (std::uint32_t(gdi::redOf(c)) << 16 | std::uint32_t(gdi::greenOf(c)) << 8 |
                            std::uint32_t(gdi::blueOf(c))) &
                               mask);
        }
    }
    return h;
}

// The same digest over the first n entries of a colour table.
inline std::uint64_t tableDigest(const std::vector<gdi::RgbQuad>& table, std::size_t n) {
    std::uint64_t h = FNV_START;
    for (std::size_t i = 0; i < n && i < table.size(); ++i)
        h = fnvWord(h, std::uint32_t(table[i].red) << 16 | std::uint32_t(table[i].green) << 8 |
                           table[i].blue);
    return h;
}

// A bitmap of seeded random pixels with zero row padding and a seeded table.
inline gdi::BitmapPtr randomBitmap(int w, int h, int bits, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<gdi::RgbQuad> table;
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            table.push_back({std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng()), 0});
    gdi::BitmapPtr bmp = gdi::Bitmap::create(w, h, bits, table);
    for (std::size_t i = 0; i < bmp->imageBytes(); ++i) bmp->bits()[i] = std::uint8_t(rng());
    clearRowPadding(*bmp);  // as in every image the program holds
    return bmp;
}

// The same with every stored value below limit (depths up to 8), so that
// the table's later entries are free.
inline gdi::BitmapPtr limitedBitmap(int w, int h, int bits, int limit, unsigned seed) {
    gdi::BitmapPtr bmp = randomBitmap(w, h, bits, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bmp->setValue(x, y, bmp->getValue(x, y) % std::uint32_t(limit));
    return bmp;
}

inline bool samePixels(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bitsPerPixel() != b.bitsPerPixel())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getValue(x, y) != b.getValue(x, y)) return false;
    return true;
}

}  // namespace fixtures
