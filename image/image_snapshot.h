#pragma once
// A whole image kept for Undo: its size, depth, colour table and channel
// masks, and its stored rows compressed. Pictures are mostly flat colour and
// compress far below their size; a random one costs about its size.
//
// The compressed rows stay in memory while every snapshot held together
// stays under a limit; past it a snapshot writes its rows to a temporary
// file of its own (removed when the snapshot goes), so that a long history
// of large images does not grow the program without end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/gdi/bitmap.h"

class ImageSnapshot {
public:
    ImageSnapshot(const ImageSnapshot&) = delete;
    ImageSnapshot& operator=(const ImageSnapshot&) = delete;
    ~ImageSnapshot();

    // Null when the memory for the compressed rows cannot be had.
    static std::unique_ptr<ImageSnapshot> take(const gdi::Bitmap& image);

    // A new bitmap equal to the one taken, byte for byte; null when its
    // memory cannot be had or the spilled rows cannot be read back.
    gdi::BitmapPtr restore() const;

    std::size_t memoryBytes() const;
    std::size_t diskBytes() const { return spill_ ? storedBytes_ : 0; }

    // The compressed bytes that snapshots may hold in memory together
    // before further ones go to temporary files (256 MiB to start with).
    static void setMemoryLimit(std::size_t bytes);
    static std::size_t memoryInUse();

    // Makes the bitmap restore fills; tests give one that fails to stand
    // for a machine out of memory. An empty function restores the default.
    using BitmapMaker = std::function<gdi::BitmapPtr(int width, int height, int depth,
                                                     std::span<const gdi::RgbQuad> table)>;
    static void setBitmapMaker(BitmapMaker maker);

private:
    ImageSnapshot() = default;
    bool spillToFile();
    bool readStored(std::vector<std::uint8_t>& into) const;
    bool compress(const gdi::Bitmap& image);

    int width_ = 0, height_ = 0, depth_ = 0;
    std::vector<gdi::RgbQuad> table_;
    std::array<std::uint32_t, 3> masks_{};
    std::size_t rawBytes_ = 0;     // the stored rows uncompressed
    std::size_t storedBytes_ = 0;  // compressed
    // From malloc, grown to the compressor's bound unset and cut down to
    // what it wrote, so that neither costs a pass over the bytes.
    struct FreeBytes {
        void operator()(std::uint8_t* p) const;
    };
    std::unique_ptr<std::uint8_t[], FreeBytes> stored_;
    std::FILE* spill_ = nullptr;
};
