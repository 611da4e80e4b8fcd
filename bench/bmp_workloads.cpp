// The BMP workloads: reading a file into the editable image, saving it (the
// atomic save included), and the depth change from 8 to 4 bits by nearest
// colour. Inputs are written into DATADIR with the program's own writer when
// missing, from a fixed seed.

#include <cstdio>
#include <random>

#include "bench/bench.h"
#include "image/bmp_file.h"
#include "image/edit_image.h"

namespace {

struct Input {
    const char* file;
    int side, bits;
    unsigned seed;
};
constexpr Input IMG8{"img8_4096.bmp", 4096, 8, 1};
constexpr Input IMG1{"img1_8192.bmp", 8192, 1, 2};
constexpr Input IMG24{"img24_4096.bmp", 4096, 24, 3};

// Random stored bytes and, for 8 bits, a random table; 1 bit is black and
// white.
gdi::BitmapPtr makeInput(const Input& in) {
    std::mt19937 rng(in.seed);
    std::vector<gdi::RgbQuad> table;
    if (in.bits == 8)
        for (int i = 0; i < 256; ++i) table.push_back(gdi::toQuad(rng() & 0xFFFFFF));
    if (in.bits == 1) table = {gdi::toQuad(gdi::BLACK), gdi::toQuad(gdi::WHITE)};
    gdi::BitmapPtr b = gdi::Bitmap::createUninitialized(in.side, in.side, in.bits, table);
    if (!b) return nullptr;
    for (std::size_t i = 0; i < b->imageBytes(); ++i) b->bits()[i] = std::uint8_t(rng());
    return b;
}

// The input's path, written first when it is not there yet.
std::string ensureInput(const bench::Context& ctx, const Input& in) {
    const std::string path = (ctx.dataDir / in.file).string();
    if (std::filesystem::exists(path)) return path;
    const gdi::BitmapPtr made = makeInput(in);
    if (!made || !writeBmp(path, *made)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return {};
    }
    return path;
}

std::string outputOf(const bench::Context& ctx, const char* workload) {
    return (ctx.outDir / (std::string("project_") + workload + ".bmp")).string();
}

bench::Result readWorkload(const bench::Context& ctx, const Input& in, const char* name) {
    bench::Result r;
    const std::string path = ensureInput(ctx, in);
    if (path.empty()) return r;
    bool ok = true;
    r.ms = bench::timeRepeated(
        ctx.reps, [] { editImage.releaseBitmap(); }, [&] { ok = ok && editImage.loadFromFile(path); });
    r.outFile = outputOf(ctx, name);
    if (!ok || !editImage.saveToFile(r.outFile)) return {};
    r.boundMs = {bench::memcpyMs(std::filesystem::file_size(path)), bench::readFileMs(path)};
    return r;
}

bench::Result writeWorkload(const bench::Context& ctx, const Input& in, const char* name) {
    const std::string path = ensureInput(ctx, in);
    if (path.empty() || !editImage.loadFromFile(path)) return {};
    return bench::timeSaves(ctx, outputOf(ctx, name));
}

// pal16.bmp: 16 by 1 at 4 bits, one pixel of each of the 16 standard colours.
std::string ensurePal16(const bench::Context& ctx) {
    const std::string path = (ctx.dataDir / "pal16.bmp").string();
    if (std::filesystem::exists(path)) return path;
    const gdi::BitmapPtr b = gdi::Bitmap::create(16, 1, 4, defaultColorTable(4));
    if (!b) return {};
    for (int x = 0; x < 16; ++x) b->setValue(x, 0, std::uint32_t(x));
    return writeBmp(path, *b) ? path : std::string();
}

// recreate's own work when it keeps the pixels of an 8-bit image at 4 bits,
// with pal16's table as the new one: every pixel to its nearest colour.
bench::Result nearest16(const bench::Context& ctx) {
    bench::Result r;
    const std::string src = ensureInput(ctx, IMG8), pal = ensurePal16(ctx);
    const gdi::BitmapPtr image = src.empty() ? nullptr : readBmp(src);
    const gdi::BitmapPtr palette = pal.empty() ? nullptr : readBmp(pal);
    if (!image || !palette) return r;
    gdi::BitmapPtr out;
    r.ms = bench::timeRepeated(ctx.reps, [&] { out.reset(); }, [&] {
        out = rebuildImage(*image, image->width(), image->height(), 4, palette->colorTable(), false);
    });
    r.outFile = outputOf(ctx, "w4_nearest16");
    if (!out || !writeBmp(r.outFile, *out)) return {};
    r.boundMs = {bench::memcpyMs(image->imageBytes())};
    return r;
}

}  // namespace

std::string bench::ensureImg8(const bench::Context& ctx) { return ensureInput(ctx, IMG8); }

bench::Result bench::timeSaves(const bench::Context& ctx, const std::string& outFile) {
    bench::Result r;
    r.outFile = outFile;
    bool ok = true;
    r.ms = bench::timeRepeated(ctx.reps, [] {}, [&] { ok = ok && editImage.saveToFile(r.outFile); });
    if (!ok) return {};
    const std::size_t bytes = std::filesystem::file_size(r.outFile);
    r.boundMs = {bench::memcpyMs(bytes), bench::writeFileMs(bytes, ctx.outDir),
                 bench::durableSaveMs(bytes, ctx.outDir)};
    return r;
}

namespace {

REGISTER_WORKLOAD("w1_read8", [](const bench::Context& c) { return readWorkload(c, IMG8, "w1_read8"); });
REGISTER_WORKLOAD("w1_write8", [](const bench::Context& c) { return writeWorkload(c, IMG8, "w1_write8"); });
REGISTER_WORKLOAD("w2_read1", [](const bench::Context& c) { return readWorkload(c, IMG1, "w2_read1"); });
REGISTER_WORKLOAD("w2_write1", [](const bench::Context& c) { return writeWorkload(c, IMG1, "w2_write1"); });
REGISTER_WORKLOAD("w2_read24", [](const bench::Context& c) { return readWorkload(c, IMG24, "w2_read24"); });
REGISTER_WORKLOAD("w2_write24",
                  [](const bench::Context& c) { return writeWorkload(c, IMG24, "w2_write24"); });
REGISTER_WORKLOAD("w4_nearest16", nearest16);

}  // namespace
