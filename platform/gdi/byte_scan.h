#pragma once
// Scans of 8-bit rows for the first byte that is, or is not, a given value,
// 64 bytes a comparison where the row is long enough.

#include <cstdint>

namespace gdi {

// First x in [x, end) whose byte is v (when equal) or is not v (when not
// equal), or end.
int findForward(const std::uint8_t* row, int x, int end, std::uint8_t v, bool equal);
// Last x in [begin, x] whose byte is v (when equal) or is not v (when not
// equal), or begin - 1.
int findBackward(const std::uint8_t* row, int x, int begin, std::uint8_t v, bool equal);

}  // namespace gdi
