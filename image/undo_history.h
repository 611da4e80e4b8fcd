#pragma once
// One stack of undo records: the undo list and the redo list are each an
// UndoHistory. Records are appended at the end and taken from the end; there
// is no depth limit. A region record owns its bitmap until the record is
// taken off the list (the taker then owns it) or the list is cleared.

#include <cstddef>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

enum UndoKind : int { UndoEmpty = 0, UndoPixel = 1, UndoRegion = 3, UndoGroup = 4 };

struct UndoRecord {
    UndoKind kind = UndoEmpty;
    int count = 0;            // UndoGroup: records below it that form one step
    gdi::Rect rect;           // document coordinates; UndoPixel uses left, top
    gdi::ColorRef color = 0;  // UndoPixel: the pixel's old colour
    gdi::BitmapPtr bitmap;    // UndoRegion: the old pixels of rect (may be null)
};

class UndoHistory {
public:
    // Each push returns false, and leaves the list as it was, when the memory
    // for the record cannot be had.
    bool pushEmpty();
    bool pushPixel(int x, int y, gdi::ColorRef color);
    // Takes the bitmap even when the push fails (it is released then).
    bool pushRegion(const gdi::Rect& rect, gdi::BitmapPtr bitmap);
    // Appends UndoGroup(n) when the list holds at least n records; a group of
    // fewer than one record means nothing and is not made.
    bool groupLast(int n);
    // Removes the newest record and hands it over; an UndoEmpty record when
    // the list is empty.
    UndoRecord popLast();
    // Removes every record, releasing the region bitmaps.
    void clear();

    std::size_t count() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    // The newest record; the list must not be empty.
    const UndoRecord& last() const { return records_.back(); }

private:
    bool push(UndoRecord&& record);

    std::vector<UndoRecord> records_;
};
