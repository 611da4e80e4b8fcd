#pragma once
// Checks of stored rows: the bits past the last pixel of every row must be
// zero, in memory and in every file the editor writes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gdi/bitmap.h"

namespace soakfiles {

// The first row (counted in storage order) whose padding is not zero, as a
// message; none when every row is clean.
std::optional<std::string> paddingFault(std::span<const std::uint8_t> rows, int width, int height,
                                        int bitsPerPixel);
std::optional<std::string> paddingFault(const gdi::Bitmap& bitmap);

// What is wrong with a file a save wrote: it must be a whole BMP as the
// writer makes it (its headers, the full table, the rows), padded with
// zeros, and read back to the same bytes. None when it is sound.
std::optional<std::string> writtenFileFault(std::span<const std::uint8_t> file);

}  // namespace soakfiles
