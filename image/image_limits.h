#pragma once
// The program's image limits, shared by every way an image comes to be: the
// dialogs check what the user enters against them, and recreate and the file
// readers refuse anything beyond them.

#include <cstdint>

#include "platform/gdi/bitmap.h"

constexpr int MAX_IMAGE_SIDE = gdi::MAX_BITMAP_SIDE;
constexpr std::int64_t MAX_IMAGE_BYTES = gdi::MAX_BITMAP_BYTES;

// The depths an image may have: 1, 4, 8, 16, 24 or 32 bits per pixel.
bool imageDepthSupported(int depth);
// True when an image of this size and a supported depth lies within the limit.
bool imageSizeAllowed(int width, int height, int depth);
