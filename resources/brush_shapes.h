#pragma once
// The twelve brush-shape pictures, bitmap resources 148 to 159: monochrome,
// square, black shape pixels on white. Shapes 0..2 are discs, 3..5 squares,
// 6..8 rising diagonals and 9..11 falling diagonals, large, medium and small.

namespace res {

constexpr int BRUSH_SHAPE_FIRST_ID = 148;
constexpr int BRUSH_SHAPE_LAST_ID = 159;

// One picture as character art: side rows of side characters, '#' for a
// black shape pixel and '.' for white, top row first.
struct BrushShapePicture {
    int side;
    const char* rows[8];
};

// The picture of a bitmap resource, or null when id is not a brush shape.
const BrushShapePicture* brushShapePicture(int id);

}  // namespace res
