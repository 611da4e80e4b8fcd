// w5_zoom10_grid: the canvas's own paint of a 1920 by 1080 client area at
// pitch 10 with the pixel grid, showing image columns from 100 and rows from
// 200 of an 8-bit 1024 by 1024 image, into a 32-bit paint surface.
// w5_zoom32_grid: the same at pitch 32, the largest factor, against the same
// bound: the paint costs the same per screen pixel at any factor.

#include <cstdio>
#include <random>

#include "bench/bench.h"
#include "canvas/canvas_paint.h"
#include "image/bmp_file.h"
#include "image/editor_state.h"

namespace {

constexpr int CLIENT_W = 1920, CLIENT_H = 1080, SIDE = 1024;

// zoom_1024.bmp: random indices and a random table, the same every time.
gdi::BitmapPtr makeInput() {
    std::mt19937 rng(5);
    std::vector<gdi::RgbQuad> table(256);
    for (gdi::RgbQuad& q : table) q = gdi::toQuad(rng() & 0xFFFFFF);
    gdi::BitmapPtr b = gdi::Bitmap::create(SIDE, SIDE, 8, table);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) b->row(y)[x] = std::uint8_t(rng());
    return b;
}

gdi::BitmapPtr loadInput(const std::filesystem::path& dir) {
    const std::string path = (dir / "zoom_1024.bmp").string();
    if (!std::filesystem::exists(path)) {
        const gdi::BitmapPtr made = makeInput();
        if (!made || !writeBmp(path, *made)) return nullptr;
    }
    return readBmp(path);
}

bench::Result zoomGrid(const bench::Context& ctx, int zoomIndex, const char* name) {
    bench::Result r;
    EditorState& s = editorState;
    s.editBitmap = loadInput(ctx.dataDir);
    gdi::BitmapPtr surface = gdi::Bitmap::create(CLIENT_W, CLIENT_H, 32);
    if (!s.editBitmap || !surface) {
        std::fprintf(stderr, "%s: no input or no surface\n", name);
        return r;
    }
    s.imageWidth = s.editBitmap->width();
    s.imageHeight = s.editBitmap->height();
    s.libraryEditing = 0;
    s.zoomIndex = zoomIndex;
    s.refreshZoom();
    s.gridByPixels = true;
    s.gridByImages = false;
    const int p = s.pixelPitch();
    const gdi::Point scroll{6 + 100 * p, 6 + 200 * p};
    const gdi::Rect client{0, 0, CLIENT_W, CLIENT_H};
    gdi::DC dc(surface.get());
    dc.clip = client;
    r.ms = bench::timeRepeated(
        ctx.reps, [] {}, [&] { canvas::paintCanvas(dc, client, scroll, s); });
    const auto out = ctx.outDir / (std::string("project_") + name + ".bmp");
    if (writeBmp(out.string(), *surface)) r.outFile = out.string();
    r.boundMs = {bench::memsetMs(std::size_t(CLIENT_W) * CLIENT_H * 4)};
    return r;
}

bench::Result zoom10Grid(const bench::Context& ctx) { return zoomGrid(ctx, 3, "w5_zoom10_grid"); }
bench::Result zoom32Grid(const bench::Context& ctx) { return zoomGrid(ctx, 6, "w5_zoom32_grid"); }

REGISTER_WORKLOAD("w5_zoom10_grid", zoom10Grid);
REGISTER_WORKLOAD("w5_zoom32_grid", zoom32Grid);

}  // namespace
