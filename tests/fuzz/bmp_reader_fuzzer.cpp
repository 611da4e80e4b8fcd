// Feeds arbitrary bytes to the BMP reader, from memory and from a file (an
// in-memory file, so that the file path's own reads are fuzzed too); both
// must give the same answer. Whatever it accepts must survive a round trip:
// encoded by the writer and read again, the image keeps its size, depth,
// colour table, masks and every stored byte (so every pixel).

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "image/bmp_file.h"

namespace {

// Above this the file read and the round trip are skipped: it would hold three copies of a
// picture the reader may make up to 1 GiB large from a short RLE stream, and
// slow the fuzzer down for no new paths.
constexpr std::size_t ROUND_TRIP_BYTES = std::size_t(16) << 20;

bool sameImage(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.bitsPerPixel() != b.bitsPerPixel() ||
        a.colorTable() != b.colorTable() || a.masks() != b.masks())
        return false;
    return std::memcmp(a.bits(), b.bits(), a.imageBytes()) == 0;
}

bool sameResult(const gdi::BitmapPtr& a, const gdi::BitmapPtr& b) {
    return a && b ? sameImage(*a, *b) : !a && !b;
}

// The bytes read back through readBmp from an in-memory file.
gdi::BitmapPtr readAsFile(const std::uint8_t* data, std::size_t size) {
    const int fd = ::memfd_create("fuzz-bmp", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, data, size) != ssize_t(size)) std::abort();
    gdi::BitmapPtr image = readBmp("/proc/self/fd/" + std::to_string(fd));
    ::close(fd);
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const gdi::BitmapPtr image = decodeBmp({data, size});
    if (image && image->imageBytes() > ROUND_TRIP_BYTES) return 0;
    if (!sameResult(image, readAsFile(data, size))) std::abort();
    if (!image) return 0;
    const std::vector<std::uint8_t> file = encodeBmp(*image);
    const gdi::BitmapPtr again = decodeBmp(file);
    if (!again || !sameImage(*image, *again)) std::abort();
    return 0;
}
