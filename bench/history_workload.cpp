// w8_depth_round_trip: the depth change from 8 to 4 bits as the image
// parameters make it (one step of the history), then Undo, Redo and Undo,
// as the history applies them. The edit area's rebuild after each is the
// canvas's work and is left out: no windows are made.

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "bench/bench.h"
#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/image_step.h"

namespace {

std::size_t historyBytes() {
    const EditorState& s = editorState;
    return s.undoList.memoryBytes() + s.redoList.memoryBytes() + s.undoList.diskBytes() + s.redoList.diskBytes();
}

void startWith(const gdi::Bitmap& image) {
    editorState.undoList.clear();
    editorState.redoList.clear();
    editImage.replaceBitmap(image.clone());
}

bool roundTrip(const gdi::Bitmap& image) {
    EditorState& s = editorState;
    return recreateImageAsStep(image.width(), image.height(), 4, true, false) &&
           applyImageRecord(s.undoList, &s.redoList) && applyImageRecord(s.redoList, &s.undoList) &&
           applyImageRecord(s.undoList, &s.redoList);
}

// What the history holds once the depth has changed (the 8-bit image kept)
// and after the round trip, for the image and for a white one of its size:
// to standard error.
void reportHeld(const gdi::Bitmap& image, const char* name) {
    EditorState& s = editorState;
    startWith(image);
    if (!recreateImageAsStep(image.width(), image.height(), 4, true, false)) return;
    const std::size_t changed = historyBytes();
    if (!applyImageRecord(s.undoList, &s.redoList) || !applyImageRecord(s.redoList, &s.undoList) ||
        !applyImageRecord(s.undoList, &s.redoList))
        return;
    std::fprintf(stderr, "%s image of %zu bytes: history %zu bytes after the change, %zu after the round trip\n",
                 name, image.imageBytes(), changed, historyBytes());
}

void reportWhite(const gdi::Bitmap& like) {
    const gdi::BitmapPtr white = gdi::Bitmap::create(like.width(), like.height(), 8, like.colorTable());
    if (!white) return;
    std::memset(white->bits(), int(white->encode(gdi::WHITE)), white->imageBytes());
    reportHeld(*white, "white");
}

bench::Result depthRoundTrip(const bench::Context& ctx) {
    bench::Result r;
    const std::string src = bench::ensureImg8(ctx);
    const gdi::BitmapPtr image = src.empty() ? nullptr : readBmp(src);
    if (!image) return r;
    bool done = true;
    r.ms = bench::timeRepeated(ctx.reps, [&] { startWith(*image); }, [&] { done = done && roundTrip(*image); });
    const gdi::Bitmap* back = editImage.bitmap();
    if (!done || !back || back->imageBytes() != image->imageBytes() ||
        std::memcmp(back->bits(), image->bits(), image->imageBytes()) != 0) {
        std::fprintf(stderr, "w8_depth_round_trip: the image did not come back\n");
        return {};
    }
    r.outFile = (ctx.outDir / "project_w8_depth_round_trip.bmp").string();
    if (!writeBmp(r.outFile, *back)) return {};
    r.boundMs = {4 * bench::memcpyMs(image->imageBytes())};
    r.extraLines.push_back("UNDO w8_depth_round_trip " + std::to_string(historyBytes()) + " " +
                           std::to_string(image->imageBytes()));
    reportHeld(*image, "random");
    reportWhite(*image);
    startWith(*image);
    return r;
}

REGISTER_WORKLOAD("w8_depth_round_trip", depthRoundTrip);

}  // namespace
