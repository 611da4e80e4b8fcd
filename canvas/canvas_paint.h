#pragma once
// The canvas paint: the visible part of the edit surface magnified, the
// pixel grid and the image grid, the frame with its handles. Painting works
// in canvas coordinates; the window's paint handler and the benchmark call
// the same routine.

#include <array>
#include <cstdint>

#include "image/editor_state.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"

namespace canvas {

// The frame's and the selection marquee's 8 by 8 pattern: black dots at
// (0,0), (4,0), (2,2), (6,2), ... of every tile on white.
constexpr std::array<std::uint8_t, 8> FRAME_PATTERN = {0x77, 0xFF, 0xDD, 0xFF,
                                                       0x77, 0xFF, 0xDD, 0xFF};
constexpr gdi::ColorRef PIXEL_GRID_COLOR = 0x000000;
constexpr gdi::ColorRef IMAGE_GRID_COLOR = 0x960000;
constexpr gdi::ColorRef HANDLE_COLOR = 0xBE0000;

// Paints `update` (client coordinates) of the canvas scrolled to `scroll`
// into dc, whose bitmap must be a 32-bit surface of the client area; the
// context's clip limits what is written. Only the image pixels meeting the
// update rectangle are scaled, each source row expanded once and copied to
// its p screen rows. Colours drawn over the image (the grids) show as the
// edit surface's nearest colour, as if drawn into a buffer of its format.
// State read: editBitmap, editSize, pixelPitch, zoomIndex, the grid fields,
// libraryEditing. Returns false (nothing drawn) for a target that is not
// 32 bits deep.
bool paintCanvas(gdi::DC& dc, const gdi::Rect& update, gdi::Point scroll,
                 const EditorState& state);

// The dotted frame around a view of W by H canvas pixels, its eight handles
// (the three resize handles filled unless libraryEditing) and the white wipe
// strips beyond it, in dc's canvas coordinates.
void drawImageFrame(gdi::DC& dc, Extent view, bool libraryEditing);

}  // namespace canvas
