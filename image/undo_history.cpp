/*
 * Keeps undo records in a vector used as a stack, newest at the back. The typed push methods fill
 * in a record and hand it to push, which numbers it and turns a failed allocation into false. A
 * group is a marker placed after its members, so once it is popped the members come off next.
 */
#include "image/undo_history.h"

#include <new>
#include <utility>

bool UndoHistory::push(UndoRecord&& record) {
    try {
        // The counter moves on only when the record is in the list, so a failed push uses up no
        // id. Neither popLast nor clear sets it back, so an id is not given twice.
        record.id = lastIdGiven_ + 1;
        records_.push_back(std::move(record));
        lastIdGiven_ = records_.back().id;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool UndoHistory::pushEmpty() { return push(UndoRecord{}); }

bool UndoHistory::pushPixel(int x, int y, std::uint32_t value) {
    UndoRecord r;
    r.kind = UndoPixel;
    r.rect = {x, y, x + 1, y + 1};
    r.value = value;
    return push(std::move(r));
}

bool UndoHistory::pushPixelOf(const gdi::Bitmap& bmp, int x, int y) {
    return pushPixel(x, y, bmp.contains(x, y) ? bmp.getValue(x, y) : 0);
}

bool UndoHistory::pushRegion(const gdi::Rect& rect, PixelBlock pixels) {
    UndoRecord r;
    r.kind = UndoRegion;
    r.rect = rect;
    r.pixels = std::move(pixels);
    return push(std::move(r));
}

bool UndoHistory::pushPalette(std::vector<gdi::RgbQuad> table, std::optional<int> mask, PixelBlock pixels) {
    UndoRecord r;
    r.kind = UndoPalette;
    r.value = mask ? std::uint32_t(*mask) + 1 : 0;
    r.pixels = std::move(pixels);
    try {
        // This allocation happens before push and its own try block, so it needs a catch here.
        r.table = std::make_unique<std::vector<gdi::RgbQuad>>(std::move(table));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return push(std::move(r));
}

bool UndoHistory::pushImage(std::unique_ptr<ImageSnapshot> image, ImageCommand command, const gdi::Rect& openCell) {
    UndoRecord r;
    r.kind = UndoImage;
    r.rect = openCell;
    r.image = std::move(image);
    r.command = std::move(command);
    return push(std::move(r));
}

bool UndoHistory::groupLast(int n) {
    if (n < 1 || records_.size() < std::size_t(n)) return false;
    UndoRecord r;
    r.kind = UndoGroup;
    r.count = n;
    return push(std::move(r));
}

UndoRecord UndoHistory::popLast() {
    if (records_.empty()) return {};
    // The record is moved out first, because pop_back destroys the element.
    UndoRecord r = std::move(records_.back());
    records_.pop_back();
    return r;
}

void UndoHistory::clear() {
    while (!records_.empty()) records_.pop_back();
    records_.shrink_to_fit();
}

bool UndoHistory::newestRun(std::uint64_t first, std::uint64_t last, std::size_t n) const {
    if (n == 0 || records_.size() < n) return false;
    // With ids 4, 5, 8 on the list, newestRun(5, 8, 2) holds: the last id is 8 and the record at
    // index 1 has id 5.
    return records_.back().id == last && records_[records_.size() - n].id == first;
}

bool UndoHistory::groupsFit() const {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].kind != UndoGroup) continue;
        const std::size_t n = std::size_t(records_[i].count);
        // A group at index i has i records below it. The check also keeps the unsigned i - n from
        // wrapping.
        if (n > i) return false;
        for (std::size_t k = i - n; k < i; ++k) {
            if (records_[k].kind == UndoGroup) return false;
        }
    }
    return true;
}

std::size_t UndoHistory::memoryBytes() const {
    // Capacity, not size, so that reserved but empty slots count too.
    std::size_t bytes = records_.capacity() * sizeof(UndoRecord);
    for (const UndoRecord& r : records_) {
        bytes += r.pixels.byteCount();
        if (r.table) bytes += sizeof(*r.table) + r.table->capacity() * sizeof(gdi::RgbQuad);
        if (r.image) bytes += r.image->memoryBytes();
    }
    return bytes;
}

std::size_t UndoHistory::diskBytes() const {
    std::size_t bytes = 0;
    for (const UndoRecord& r : records_) {
        if (r.image) bytes += r.image->diskBytes();
    }
    return bytes;
}
