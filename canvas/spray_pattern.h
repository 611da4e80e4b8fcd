#pragma once
// The spray can's dots: random pixels inside a disc, a third of them on
// average. The same calendar second gives the same pattern, so a spray held
// still grows denser only when the next second begins. The tool's timer
// ticks and the options panel's samples both paint with sprayDab.

#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"

// The spray's pseudo-random generator, linear congruential: each draw
// computes state = state * 214013 + 2531011 (mod 2^32) and gives
// (state >> 16) & 0x7FFF.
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

// Paints one dab of radius r (r > 0) centred at (x, y) on dc in colour c,
// the generator seeded with seed: scanning the 2r by 2r box row by row,
// each pixel of the disc inscribed in it draws a number, and a number
// divisible by 3 sets the pixel. Pixels outside the disc draw nothing;
// what lies outside dc's bitmap or clip is cut away.
void sprayDab(gdi::DC& dc, int x, int y, int r, gdi::ColorRef c, std::uint32_t seed);
// The same, seeded with the calendar time in whole seconds.
void sprayDab(gdi::DC& dc, int x, int y, int r, gdi::ColorRef c);
