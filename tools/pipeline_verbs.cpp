/*
 * Turns the words of a command line into converted, cut, joined or icon-packed image files. Each
 * verb checks its words first, then reads its inputs through readPicture, builds the result in
 * memory and only then writes, so an unreadable input leaves no output behind. readPicture and
 * writePicture say their own failures; a verb calls sayWhy just for the steps it runs itself,
 * which keeps each failure to one reason. The palette layout read with a file is handed on to the
 * writer along with the pixels.
 */
#include "tools/pipeline_verbs.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "image/cell_grid.h"
#include "image/edit_image.h"
#include "image/ico_file.h"
#include "image/atomic_file.h"
#include "tools/tool_io.h"

namespace {

// A whole number in 1..limit, or none.
std::optional<int> count(const std::string& word, int limit) {
    // Nine digits at most keep std::stoi within int (999999999 fits), and the digit check keeps
    // out signs and spaces, so stoi can't throw here.
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int v = std::stoi(word);
    if (v < 1 || v > limit) return std::nullopt;
    return v;
}

// The options of convert, and the words that are not options.
struct ConvertOptions {
    int depth = 0;      // 0: not given
    std::string table;  // "standard", a file, or empty
    Words files;
};

bool parseConvert(const Words& args, ConvertOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option as the last word has no value; refusing it here makes the ++i below safe.
        if ((a == "--depth" || a == "--table") && i + 1 == args.size()) return false;
        if (a == "--depth") {
            const std::string& d = args[++i];
            if (d != "1" && d != "4" && d != "8") return false;
            o.depth = std::stoi(d);
        } else if (a == "--table") {
            // The value is taken as it stands, even with leading dashes; a repeated option
            // overrides the earlier one.
            o.table = args[++i];
        } else if (a.rfind("--", 0) == 0) {
            return false;
        } else {
            o.files.push_back(a);
        }
    }
    return o.files.size() == 2;
}

// The table the converted image gets, padded with black or cut to depth.
std::vector<gdi::RgbQuad> targetTable(const ConvertOptions& o, int depth, const gdi::Bitmap& in,
                                      const PictureRead* tableFile) {
    std::vector<gdi::RgbQuad> table;
    if (o.table == "standard") table = defaultColorTable(depth);
    else if (tableFile) table = tableFile->bitmap->colorTable();
    else table = recreatedTable(depth, &in);
    // A 16-colour table at depth 8 gains 240 black entries; at depth 1 only its first 2 stay.
    table.resize(std::size_t(1) << depth);
    return table;
}

}  // namespace

int convertVerb(const Words& args) {
    ConvertOptions o;
    if (!parseConvert(args, o)) return EXIT_USAGE;
    PictureRead in = readPicture(o.files[0]);
    if (!in.bitmap) return EXIT_BAD_INPUT;
    PictureRead tableFile;
    if (!o.table.empty() && o.table != "standard") {
        tableFile = readPicture(o.table);
        if (!tableFile.bitmap) return EXIT_BAD_INPUT;
        if (tableFile.bitmap->bitsPerPixel() > 8) {
            sayWhy(o.table, "has no colour table");
            return EXIT_BAD_INPUT;
        }
    }
    // With neither option the pixels, depth and layout pass through untouched, so inputs deeper
    // than 8 bits are accepted here but not below.
    if (!o.depth && o.table.empty()) return writePicture(o.files[1], *in.bitmap, in.layout) ? EXIT_DONE : EXIT_BAD_INPUT;
    // --depth wins, then the table file's depth, then the input's: a 24-bit input with a 4-bit
    // table file becomes 4-bit.
    const int depth = o.depth ? o.depth : tableFile.bitmap ? tableFile.bitmap->bitsPerPixel() : in.bitmap->bitsPerPixel();
    if (depth > 8) {
        sayWhy(o.files[0], "a table needs a depth of 1, 4 or 8: give --depth");
        return EXIT_USAGE;
    }
    gdi::Bitmap& src = *in.bitmap;
    const std::vector<gdi::RgbQuad> table = targetTable(o, depth, src, tableFile.bitmap ? &tableFile : nullptr);
    const gdi::BitmapPtr out = rebuildImage(src, src.width(), src.height(), depth, table, false);
    if (!out) {
        sayWhy(o.files[0], "out of memory");
        return EXIT_BAD_INPUT;
    }
    PaletteLayout layout;
    // The table file's layout describes its table at its own depth; after cutting or padding to
    // another depth the default layout is used.
    if (tableFile.bitmap && depth == tableFile.bitmap->bitsPerPixel()) layout = tableFile.layout;
    return writePicture(o.files[1], *out, layout) ? EXIT_DONE : EXIT_BAD_INPUT;
}

