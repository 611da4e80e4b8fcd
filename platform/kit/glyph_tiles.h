#pragma once
// One line of text in a box, kept as a picture built from glyph tiles: each
// glyph rendered once on the box's background (for each fraction of a pixel
// it is placed at), cut to the columns it inks, and copied into the picture
// where the text has it. A new text costs the copies of the glyphs that
// changed or moved, and showing it one image blit, where drawing the glyphs
// costs Qt a blend each.
//
// Tiles stand for the text only when that is exact: no two glyphs ink the
// same pixel, so that no pixel holds two blends, and every glyph inks
// inside the box. Anything else is left to the caller's drawing.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace kit {

// How the box draws: font, colours, size, the baseline's distance from the
// box's top and the device pixel ratio of the surface it is shown on.
struct TextLook {
    QRawFont font;
    QColor text, background;
    QSize box;
    qreal baseline = 0;
    qreal pixelRatio = 1;
    bool operator==(const TextLook& o) const;
};

class GlyphTileLine {
public:
    // Brings the picture to the run (glyph indexes at positions from the
    // box's left, on the baseline) in look. Returns the part of the box that
    // changed (empty when none did); nullopt when tiles cannot show the run,
    // which drops the picture.
    std::optional<QRect> show(const TextLook& look, std::span<const quint32> glyphs,
                              std::span<const QPointF> positions);
    // The picture of the box, valid after a show that did not return nullopt.
    bool valid() const { return valid_; }
    // Drops the picture: the caller draws the text itself.
    void drop() { valid_ = false; }
    const QImage& picture() const { return picture_; }
    const TextLook& look() const { return look_; }

private:
    // The columns a glyph inks, from the whole pixel left of its position,
    // and their pixels over the box's height; unusable when it inks above
    // or below the box.
    struct Tile {
        QImage image;
        int left = 0;
        bool usable = false;
    };
    // A glyph where it stands: its tile and the box columns it inks.
    struct Placed {
        std::uint64_t tile;
        int left, right;
        bool operator==(const Placed&) const = default;
    };
    const Tile& tile(std::uint64_t key, quint32 glyph, qreal phase);
    void restart(const TextLook& look);
    void fill(int left, int right);
    std::optional<Placed> place(quint32 glyph, QPointF at);
    bool clash(const Placed& a, const Placed& b) const;
    void putInk(const Placed& p, int left, int right, int reach);

    TextLook look_;
    std::unordered_map<std::uint64_t, Tile> tiles_;
    QImage picture_;
    std::vector<Placed> shown_, placed_;
    bool valid_ = false;
};

}  // namespace kit
