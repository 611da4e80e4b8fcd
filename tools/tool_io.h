#pragma once
// What every bmptool verb does with files: read an image of any format the
// editor opens, write one in the format its name asks for (atomically), and
// say in one line on standard error why either failed.

#include <string>

#include "image/image_file.h"
#include "image/palette_layout.h"

// Exit statuses.
constexpr int EXIT_DONE = 0, EXIT_BAD_INPUT = 1, EXIT_USAGE = 2;

// "bmptool: WHAT: WHY" on standard error.
void sayWhy(const std::string& what, const std::string& why);

// The image of path (the first picture of an icon) with its file's layout;
// the bitmap is null after the reason was said.
PictureRead readPicture(const std::string& path);

// Writes image to path in the format its extension asks for; false after
// the reason was said.
bool writePicture(const std::string& path, const gdi::Bitmap& image, const PaletteLayout& layout);
