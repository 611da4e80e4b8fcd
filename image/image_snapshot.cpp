#include "image/image_snapshot.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

constexpr std::size_t DEFAULT_MEMORY_LIMIT = std::size_t(256) << 20;
// A fast level: a depth change of a large image must not wait long for its
// record (a random 16 MiB picture takes about as long as three copies of
// it), and flat pictures still shrink to almost nothing.
constexpr int COMPRESSION_LEVEL = -1;

std::size_t memoryLimit = DEFAULT_MEMORY_LIMIT;
std::size_t memoryHeld = 0;
ImageSnapshot::BitmapMaker bitmapMaker;

gdi::BitmapPtr makeBitmap(int width, int height, int depth, std::span<const gdi::RgbQuad> table) {
    if (bitmapMaker) return bitmapMaker(width, height, depth, table);
    return gdi::Bitmap::createUninitialized(width, height, depth, table);
}

}  // namespace

void ImageSnapshot::setMemoryLimit(std::size_t bytes) { memoryLimit = bytes; }
std::size_t ImageSnapshot::memoryInUse() { return memoryHeld; }
void ImageSnapshot::setBitmapMaker(BitmapMaker maker) { bitmapMaker = std::move(maker); }

ImageSnapshot::~ImageSnapshot() {
    if (spill_) std::fclose(spill_);
    else memoryHeld -= storedBytes_;
}

void ImageSnapshot::FreeBytes::operator()(std::uint8_t* p) const { std::free(p); }

std::unique_ptr<ImageSnapshot> ImageSnapshot::take(const gdi::Bitmap& image) {
    std::unique_ptr<ImageSnapshot> s(new (std::nothrow) ImageSnapshot);
    if (!s) return nullptr;
    try {
        s->table_ = image.colorTable();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    s->width_ = image.width();
    s->height_ = image.height();
    s->depth_ = image.bitsPerPixel();
    s->masks_ = image.masks();
    s->rawBytes_ = image.imageBytes();
    if (!s->compress(image)) return nullptr;
    memoryHeld += s->storedBytes_;
    // Past the limit the rows go to a file; where none can be written they
    // stay in memory, which is no worse than a history without a limit.
    if (memoryHeld > memoryLimit) s->spillToFile();
    return s;
}

bool ImageSnapshot::compress(const gdi::Bitmap& image) {
    static ZSTD_CCtx* const context = ZSTD_createCCtx();
    const std::size_t bound = ZSTD_compressBound(rawBytes_);
    stored_.reset(static_cast<std::uint8_t*>(std::malloc(bound)));
    if (!context || !stored_) return false;
    const std::size_t n = ZSTD_compressCCtx(context, stored_.get(), bound, image.bits(), rawBytes_, COMPRESSION_LEVEL);
    if (ZSTD_isError(n)) return false;
    // Cutting a block down keeps its bytes where they are.
    if (void* cut = std::realloc(stored_.get(), std::max<std::size_t>(n, 1))) {
        stored_.release();
        stored_.reset(static_cast<std::uint8_t*>(cut));
    }
    storedBytes_ = n;
    return true;
}

bool ImageSnapshot::spillToFile() {
    std::FILE* f = std::tmpfile();
    if (!f) return false;
    if (std::fwrite(stored_.get(), 1, storedBytes_, f) != storedBytes_ || std::fflush(f) != 0) {
        std::fclose(f);
        return false;
    }
    spill_ = f;
    memoryHeld -= storedBytes_;
    stored_.reset();
    return true;
}

bool ImageSnapshot::readStored(std::vector<std::uint8_t>& into) const {
    try {
        into.resize(storedBytes_);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return std::fseek(spill_, 0, SEEK_SET) == 0 && std::fread(into.data(), 1, storedBytes_, spill_) == storedBytes_;
}

gdi::BitmapPtr ImageSnapshot::restore() const {
    std::vector<std::uint8_t> read;
    if (spill_ && !readStored(read)) return nullptr;
    const std::uint8_t* source = spill_ ? read.data() : stored_.get();
    gdi::BitmapPtr bmp = makeBitmap(width_, height_, depth_, table_);
    if (!bmp || bmp->imageBytes() != rawBytes_) return nullptr;
    bmp->setMasks(masks_);
    const std::size_t n = ZSTD_decompress(bmp->bits(), rawBytes_, source, storedBytes_);
    if (ZSTD_isError(n) || n != rawBytes_) return nullptr;
    return bmp;
}

std::size_t ImageSnapshot::memoryBytes() const {
    return sizeof(*this) + table_.capacity() * sizeof(gdi::RgbQuad) + (stored_ ? storedBytes_ : 0);
}
