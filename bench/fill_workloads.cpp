// The flood-fill workloads: the program's surface flood fill (4-connected,
// exact seed colour) on an 8-bit 4096 by 4096 image in memory, from (2048,
// 2048) with colour index 3 (red). The input is copied back before each
// repetition, outside the timed region. Inputs missing from DATADIR are made
// from their definitions and written with the program's BMP writer.

#include <cstdio>
#include <cstring>

#include "bench/bench.h"
#include "image/bmp_file.h"
#include "image/standard_colors.h"
#include "platform/gdi/dc.h"

namespace {

constexpr int SIDE = 4096;
constexpr std::uint32_t PATH = 15, WALL = 0;  // white and black in the default table
constexpr gdi::Point SEED{2048, 2048};

enum class Layout { Uniform, VerticalMaze, HorizontalMaze };

// Column (or row) c of the maze: even ones are path; odd ones are wall with
// one opening, at the first pixel for the wall after path 2k when k is even
// and at the last when k is odd; the last one is solid.
bool mazeOpen(int c, int along) {
    if (c % 2 == 0) return true;
    if (c == SIDE - 1) return false;
    return along == ((c / 2) % 2 == 0 ? 0 : SIDE - 1);
}

gdi::BitmapPtr makeInput(Layout layout) {
    gdi::BitmapPtr b = gdi::Bitmap::create(SIDE, SIDE, 8, defaultColorTable(8));
    if (!b) return nullptr;
    for (int y = 0; y < SIDE; ++y) {
        std::uint8_t* row = b->row(y);
        for (int x = 0; x < SIDE; ++x) {
            const bool open = layout == Layout::Uniform ? true
                              : layout == Layout::VerticalMaze ? mazeOpen(x, y)
                                                               : mazeOpen(y, x);
            row[x] = std::uint8_t(open ? PATH : WALL);
        }
    }
    return b;
}

gdi::BitmapPtr loadInput(const bench::Context& ctx, const char* file, Layout layout) {
    const std::string path = (ctx.dataDir / file).string();
    if (!std::filesystem::exists(path)) {
        const gdi::BitmapPtr made = makeInput(layout);
        if (!made || !writeBmp(path, *made)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return nullptr;
        }
    }
    gdi::BitmapPtr image = readBmp(path);
    if (!image || image->bitsPerPixel() != 8 || image->width() != SIDE || image->height() != SIDE) {
        std::fprintf(stderr, "%s is not an 8-bit %d by %d image\n", path.c_str(), SIDE, SIDE);
        return nullptr;
    }
    return image;
}

std::size_t changedBytes(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.imageBytes(); ++i) n += a.bits()[i] != b.bits()[i];
    return n;
}

bench::Result fillWorkload(const bench::Context& ctx, const char* name, const char* file,
                           Layout layout) {
    bench::Result r;
    const gdi::BitmapPtr input = loadInput(ctx, file, layout);
    const gdi::BitmapPtr work = input ? input->clone() : nullptr;
    if (!work) return r;
    gdi::DC dc(work.get());
    dc.brush = gdi::Brush::solid(STANDARD_COLORS[3]);
    bool ok = true;
    r.ms = bench::timeRepeated(
        ctx.reps, [&] { std::memcpy(work->bits(), input->bits(), input->imageBytes()); },
        [&] { ok = dc.floodFill(SEED.x, SEED.y) && ok; });
    r.outFile = (ctx.outDir / (std::string("project_") + name + ".bmp")).string();
    if (!ok || !writeBmp(r.outFile, *work)) return {};
    r.boundMs = {bench::memsetMs(changedBytes(*input, *work))};
    return r;
}

}  // namespace

REGISTER_WORKLOAD("w3a_fill_uniform", [](const bench::Context& ctx) {
    return fillWorkload(ctx, "w3a_fill_uniform", "fill_uniform_4096.bmp", Layout::Uniform);
});
REGISTER_WORKLOAD("w3b_fill_vmaze", [](const bench::Context& ctx) {
    return fillWorkload(ctx, "w3b_fill_vmaze", "fill_vmaze_4096.bmp", Layout::VerticalMaze);
});
REGISTER_WORKLOAD("w3c_fill_hmaze", [](const bench::Context& ctx) {
    return fillWorkload(ctx, "w3c_fill_hmaze", "fill_hmaze_4096.bmp", Layout::HorizontalMaze);
});
