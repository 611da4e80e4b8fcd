#pragma once
// What a new preview changes on the screen. The edit surface's bytes under a
// rectangle are noted before the old preview goes and the new one is drawn,
// and compared with them afterwards: the rows that changed come back as a
// few bands, so that a move repaints what it changed rather than both
// previews' whole boxes (a growing filled rectangle changes two thin
// strips).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

namespace canvas {

// Changed rows joined into bands: a row joins the band above while the band
// stays within twice the changed pixels (plus a slack that lets small
// changes be one band).
class BandJoiner {
public:
    void addRow(const gdi::Rect& row);
    // A block that counts as changed whole: a band of its own.
    void addBlock(const gdi::Rect& block);
    std::vector<gdi::Rect> finish();

private:
    gdi::Rect box_;
    std::int64_t changed_ = 0;
    std::vector<gdi::Rect> out_;
};

class SurfaceSnapshot {
public:
    // Notes the bytes of bitmap under rect (cut to the bitmap); the storage
    // is kept from one snapshot to the next. Without the memory for them
    // the whole rectangle counts as changed.
    void take(const gdi::Bitmap& bitmap, const gdi::Rect& rect);
    // The pixels of the noted rectangle whose bytes differ in bitmap now, as
    // bands of rows, each as wide as its rows' changed columns together. A
    // row joins the band above while the band stays within twice the
    // changed pixels (plus a slack that lets small changes be one band).
    // Packed pixels sharing a byte with a changed one count as changed.
    std::vector<gdi::Rect> changedBands(const gdi::Bitmap& bitmap) const;
    // The same rows given to bands, which may go on over further snapshots
    // of the rows below (a preview taken a band of rows at a time).
    void addChangedRows(const gdi::Bitmap& bitmap, BandJoiner& bands) const;

private:
    gdi::Rect rect_;
    int bitsPerPixel_ = 8;
    std::size_t firstByte_ = 0, rowLength_ = 0;
    bool held_ = false;
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t capacity_ = 0;
};

}  // namespace canvas
