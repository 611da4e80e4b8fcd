#pragma once
// Palette files: a list of colours kept apart from any picture. Three kinds
// are read and written:
//
//   GIMP palette (.gpl)  text: "GIMP Palette", optional "Name:" and
//                        "Columns:" lines, "#" comments, then one colour a
//                        line as three numbers 0..255 and an optional name;
//   JASC-PAL (.pal)      text: "JASC-PAL", "0100", the count, then that many
//                        lines of three numbers;
//   colour table (.act)  768 bytes of red, green, blue for 256 entries,
//                        optionally followed by a big-endian count of the
//                        entries used and the index of a transparent one.
//
// Text lines may end in LF or CR LF. A file that is not what it says is
// refused with the kind of fault and the line it was found on; nothing of it
// is kept then.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/types.h"

enum class PaletteFormat { Gimp, Jasc, Act };

// The format a file name stands for, by its extension in any case: .act is
// the colour table, .pal JASC-PAL, anything else a GIMP palette.
PaletteFormat paletteFormatOf(const std::string& path);
// Whether the name ends in one of the three extensions, in any case.
bool isPaletteFileName(const std::string& path);

// Files longer than this are refused before they are parsed.
constexpr std::size_t MAX_PALETTE_FILE_BYTES = std::size_t(16) << 20;

struct PaletteFault {
    enum Kind {
        None,
        CannotOpen,   // the file cannot be opened or read
        TooLarge,     // longer than MAX_PALETTE_FILE_BYTES
        NotText,      // a control character or NUL in a text palette
        BadHeader,    // the first lines are not a known header
        BadEntry,     // a colour line that is not three numbers
        BadValue,     // a number past 0..255
        BadCount,     // JASC-PAL: the count is no number or more lines are missing
        NoEntries,    // not one colour
        BadSize,      // .act: neither 768 nor 772 bytes, or its count past 1..256
    };
    Kind kind = None;
    int line = 0;  // 1-based; 0 where lines mean nothing (.act, the file as a whole)
};

struct PaletteReadResult {
    std::vector<gdi::RgbQuad> colors;  // empty on a fault
    PaletteFault fault;
    bool ok() const { return fault.kind == PaletteFault::None; }
};

// A text palette (GIMP or JASC-PAL, whichever its first line names).
PaletteReadResult parseTextPalette(std::span<const std::uint8_t> bytes);
// A colour table of 768 or 772 bytes.
PaletteReadResult parseActPalette(std::span<const std::uint8_t> bytes);
// The file at path, by its format (.act binary, any other text).
PaletteReadResult readPaletteFile(const std::string& path);

// The bytes of table in format; name goes into a GIMP palette's Name line.
std::vector<std::uint8_t> encodePalette(std::span<const gdi::RgbQuad> table, PaletteFormat format,
                                        const std::string& name);
// Writes table to path in the format its name stands for; the file appears
// complete or not at all.
bool writePaletteFile(const std::string& path, std::span<const gdi::RgbQuad> table);
