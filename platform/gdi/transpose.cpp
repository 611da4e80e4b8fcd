#include "platform/gdi/transpose.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace gdi {

static_assert(std::endian::native == std::endian::little, "8 by 8 blocks are read bytes low first");

namespace {

// Exchanges the high `shift` bits of each masked lane of a with the low ones
// of b.
inline void swapLanes(std::uint64_t& a, std::uint64_t& b, int shift, std::uint64_t mask) {
    const std::uint64_t t = ((a >> shift) ^ b) & mask;
    a ^= t << shift;
    b ^= t;
}

// An 8 by 8 block of a tile: eight rows read as words, swapped in halves,
// quarters and single bytes, and written as eight rows of the turned tile.
void transposeBlock(const std::uint8_t* from, std::uint8_t* to, int stride) {
    std::uint64_t r0, r1, r2, r3, r4, r5, r6, r7;
    std::uint64_t* const r[8] = {&r0, &r1, &r2, &r3, &r4, &r5, &r6, &r7};
    for (int j = 0; j < 8; ++j) std::memcpy(r[j], from + j * stride, 8);
    constexpr std::uint64_t HALVES = 0x00000000FFFFFFFFull, QUARTERS = 0x0000FFFF0000FFFFull,
                            BYTES = 0x00FF00FF00FF00FFull;
    swapLanes(r0, r4, 32, HALVES), swapLanes(r1, r5, 32, HALVES);
    swapLanes(r2, r6, 32, HALVES), swapLanes(r3, r7, 32, HALVES);
    swapLanes(r0, r2, 16, QUARTERS), swapLanes(r1, r3, 16, QUARTERS);
    swapLanes(r4, r6, 16, QUARTERS), swapLanes(r5, r7, 16, QUARTERS);
    swapLanes(r0, r1, 8, BYTES), swapLanes(r2, r3, 8, BYTES);
    swapLanes(r4, r5, 8, BYTES), swapLanes(r6, r7, 8, BYTES);
    for (int i = 0; i < 8; ++i) std::memcpy(to + i * stride, r[i], 8);
}

// Whole tiles of 64 by 64 pass through two small buffers: rows far apart in
// memory are each read and written once, whole, and the turning is done
// where it is all at hand.
constexpr int TILE = 64;

void transposeTile(const Bitmap& src, int sx, int sy, Bitmap& dst, int dx, int dy) {
    alignas(64) std::uint8_t in[TILE * TILE], out[TILE * TILE];
    for (int j = 0; j < TILE; ++j) std::memcpy(in + j * TILE, src.row(sy + j) + sx, TILE);
    for (int j = 0; j < TILE; j += 8)
        for (int i = 0; i < TILE; i += 8) transposeBlock(in + j * TILE + i, out + i * TILE + j, TILE);
    for (int i = 0; i < TILE; ++i) std::memcpy(dst.row(dy + i) + dx, out + i * TILE, TILE);
}

// The parts of the block that do not fill a tile, a byte at a time.
void transposeEdge(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy) {
    for (int j = 0; j < h; ++j) {
        const std::uint8_t* row = src.row(sy + j) + sx;
        for (int i = 0; i < w; ++i) dst.row(dy + i)[dx + j] = row[i];
    }
}

}  // namespace

void transposeBytes(const Bitmap& src, int sx, int sy, int w, int h, Bitmap& dst, int dx, int dy) {
    const int wholeW = w / TILE * TILE, wholeH = h / TILE * TILE;
    for (int ty = 0; ty < wholeH; ty += TILE)
        for (int tx = 0; tx < wholeW; tx += TILE) transposeTile(src, sx + tx, sy + ty, dst, dx + ty, dy + tx);
    transposeEdge(src, sx + wholeW, sy, w - wholeW, h, dst, dx, dy + wholeW);
    transposeEdge(src, sx, sy + wholeH, wholeW, h - wholeH, dst, dx + wholeH, dy);
}

}  // namespace gdi