// cell-RR-CC: row and column counted from 0.
int splitVerb(const Words& args) {
    Words words;
    bool png = false;
    for (const std::string& a : args) {
        if (a == "--png") png = true;
        else words.push_back(a);
    }
    if (words.size() != 4) return EXIT_USAGE;
    const auto cw = count(words[1], MAX_IMAGE_SIDE), ch = count(words[2], MAX_IMAGE_SIDE);
    if (!cw || !ch) return EXIT_USAGE;
    const PictureRead strip = readPicture(words[0]);
    if (!strip.bitmap) return EXIT_BAD_INPUT;
    int columns = 0;
    const std::vector<gdi::BitmapPtr> cells = splitCells(*strip.bitmap, *cw, *ch, columns);
    if (cells.empty()) {
        sayWhy(words[0], "out of memory");
        return EXIT_BAD_INPUT;
    }
    std::error_code ec;
    // With ec this doesn't throw; a folder that couldn't be made shows up as a failed write of the
    // first cell.
    std::filesystem::create_directories(words[3], ec);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        char name[64];
        // Cells come row by row: with 4 columns, i = 5 gives cell-01-01. Two digits are a minimum,
        // so row 100 takes three.
        std::snprintf(name, sizeof name, "/cell-%02d-%02d.%s", int(i) / columns, int(i) % columns, png ? "png" : "bmp");
        if (!writePicture(words[3] + name, *cells[i], strip.layout)) return EXIT_BAD_INPUT;
    }
    return EXIT_DONE;
}

int assembleVerb(const Words& args) {
    // Three numbers, OUT and at least one file, which also makes inputs[0] valid below.
    if (args.size() < 5) return EXIT_USAGE;
    const auto cw = count(args[0], MAX_IMAGE_SIDE), ch = count(args[1], MAX_IMAGE_SIDE),
               columns = count(args[2], MAX_IMAGE_SIDE);
    if (!cw || !ch || !columns) return EXIT_USAGE;
    std::vector<PictureRead> inputs;
    std::vector<const gdi::Bitmap*> cells;
    for (std::size_t i = 4; i < args.size(); ++i) {
        inputs.push_back(readPicture(args[i]));
        if (!inputs.back().bitmap) return EXIT_BAD_INPUT;
        // The pointer is to the bitmap itself, not to the PictureRead, so it stays good when
        // inputs grows and moves its elements.
        cells.push_back(inputs.back().bitmap.get());
    }
    const JoinedStrip joined = joinCells(cells, *cw, *ch, *columns);
    if (!joined.strip) {
        sayWhy(args[3], joined.reason);
        return EXIT_BAD_INPUT;
    }
    // Entry i of coloursMapped belongs to cells[i], whose name is args[i + 4] as the files start
    // at the fifth word.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (joined.coloursMapped[i] > 0)
            std::printf("%s: %d colours mapped\n", std::filesystem::path(args[i + 4]).filename().c_str(),
                        joined.coloursMapped[i]);
    }
    return writePicture(args[3], *joined.strip, inputs[0].layout) ? EXIT_DONE : EXIT_BAD_INPUT;
}

int icoVerb(const Words& args) {
    if (args.size() < 2) return EXIT_USAGE;
    std::vector<PictureRead> inputs;
    std::vector<IconImage> icons;
    for (std::size_t i = 1; i < args.size(); ++i) {
        inputs.push_back(readPicture(args[i]));
        if (!inputs.back().bitmap) return EXIT_BAD_INPUT;
    }
    // The icons only borrow the bitmaps, so inputs must live until encodeIco has returned.
    for (const PictureRead& p : inputs) icons.push_back({p.bitmap.get(), p.layout.maskIndex});
    std::string reason;
    const std::vector<std::uint8_t> bytes = encodeIco(icons, reason);
    // Empty bytes mean encoding failed, and replaceFile is then not called; either way reason
    // holds the failed step's words. OUT's extension plays no part.
    if (bytes.empty() || !replaceFile(args[0], bytes, reason)) {
        sayWhy(args[0], reason);
        return EXIT_BAD_INPUT;
    }
    return EXIT_DONE;
}
