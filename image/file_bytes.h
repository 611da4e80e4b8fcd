#pragma once
// Reading a whole regular file into memory, for the codecs that decode from
// memory (PNG and ICO). A pipe or device is refused rather than waited on.

#include <cstdint>
#include <string>
#include <vector>

// The file's bytes; false with the reason when it cannot be read or is
// longer than maxBytes.
bool readFileBytes(const std::string& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& reason);
