// Feeds arbitrary bytes to the BMP reader, from memory and from a file (an
// in-memory file, so that the file path's own reads are fuzzed too); both
// must give the same answer, and a refusal one line of reason. Whatever it
// accepts must have zero row padding
// and survive a round trip: encoded by the writer and read again, the image
// keeps its size, depth, colour table, masks and every stored byte (so every
// pixel).

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "image/row_padding.h"

namespace {

// Inputs whose header declares more pixel bytes than this are skipped, as
// image codecs' fuzzers cap the size they decode: a short run-length stream
// may declare a picture of up to 16 Mi pixels, which the reader makes before
// it decodes, and such inputs would slow every worker down for no new paths.
// Sizes past the reader's own limits still go in: it refuses them from the
// header alone.
constexpr std::uint64_t MAX_PIXEL_BYTES = std::uint64_t(256) << 10;

std::uint32_t le(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// True when the header at offset 14 declares a picture within the reader's
// limits but of more pixel bytes than the cap (a 12-byte header has 16-bit
// fields, the others 32-bit ones).
bool tooLargeToTry(const std::uint8_t* data, std::size_t size) {
    if (size < 30) return false;
    const bool core = le(data + 14, 4) == 12;
    const std::int64_t width = core ? le(data + 18, 2) : std::int32_t(le(data + 18, 4));
    const std::int64_t height = core ? le(data + 20, 2) : std::int32_t(le(data + 22, 4));
    const int bits = int(le(data + (core ? 24 : 28), 2));
    if (std::abs(width) > MAX_IMAGE_SIDE || std::abs(height) > MAX_IMAGE_SIDE || bits > 32) return false;
    return std::uint64_t(gdi::rowBytesFor(std::abs(width), bits)) * std::uint64_t(std::abs(height)) >
           MAX_PIXEL_BYTES;
}

bool sameImage(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bitsPerPixel() != b.bitsPerPixel() ||
        a.colorTable() != b.colorTable() || a.masks() != b.masks())
        return false;
    return std::memcmp(a.bits(), b.bits(), a.imageBytes()) == 0;
}

bool sameResult(const ImageRead& a, const ImageRead& b) {
    if (a.bitmap && b.bitmap) return sameImage(*a.bitmap, *b.bitmap);
    return !a.bitmap && !b.bitmap && a.reason == b.reason;
}

// The bytes read back through readBmpFile from an in-memory file.
ImageRead readAsFile(const std::uint8_t* data, std::size_t size) {
    const int fd = ::memfd_create("fuzz-bmp", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, data, size) != ssize_t(size)) std::abort();
    ImageRead read = readBmpFile("/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tooLargeToTry(data, size)) return 0;
    const ImageRead read = decodeBmpFile({data, size});
    if (!sameResult(read, readAsFile(data, size))) std::abort();
    if (!read.bitmap) {
        if (read.reason.empty() || read.reason.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const gdi::BitmapPtr& image = read.bitmap;
    if (!rowPaddingClear(*image)) std::abort();
    const std::vector<std::uint8_t> file = encodeBmp(*image);
    const gdi::BitmapPtr again = decodeBmp(file);
    if (!again || !sameImage(*image, *again)) std::abort();
    return 0;
}
