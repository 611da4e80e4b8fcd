#pragma once
// What the PNG reader and writer share: libpng's error and warning
// callbacks, which keep the messages for the caller, and the bytes in or out.
//
// libpng reports an error by a long jump back to the setjmp of the stage
// that called it. Each stage therefore holds no object with a destructor:
// buffers, bitmaps and row pointers are made by its caller, before or
// between the stages.

#include <png.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct PngStream {
    std::span<const std::uint8_t> in;
    std::size_t pos = 0;
    std::vector<std::uint8_t>* out = nullptr;
    std::string error;
    std::vector<std::string> warnings;
};

// Installs the callbacks on a read or write struct made with stream as its
// error pointer.
void pngReadFrom(png_structp png, PngStream& stream);
void pngWriteTo(png_structp png, PngStream& stream);

// The error and warning callbacks to create the structs with.
void pngOnError(png_structp png, png_const_charp message);
void pngOnWarning(png_structp png, png_const_charp message);
