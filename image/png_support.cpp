/*
 * Connects libpng to a PngStream in memory: bytes come from its span or go to its vector, and
 * messages are kept in it. Each callback finds the stream through the error pointer.
 */
#include "image/png_support.h"

#include <cstring>
#include <new>

namespace {

PngStream& streamOf(png_structp png) { return *static_cast<PngStream*>(png_get_error_ptr(png)); }

void readBytes(png_structp png, png_bytep dst, std::size_t n) {
    PngStream& s = streamOf(png);
    // Compared with what is left, not as pos + n, which could overflow.
    if (n > s.in.size() - s.pos) png_error(png, "file ends inside a chunk");
    std::memcpy(dst, s.in.data() + s.pos, n);
    s.pos += n;
}

void writeBytes(png_structp png, png_bytep src, std::size_t n) {
    PngStream& s = streamOf(png);
    try {
        s.out->insert(s.out->end(), src, src + n);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

}  // namespace

void pngOnError(png_structp png, png_const_charp message) {
    try {
        streamOf(png).error = message;
    } catch (const std::bad_alloc&) {
    }
    // libpng does not allow an error callback to return, so the jump happens even when the message
    // could not be stored.
    png_longjmp(png, 1);
}

void pngOnWarning(png_structp png, png_const_charp message) {
    try {
        streamOf(png).warnings.emplace_back(message);
    } catch (const std::bad_alloc&) {
    }
}

void pngReadFrom(png_structp png, PngStream&) { png_set_read_fn(png, nullptr, readBytes); }

void pngWriteTo(png_structp png, PngStream&) { png_set_write_fn(png, nullptr, writeBytes, flushNothing); }
