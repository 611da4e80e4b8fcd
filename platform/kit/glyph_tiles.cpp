#include "platform/kit/glyph_tiles.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kit {

namespace {

// Positions come in 64ths of a pixel, as the font engine keeps them.
constexpr int PHASES = 64;
constexpr std::size_t MAX_TILES = 2048;

bool inks(const QImage& image, int x, int y, QRgb background) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] != background;
}

}  // namespace

bool TextLook::operator==(const TextLook& o) const {
    return font == o.font && text == o.text && background == o.background && box == o.box &&
           baseline == o.baseline && pixelRatio == o.pixelRatio;
}

// The glyph is drawn alone at its fraction of a pixel, with a box's height
// of room above and below and two pixels beside its bounds, and cut to the
// columns it inks.
const GlyphTileLine::Tile& GlyphTileLine::tile(std::uint64_t key, quint32 glyph, qreal phase) {
    if (auto it = tiles_.find(key); it != tiles_.end()) return it->second;
    const int ratio = int(look_.pixelRatio), h = look_.box.height();
    const QRectF bounds = look_.font.boundingRect(glyph);
    const int left = int(std::floor(bounds.left())) - 2, right = int(std::ceil(bounds.right()) + phase) + 2;
    QImage scratch(QSize(right - left, 3 * h) * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    const QRgb background = look_.background.rgb();
    scratch.fill(background);
    {
        QPainter p(&scratch);
        p.setPen(look_.text);
        QGlyphRun run;
        run.setRawFont(look_.font);
        const QPointF origin(0, 0);
        run.setRawData(&glyph, &origin, 1);
        p.drawGlyphRun(QPointF(phase - left, h + look_.baseline), run);
    }
    Tile t;
    int inkLeft = scratch.width(), inkRight = 0;
    t.usable = true;
    for (int y = 0; y < scratch.height(); ++y) {
        const bool inBox = y >= h * ratio && y < 2 * h * ratio;
        for (int x = 0; x < scratch.width(); ++x) {
            if (!inks(scratch, x, y, background)) continue;
            t.usable = t.usable && inBox;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x + 1);
        }
    }
    if (inkRight > inkLeft) t.image = scratch.copy(inkLeft, h * ratio, inkRight - inkLeft, h * ratio);
    t.left = left * ratio + (inkRight > inkLeft ? inkLeft : 0);
    return tiles_.emplace(key, std::move(t)).first->second;
}

void GlyphTileLine::restart(const TextLook& look) {
    if (!(look == look_)) tiles_.clear();
    look_ = look;
    picture_ = QImage(look.box * look.pixelRatio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(look.pixelRatio);
    picture_.fill(look.background);
    shown_.clear();
}

// Columns of the picture (device pixels) back to the background.
void GlyphTileLine::fill(int left, int right) {
    const QRgb background = look_.background.rgb();
    auto* bits = picture_.bits();
    for (int y = 0; y < picture_.height() && left < right; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + std::size_t(y) * picture_.bytesPerLine());
        std::fill(row + left, row + right, background);
    }
}

std::optional<GlyphTileLine::Placed> GlyphTileLine::place(quint32 glyph, QPointF at) {
    const qreal whole = std::floor(at.x()), phase = (at.x() - whole) * PHASES;
    if (at.y() != 0 || phase != std::floor(phase)) return std::nullopt;
    const std::uint64_t key = std::uint64_t(glyph) * PHASES + std::uint64_t(phase);
    const Tile& t = tile(key, glyph, phase / PHASES);
    if (!t.usable) return std::nullopt;
    const int left = int(whole) * int(look_.pixelRatio) + t.left;
    return Placed{key, left, left + t.image.width()};
}

// Whether two placed glyphs ink a pixel both: neighbours may share a
// column (one's arm above the other's dot), never a pixel.
bool GlyphTileLine::clash(const Placed& a, const Placed& b) const {
    const QImage& ia = tiles_.at(a.tile).image;
    const QImage& ib = tiles_.at(b.tile).image;
    const QRgb background = look_.background.rgb();
    for (int x = std::max(a.left, b.left); x < std::min(a.right, b.right); ++x)
        for (int y = 0; y < ia.height(); ++y)
            if (inks(ia, x - a.left, y, background) && inks(ib, x - b.left, y, background)) return true;
    return false;
}

// The glyph's pixels in the columns from left to right; in the columns an
// earlier glyph inks too (up to reach), its inked pixels only.
void GlyphTileLine::putInk(const Placed& p, int left, int right, int reach) {
    const int from = std::max(left, p.left), to = std::min(right, p.right), shared = std::min(to, reach);
    if (from >= to) return;  // a glyph without ink (a space) has no tile image
    const QImage& image = tiles_.at(p.tile).image;
    const QRgb background = look_.background.rgb();
    const int whole = std::max(from, shared);
    auto* bits = picture_.bits();
    for (int y = 0; y < picture_.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(bits + std::size_t(y) * picture_.bytesPerLine());
        for (int x = from; x < shared; ++x)
            if (src[x - p.left] != background) row[x] = src[x - p.left];
        if (whole < to) std::memcpy(row + whole, src + (whole - p.left), std::size_t(to - whole) * 4);
    }
}

std::optional<QRect> GlyphTileLine::show(const TextLook& look, std::span<const quint32> glyphs,
                                         std::span<const QPointF> positions) {
    // A pane that shows many texts (the menu hints) starts its tiles over
    // now and then rather than keep every glyph at every fraction.
    if (tiles_.size() > MAX_TILES) tiles_.clear(), valid_ = false;
    const bool fresh = !valid_ || !(look == look_);
    valid_ = false;
    const qreal ratio = look.pixelRatio;
    if (ratio != std::floor(ratio) || ratio < 1 || look.box.isEmpty() || !look.font.isValid()) return std::nullopt;
    if (fresh) restart(look);
    // A pair of glyphs kept where they were was checked when it came.
    placed_.clear();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const std::optional<Placed> p = place(glyphs[i], positions[i]);
        if (!p) return std::nullopt;
        if (p->right > p->left && (p->left < 0 || p->right > picture_.width())) return std::nullopt;
        const bool kept = i < shown_.size() && shown_[i] == *p;
        for (std::size_t j = 0; j < i; ++j) {
            const Placed& before = placed_[j];
            if (before.right > p->left && p->right > before.left && !(kept && shown_[j] == before) &&
                clash(before, *p))
                return std::nullopt;
        }
        placed_.push_back(*p);
    }
    // The columns of every glyph that went, came or moved are drawn again
    // from the background up, with every glyph that inks them.
    int left = fresh ? 0 : picture_.width(), right = fresh ? picture_.width() : 0;
    const auto mark = [&](const Placed& p) {
        if (p.right == p.left) return;
        left = std::min(left, p.left);
        right = std::max(right, p.right);
    };
    for (std::size_t i = 0; i < std::max(shown_.size(), placed_.size()); ++i) {
        const bool old = i < shown_.size(), now = i < placed_.size();
        if (old && now && shown_[i] == placed_[i]) continue;
        if (old) mark(shown_[i]);
        if (now) mark(placed_[i]);
    }
    std::swap(shown_, placed_);
    valid_ = true;
    if (right <= left) return QRect();
    fill(left, right);
    int reach = 0;
    for (const Placed& p : shown_) {
        if (p.right > left && p.left < right) putInk(p, left, right, reach);
        reach = std::max(reach, p.right);
    }
    const int r = int(ratio);
    return QRect(left / r, 0, (right + r - 1) / r - left / r, look.box.height());
}

}  // namespace kit
