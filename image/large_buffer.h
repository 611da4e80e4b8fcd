#pragma once
// Large pixel buffers fault in far faster on huge pages: this asks the
// kernel for them over the 2 MiB-aligned part of a buffer. Small buffers,
// and systems that decline, are left as they are.

#include <cstddef>
#include <cstdint>

void adviseHugePages(std::uint8_t* buffer, std::size_t bytes);
