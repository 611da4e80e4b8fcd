#pragma once
// Large pixel buffers that are about to be written whole: fresh memory
// faulted in page by page as it is first written costs several times what
// asking the kernel once costs, and huge pages fault in far faster still.
// Small buffers, and systems that decline, are left as they are.

#include <cstddef>
#include <cstdint>

namespace gdi {

// Asks for huge pages over the 2 MiB-aligned part of the buffer and has all
// its whole pages mapped in with one request. The contents do not change.
void prefaultLargeBuffer(std::uint8_t* buffer, std::size_t bytes);

}  // namespace gdi
