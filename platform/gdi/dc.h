#pragma once
// Drawing contexts: a small state record over a selected bitmap, and every
// drawing operation of the editor. Coordinates are logical: the viewport
// origin is added to reach bitmap pixels, then the clip rectangle and the
// bitmap bounds cut what is written. Boxes are right- and bottom-exclusive,
// a line's end point is excluded, wide pens are centred on the outline and an
// ellipse is inscribed in the same box as the rectangle.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/font.h"
#include "platform/gdi/ink.h"
#include "platform/gdi/line.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/types.h"

namespace gdi {

enum class PenStyle { Solid, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    ColorRef color = BLACK;
};

enum class BrushStyle { Solid, Hollow, Pattern };
// A pattern brush is 8 by 8 bits, row 0 first, most significant bit leftmost,
// tiled from the bitmap's (0, 0) (not moved by the viewport origin). A 0 bit
// takes the context's text colour, a 1 bit its background colour.
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    ColorRef color = WHITE;
    std::array<std::uint8_t, 8> pattern{};

    static Brush solid(ColorRef c) { return {BrushStyle::Solid, c, {}}; }
    static Brush hollow() { return {BrushStyle::Hollow, 0, {}}; }
    static Brush patterned(const std::array<std::uint8_t, 8>& rows) {
        return {BrushStyle::Pattern, 0, rows};
    }
};

// Gives a context its bitmap when it first needs one; null: there is none.
using TargetSource = std::function<Bitmap*()>;

class DC {
public:
    DC() = default;
    explicit DC(Bitmap* target) : bitmap_(target) {}
    // A context whose bitmap is asked of source the first time an operation
    // or bitmap() needs it, so that a target that is never drawn on need not
    // exist (a window surface).
    explicit DC(TargetSource source) : source_(std::move(source)) {}

    // The bitmap drawn on, asked of the source first when there is none yet.
    Bitmap* bitmap() const;
    // Selects a bitmap (not owned) and returns the previous one.
    Bitmap* selectBitmap(Bitmap* target);

    // The bounding box, in bitmap coordinates, of the pixels the context's
    // operations wrote since it was made or reset: exact for drawing, the
    // clipped destination box for transfers and the clipped bounds for a
    // plain-colour flood fill. Pixels stored through bitmap() are not seen.
    Rect touched() const { return touched_; }
    void resetTouched() { touched_ = {}; }

    // State, read and written directly.
    Pen pen;
    Brush brush;
    MixMode mix = MixMode::CopyPen;
    ColorRef bkColor = WHITE;
    BkMode bkMode = BkMode::Opaque;
    ColorRef textColor = BLACK;
    const Font* font = nullptr;
    Point viewportOrigin;
    std::optional<Rect> clip;  // logical coordinates; none: the whole bitmap
    Point currentPos;

    struct State {
        Pen pen; Brush brush; MixMode mix; ColorRef bkColor; BkMode bkMode;
        ColorRef textColor; const Font* font; Point viewportOrigin;
        std::optional<Rect> clip; Point currentPos;
    };
    State save() const;
    void restore(const State& s);

    // Pixels, stored as they are (the mix mode does not apply). getPixel
    // outside the bitmap or clip gives WHITE.
    void setPixel(int x, int y, ColorRef c);
    ColorRef getPixel(int x, int y) const;

    // Lines with the pen, end point excluded; the current position moves. A
    // pen wider than 1 is round, centred on the line, and covers both ends.
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    // Cubic Bezier pieces from the current position: three points per piece
    // (two control points and an end point); the end point is drawn.
    void polyBezierTo(std::span<const Point> points);

    // Closed shapes: outline with the pen, inside with the brush, in the mix
    // mode; pen and brush never cover the same pixel. Boxes are normalised.
    // With the null pen the brush covers the whole box.
    void rectangle(const Rect& box);
    void ellipse(const Rect& box);
    void roundRect(const Rect& box, int cornerWidth, int cornerHeight);
    void polygon(std::span<const Point> points);  // alternate (even-odd) fill

    // Fills box with the brush (no pen) in the current mix mode; an inverted
    // box is empty.
    void fillRect(const Rect& box, const Brush& b);
    void patBlt(const Rect& box) { fillRect(box, brush); }

    // Every pixel 4-connected to the seed through pixels of exactly the seed's
    // stored value takes the brush (in the mix mode), within the clip. False
    // when the seed is outside the bitmap or clip.
    bool floodFill(int x, int y);

    // Block transfer of a w by h block of src (at sx, sy) to (x, y). Only the
    // destination's clip applies; pixels outside the source are left alone.
    // MaskFillBrush takes the brush's colour.
    void bitBlt(int x, int y, int w, int h, const DC& src, int sx, int sy, Rop rop = Rop::SrcCopy);
    // Where mask (at mx, my) is black, src's pixel; elsewhere the destination
    // stays: a transparent stamp through a monochrome mask.
    void maskedBlt(int x, int y, int w, int h, const DC& src, int sx, int sy, const DC& mask,
                   int mx, int my);
    // Scales the source box onto the destination box: pixels repeat when
    // enlarging, and when shrinking the pixels that meet on one destination
    // pixel are combined by AND of their colours (dark pixels survive).
    void stretchBlt(const Rect& dst, const DC& src, const Rect& srcBox, Rop rop = Rop::SrcCopy);

    // One line of text at (x, y) (top-left of its cell) in the text colour;
    // with BkMode::Opaque the cell's other pixels take the background colour.
    void textOut(int x, int y, std::string_view utf8);
    // Width and height the text would cover; (0, 0) without a font.
    Point textExtent(std::string_view utf8) const;

private:
    // Where drawing may go, in bitmap coordinates: the bitmap cut to the clip.
    Rect deviceBounds() const;
    Point toDevice(int x, int y) const {
        return {clampCoord(x) + clampCoord(viewportOrigin.x), clampCoord(y) + clampCoord(viewportOrigin.y)};
    }
    Point origin() const { return toDevice(0, 0); }
    Ink penInk() const { return Ink::solid(pen.color, mix); }
    Ink brushInk(const Brush& b) const;
    bool hasPen() const { return pen.style != PenStyle::Null; }
    int penWidth() const;
    // Inks the runs that produce() hands over, through origin and clip.
    void draw(const Ink& ink, const std::function<void(ClippedWriter&)>& produce);
    void drawFigure(const Figure& f, const Rect& box);
    void drawSets(const SpanSet& penSpans, const SpanSet& brushSpans);
    // An open path with the pen; a thin pen leaves out the last point unless
    // asked, a wide one always covers both ends.
    void stroke(std::span<const Point> path, bool lastPoint);

    void touch(const Rect& box) { touched_ = touched_.unite(box); }

    mutable Bitmap* bitmap_ = nullptr;
    mutable TargetSource source_;
    Rect touched_;
};

}  // namespace gdi
