#pragma once
// The size tables of the tools, indexed by EditorState's choices: the
// options panel shows them and the tools draw with them.

#include <algorithm>
#include <array>
#include <cstddef>

// Eraser side in pixels per eraserSizeIndex.
constexpr std::array<int, 4> ERASER_SIZES = {4, 6, 8, 10};
// Pen width in pixels per lineWidthIndex.
constexpr std::array<int, 5> LINE_WIDTHS = {1, 2, 4, 6, 8};
// Spray diameter in pixels per spraySizeIndex.
constexpr std::array<int, 3> SPRAY_SIZES = {8, 16, 24};
// Size of each brush shape per brushShapeIndex: discs, squares, rising and
// falling strokes, large to small.
constexpr std::array<int, 12> BRUSH_SIZES = {8, 4, 1, 8, 5, 2, 8, 5, 2, 8, 5, 2};

// The entry of a size table for an index kept in range, so that a choice
// set from elsewhere never reads past the table.
template <std::size_t N>
constexpr int sizeAt(const std::array<int, N>& table, int index) {
    return table[std::size_t(std::clamp(index, 0, int(N) - 1))];
}
