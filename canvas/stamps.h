#pragma once
// What the brush and the spray put on a surface at one point, apart from
// any window: the twelve brush stamps (the line tool draws with them too)
// and the spray's dab with its pseudo-random generator.

#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"

namespace canvas {

// One stamp of brush shape `shape` (0..11) at (x, y) in colour, with a
// one-pixel pen and a solid brush; h is half the shape's size:
//   0, 1   disc: the ellipse in (x-h, y-h)..(x+h, y+h)
//   2      the pixel (x, y)
//   3..5   square: the rectangle (x-h, y-h)..(x+h, y+h)
//   6..8   rising stroke from (x-h, y+h) to (x+h, y-h), end excluded
//   9..11  falling stroke from (x-h, y-h) to (x+h, y+h), end excluded
// An index outside 0..11 stamps nothing.
void brushStamp(gdi::DC& dc, int shape, int x, int y, gdi::ColorRef color);

// The run-time library's linear congruential generator: the state starts
// at the seed; each draw is state = state * 214013 + 2531011 (mod 2^32) and
// gives (state >> 16) & 0x7FFF.
class SprayRandom {
public:
    explicit SprayRandom(std::uint32_t seed) : state_(seed) {}
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return int(state_ >> 16 & 0x7FFF);
    }

private:
    std::uint32_t state_;
};

// One dab of radius r at (x, y): every pixel of the disc inscribed in the
// 2r by 2r box at (x - r, y - r), rows top to bottom and columns left to
// right, draws a number and takes the colour when it is a multiple of 3.
// Pixels outside the disc draw nothing; the surface's edges clip.
void sprayDab(gdi::DC& dc, int x, int y, int r, gdi::ColorRef color, std::uint32_t seed);

}  // namespace canvas
