#pragma once
// One stack of undo records: the undo list and the redo list are each an
// UndoHistory. Records are appended at the end and taken from the end; there
// is no depth limit. A region record owns its pixels until the record is
// taken off the list (the taker then owns them) or the list is cleared; it
// keeps only their stored values (PixelBlock), not a bitmap with a colour
// table, so that a record per brush dab costs what the dab covers. A pixel
// record too keeps the stored value, not its colour: a colour table may hold
// a colour twice, and Undo must put back the very index that was there.
// A palette record keeps a colour table the image had with its mask entry,
// and the whole image's pixels when the change that followed rewrote them
// too (a swap of entries, a remap to another table).
// An image record is a step of a command that replaced the whole image: on
// the undo list it keeps the image as it was (compressed, see ImageSnapshot)
// and the command; on the redo list the command alone, which Redo runs again
// on the very image it first ran on. Each keeps the library cell open (and
// its size) to go back to.
//
// Every record pushed gets an id that no record of its list had before, so
// that a stroke or a selection can tell its own records from those of
// another step after an Undo took some and other steps pushed new ones.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "image/image_snapshot.h"
#include "image/pixel_block.h"
#include "platform/gdi/types.h"

class EditImage;

// A command that replaces the whole image, made from the image as it is.
using ImageCommand = std::shared_ptr<const std::function<bool(EditImage&)>>;

enum UndoKind : int { UndoEmpty = 0, UndoPixel = 1, UndoRegion = 3, UndoGroup = 4, UndoPalette = 5, UndoImage = 6 };

struct UndoRecord {
    UndoKind kind = UndoEmpty;
    int count = 0;            // UndoGroup: records below it that form one step
    gdi::Rect rect;           // document coordinates; UndoPixel uses left, top;
                              // UndoImage: the open cell (edit origin, cell size)
    std::uint32_t value = 0;  // UndoPixel: the pixel's old stored value;
                              // UndoPalette: the mask entry + 1, 0 for none
    PixelBlock pixels;        // UndoRegion: the old pixels of rect (may be empty);
                              // UndoPalette: the whole image's, or empty
    std::uint64_t id = 0;     // given by the list at the push
    // UndoPalette: the colour table to put back. Held apart so that the
    // many pixel records do not grow by a table's size.
    std::unique_ptr<std::vector<gdi::RgbQuad>> table;
    std::unique_ptr<ImageSnapshot> image;  // UndoImage on the undo list: the image to put back
    ImageCommand command;  // UndoImage: the command, run again by Redo
};

class UndoHistory {
public:
    // Each push returns false, and leaves the list as it was, when the memory
    // for the record cannot be had.
    bool pushEmpty();
    bool pushPixel(int x, int y, std::uint32_t value);
    // The pixel (x, y) of bmp as it is now; 0 past bmp's edge, where an open
    // pictogram can reach.
    bool pushPixelOf(const gdi::Bitmap& bmp, int x, int y);
    // Takes the pixels even when the push fails (they are released then).
    bool pushRegion(const gdi::Rect& rect, PixelBlock pixels);
    // The image's colour table and mask entry, and its pixels when given
    // (may be empty).
    bool pushPalette(std::vector<gdi::RgbQuad> table, std::optional<int> mask, PixelBlock pixels);
    // Takes the image even when the push fails (it is released then); a
    // redo record has none.
    bool pushImage(std::unique_ptr<ImageSnapshot> image, ImageCommand command, const gdi::Rect& openCell);
    // Appends UndoGroup(n) when the list holds at least n records; a group of
    // fewer than one record means nothing and is not made.
    bool groupLast(int n);
    // Removes the newest record and hands it over; an UndoEmpty record when
    // the list is empty.
    UndoRecord popLast();
    // Removes every record, releasing the regions' pixels.
    void clear();

    std::size_t count() const { return records_.size(); }
    // The memory the list holds: its record storage, the regions' pixels and
    // the images kept in memory; and the bytes of images spilled to files.
    std::size_t memoryBytes() const;
    std::size_t diskBytes() const;
    bool empty() const { return records_.empty(); }
    // Whether every group covers records that are there, none of them a
    // group: a group is undone as that many single steps.
    bool groupsFit() const;
    // The newest record; the list must not be empty.
    const UndoRecord& last() const { return records_.back(); }
    // The id of the newest record; 0 when the list is empty.
    std::uint64_t lastId() const { return records_.empty() ? 0 : records_.back().id; }
    // Whether the n newest records run from the record with id first up to
    // the one with id last. Ids grow along the list, so a caller that pushed
    // n records, first to last, finds exactly them there when this holds.
    bool newestRun(std::uint64_t first, std::uint64_t last, std::size_t n) const;

private:
    bool push(UndoRecord&& record);

    std::vector<UndoRecord> records_;
    std::uint64_t lastIdGiven_ = 0;
};
