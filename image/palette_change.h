#pragma once
// Changes of the image's colour table, each one undo step. The pixels meet
// the new table in one of three ways:
//
//   Keep     every pixel keeps its index, so it shows the new colour of its
//            entry (an entry edited, a table put in place of another);
//   Swap     entries a and b trade places in the pixels as in the table, so
//            the picture looks as before with other indices;
//   Nearest  every pixel becomes the new table's entry nearest its colour,
//            so the picture looks as close to before as the table allows.
//
// The record holds the table the image had with its mask entry, and for
// Swap and Nearest its pixels too: Undo and Redo give back the very bytes.
// The mask entry goes where its pixels go: along with a Swap, to the
// nearest entry of its colour with Nearest; a change may also set it.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/undo_history.h"
#include "platform/gdi/bitmap.h"

struct PaletteChange {
    enum class Pixels { Keep, Swap, Nearest };
    std::vector<gdi::RgbQuad> table;  // as many entries as the image's table
    Pixels pixels = Pixels::Keep;
    int a = 0, b = 0;                 // Swap: the two entries
    bool setsMask = false;            // the document's mask entry becomes mask
    std::optional<int> mask = std::nullopt;
};

// Whether the image has a colour table to change (depths 1, 4 and 8).
bool hasColorTable(const gdi::Bitmap& image);

// Entry index of the image's table becomes c.
PaletteChange entryEdit(const gdi::Bitmap& image, int index, gdi::ColorRef c);
// Entries a and b trade places; keepIndices leaves the pixels as they are.
PaletteChange entrySwap(const gdi::Bitmap& image, int a, int b, bool keepIndices);
// colors in place of the image's table, cut or padded with black to its
// size (dropped: how many were cut off); remap sends every pixel to its
// nearest colour there, else the indices stay.
PaletteChange tableReplace(const gdi::Bitmap& image, std::span<const gdi::RgbQuad> colors, bool remap,
                           std::size_t& dropped);
// The standard table of the image's depth, every pixel to its nearest colour.
PaletteChange standardPalette(const gdi::Bitmap& image);
// The table as it is, with entry as the mask (none: no mask).
PaletteChange maskChoice(const gdi::Bitmap& image, std::optional<int> entry);

// Makes the change on the document as one undo step: the redo list goes,
// the record is pushed, the document and the edit surface take the change,
// colorTable follows and the document is modified. False, and nothing
// changed, without a document with a table or without the memory.
bool applyPaletteChange(EditorState& s, EditImage& image, const PaletteChange& change);

// Undo and Redo of a palette record: the document takes the record's table
// (and pixels), the edit surface and colorTable follow, and the inverse
// goes to inverse when given.
void applyPaletteRecord(EditorState& s, EditImage& image, UndoRecord& record, UndoHistory* inverse);

// Which entries of the image's table some pixel uses (2^depth flags).
std::vector<bool> usedEntries(const gdi::Bitmap& image);
