// The pipeline workloads: the strip split into cells and joined again in
// memory, as bmptool split and assemble do, and the save of an 8-bit image
// as a palette PNG through the document's own save path.

#include <cstdio>
#include <cstring>

#include "bench/bench.h"
#include "image/bmp_file.h"
#include "image/cell_grid.h"
#include "image/edit_image.h"

namespace {

bench::Result splitAssemble(const bench::Context& ctx) {
    bench::Result r;
    const std::string src = bench::ensureImg8(ctx);
    const gdi::BitmapPtr image = src.empty() ? nullptr : readBmp(src);
    if (!image) return r;
    JoinedStrip joined;
    r.ms = bench::timeRepeated(ctx.reps, [&] { joined = {}; }, [&] {
        int columns = 0;
        const std::vector<gdi::BitmapPtr> cells = splitCells(*image, 16, 15, columns);
        std::vector<const gdi::Bitmap*> views;
        views.reserve(cells.size());
        for (const gdi::BitmapPtr& c : cells) views.push_back(c.get());
        joined = joinCells(views, 16, 15, columns);
    });
    const bool same = joined.strip && joined.strip->width() == image->width() &&
                      joined.strip->height() == image->height() &&
                      std::memcmp(joined.strip->bits(), image->bits(), image->imageBytes()) == 0;
    if (!same) {
        std::fprintf(stderr, "w9_split_assemble: the joined strip differs from the input\n");
        return {};
    }
    r.outFile = (ctx.outDir / "project_w9_split_assemble.bmp").string();
    if (!writeBmp(r.outFile, *joined.strip)) return {};
    r.boundMs = {2 * bench::memcpyMs(image->imageBytes())};
    return r;
}

// The output is a PNG, named so.
bench::Result pngWrite8(const bench::Context& ctx) {
    const std::string src = bench::ensureImg8(ctx);
    if (src.empty() || !editImage.loadFromFile(src)) return {};
    editImage.file = {ImageFormat::Png, {}, {}};
    return bench::timeSaves(ctx, (ctx.outDir / "project_w10_png_write8.png").string());
}

REGISTER_WORKLOAD("w9_split_assemble", splitAssemble);
REGISTER_WORKLOAD("w10_png_write8", pngWrite8);

}  // namespace
