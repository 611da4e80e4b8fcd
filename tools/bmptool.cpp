// bmptool: the editor's readers and writers on the command line, for
// looking at files and for build pipelines.
//
//   bmptool info FILE                 size, depth, colour table, pixel digest
//   bmptool copy IN OUT               reads IN and writes it again as OUT
//   bmptool convert IN OUT [--depth 1|4|8] [--table standard|FILE]
//   bmptool split STRIP CELLW CELLH OUTDIR [--png]
//   bmptool assemble CELLW CELLH COLUMNS OUT FILES...
//   bmptool ico OUT FILES...
//
// Every verb reads BMP, PNG and ICO files and writes the format the output
// name's extension asks for, each file through a temporary one renamed into
// place. Exit status: 0 done; 1 bad input, with one line on standard error
// naming the file and the reason; 2 wrong usage. `--help` after a verb
// describes it.
//
// The digest is the SHA-256 of the pixels' 0xRRGGBB values, each stored as a
// 4-byte little-endian word, in rows from the top left.

#include <cstdio>
#include <string>

#include "tools/pipeline_verbs.h"
#include "tools/sha256.h"
#include "tools/tool_io.h"

namespace {

std::string pixelDigest(const gdi::Bitmap& bmp) {
    Sha256 sha;
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            const gdi::ColorRef c = bmp.getPixel(x, y);
            const std::uint32_t rgb = std::uint32_t(gdi::redOf(c)) << 16 |
                                      std::uint32_t(gdi::greenOf(c)) << 8 | std::uint32_t(gdi::blueOf(c));
            const std::uint8_t word[4] = {std::uint8_t(rgb), std::uint8_t(rgb >> 8),
                                          std::uint8_t(rgb >> 16), 0};
            sha.add(word);
        }
    }
    return sha.finishHex();
}

int info(const Words& args) {
    if (args.size() != 1) return EXIT_USAGE;
    const PictureRead read = readPicture(args[0]);
    if (!read.bitmap) return EXIT_BAD_INPUT;
    const gdi::Bitmap& bmp = *read.bitmap;
    std::printf("width: %d\nheight: %d\nbitsPerPixel: %d\ncolors: %zu\n", bmp.width(), bmp.height(),
                bmp.bitsPerPixel(), bmp.colorTable().size());
    const auto& table = bmp.colorTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        std::printf("color[%zu]: 0x%02X%02X%02X\n", i, table[i].red, table[i].green, table[i].blue);
    std::printf("pixels: %s\n", pixelDigest(bmp).c_str());
    return EXIT_DONE;
}

int copy(const Words& args) {
    if (args.size() != 2) return EXIT_USAGE;
    const PictureRead read = readPicture(args[0]);
    if (!read.bitmap) return EXIT_BAD_INPUT;
    return writePicture(args[1], *read.bitmap, read.layout) ? EXIT_DONE : EXIT_BAD_INPUT;
}

struct Verb {
    const char* name;
    const char* usage;
    const char* help;
    int (*run)(const Words&);
};

constexpr Verb VERBS[] = {
    {"info", "bmptool info FILE",
     "Prints the image's width, height, bits per pixel, colour table and the\n"
     "SHA-256 digest of its pixels' colours.\n",
     info},
    {"copy", "bmptool copy IN OUT", "Reads IN and writes it again as OUT, in the format OUT's extension names.\n",
     copy},
    {"convert", "bmptool convert IN OUT [--depth 1|4|8] [--table standard|FILE]",
     "Writes IN as OUT (BMP, PNG or ICO by OUT's extension). --depth changes the\n"
     "depth; --table maps every pixel to the nearest colour of the standard table\n"
     "of that depth, or of FILE's colour table (whose depth is the default then).\n",
     convertVerb},
    {"split", "bmptool split STRIP CELLW CELLH OUTDIR [--png]",
     "Writes each CELLW x CELLH cell of STRIP as OUTDIR/cell-RR-CC.bmp (.png with\n"
     "--png), row and column from 00, at the strip's depth and colour table.\n"
     "Cells at the right and bottom edges are as large as what is left there.\n",
     splitVerb},
    {"assemble", "bmptool assemble CELLW CELLH COLUMNS OUT FILES...",
     "Joins the FILES, in reading order and COLUMNS across, into the strip OUT at\n"
     "the first file's depth and colour table. Every other file is mapped to that\n"
     "table by nearest colour; a line \"NAME: N colours mapped\" names each file\n"
     "that had colours the table lacks. split then assemble gives the strip back.\n",
     assembleVerb},
    {"ico", "bmptool ico OUT FILES...",
     "Writes the FILES as the pictures of one icon file OUT, each at its own depth,\n"
     "a PNG's transparent table entry as the picture's mask.\n",
     icoVerb},
};

void printUsage(FILE* to) {
    std::fprintf(to, "usage:\n");
    for (const Verb& v : VERBS) std::fprintf(to, "  %s\n", v.usage);
}

bool asksForHelp(const Words& args) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "";
    const Words args(argv + std::min(argc, 2), argv + argc);
    if (name == "--help" || name == "-h") {
        printUsage(stdout);
        return EXIT_DONE;
    }
    for (const Verb& v : VERBS) {
        if (name != v.name) continue;
        if (asksForHelp(args)) {
            std::printf("usage: %s\n\n%s", v.usage, v.help);
            return EXIT_DONE;
        }
        const int status = v.run(args);
        if (status == EXIT_USAGE) std::fprintf(stderr, "usage: %s\n", v.usage);
        return status;
    }
    printUsage(stderr);
    return EXIT_USAGE;
}
