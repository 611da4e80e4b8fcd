#pragma once
// The check of a file a save wrote.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace soakfiles {

// What is wrong with a file a save wrote: it must be a whole BMP as the
// writer makes it (its headers, the full table, the rows), padded with
// zeros, and read back to the same bytes; or a PNG that reads back to the
// same bytes; or an icon whose every picture reads. None when it is sound.
std::optional<std::string> writtenFileFault(std::span<const std::uint8_t> file);

}  // namespace soakfiles
