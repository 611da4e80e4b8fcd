#pragma once
// Scans of 8-bit rows for the first byte that is, or is not, a given value,
// 64 bytes a comparison where the row is long enough, and the same scans
// that store a new value over the bytes they pass.

#include <cstdint>

namespace gdi {

// First x in [x, end) whose byte is v (when equal) or is not v (when not
// equal), or end.
int findForward(const std::uint8_t* row, int x, int end, std::uint8_t v, bool equal);
// Last x in [begin, x] whose byte is v (when equal) or is not v (when not
// equal), or begin - 1.
int findBackward(const std::uint8_t* row, int x, int begin, std::uint8_t v, bool equal);

// Stores value over the bytes of [x, end) that come before the first one that
// is not old, and returns that byte's x, or end: findForward(row, x, end, old,
// false) and a store over what it passed, in one pass.
int fillForward(std::uint8_t* row, int x, int end, std::uint8_t old, std::uint8_t value);
// The same going down from x: stores over the bytes of [begin, x] after the
// last one that is not old, and returns that byte's x, or begin - 1.
int fillBackward(std::uint8_t* row, int x, int begin, std::uint8_t old, std::uint8_t value);

}  // namespace gdi
