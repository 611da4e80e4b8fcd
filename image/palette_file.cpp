/*
 * Turns palette files into colour tables and tables back into file bytes. Reading loads the whole
 * file under a size limit, then chooses by extension only between the binary table and text; for
 * text, the first line decides which of the two text parsers runs. The text parsers work on views
 * into the loaded bytes, so those bytes must outlive the parsing. The first fault ends a read and
 * discards the colours gathered so far. Writing picks the encoder by extension alone and hands the
 * finished bytes over in one piece.
 */
#include "image/palette_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>

#include "image/atomic_file.h"

namespace {

constexpr std::size_t ACT_ENTRIES = 256;
constexpr std::size_t ACT_TABLE_BYTES = ACT_ENTRIES * 3;
// The four extra bytes are two 16-bit values, high byte first: the count of entries, then the
// transparent index.
constexpr std::size_t ACT_COUNTED_BYTES = ACT_TABLE_BYTES + 4;

// The colours stay empty, which keeps the promise that a faulty result carries none.
PaletteReadResult fault(PaletteFault::Kind kind, int line) { return {{}, {kind, line}}; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks are spaces and tabs only, and the result still points into the caller's text.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text cut into lines, without their LF or CR LF; a UTF-8 byte-order
// mark before the first line is dropped.
std::vector<std::string_view> splitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    // A final line end adds no empty line, since nothing is left after it: "a\n\nb\n" gives "a",
    // "" and "b". Empty lines inside the text are kept, so that index + 1 stays the line number
    // faults report.
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// The first line holding a character no text palette has (a control
// character other than tab, CR and LF), or 0.
int firstBinaryLine(std::string_view text) {
    int line = 1;
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; the cast lets UTF-8 names and the byte-order mark through.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') ++line;
        else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) return line;
    }
    return 0;
}

// Reads one whole number (an optional minus, then digits) from the front of
// s; none when s does not start with one. Values far past 255 saturate.
std::optional<long> takeNumber(std::string_view& s) {
    // Leading blanks go first, so repeated calls walk along a line: "10 20 30" leaves " 20 30"
    // after the first.
    s = trimmed(s);
    std::size_t i = s.starts_with('-') ? 1 : 0;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    long v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        // The cap is applied at each digit, so v never exceeds 1000009 before it and cannot
        // overflow, while a capped number still lies past 255 and is refused as a colour value.
        v = std::min(v * 10 + (s[i] - '0'), 100000L);
    }
    if (i < s.size() && !isBlank(s[i])) return std::nullopt;  // "12abc"
    const bool negative = s.starts_with('-');
    s.remove_prefix(i);
    return negative ? -v : v;
}

// Three numbers 0..255 at the start of line; what follows them (a GIMP
// colour's name) is allowed only when rest is.
PaletteFault parseColor(std::string_view line, int number, bool rest, gdi::RgbQuad& out) {
    // All three numbers are read before any range is checked, so "300 x 1" is a BadEntry, not a
    // BadValue.
    long v[3];
    for (long& value : v) {
        const std::optional<long> n = takeNumber(line);
        if (!n) return {PaletteFault::BadEntry, number};
        value = *n;
    }
    for (const long value : v) {
        if (value < 0 || value > 255) return {PaletteFault::BadValue, number};
    }
    if (!rest && !trimmed(line).empty()) return {PaletteFault::BadEntry, number};
    // RgbQuad starts with blue, the text with red: "255 128 0" becomes {0, 128, 255, 0}.
    out = {std::uint8_t(v[2]), std::uint8_t(v[1]), std::uint8_t(v[0]), 0};
    return {};
}

// Expects a trimmed line. The parser asks this of every line after the header, so notes and empty
// lines may also stand between colours.
bool isGimpNote(std::string_view line) {
    return line.empty() || line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:");
}

PaletteReadResult parseGimp(const std::vector<std::string_view>& lines) {
    PaletteReadResult r;
    // Starts past the header line; i + 1 turns the index into the 1-based line number.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = trimmed(lines[i]);
        if (isGimpNote(line)) continue;
        gdi::RgbQuad c;
        if (const PaletteFault f = parseColor(line, int(i + 1), true, c); f.kind != PaletteFault::None) {
            return {{}, f};
        }
        r.colors.push_back(c);
    }
    if (r.colors.empty()) return fault(PaletteFault::NoEntries, int(lines.size()));
    return r;
}

PaletteReadResult parseJasc(const std::vector<std::string_view>& lines) {
    // The size test comes first because lines[1] exists only with two lines or more.
    if (lines.size() < 2 || trimmed(lines[1]) != "0100") return fault(PaletteFault::BadHeader, 2);
    std::string_view countLine = lines.size() > 2 ? lines[2] : std::string_view();
    const std::optional<long> count = takeNumber(countLine);
    // takeNumber has removed the number from countLine, so anything but blanks left there, as in
    // "16 x", spoils the count.
    if (!count || *count < 0 || !trimmed(countLine).empty()) return fault(PaletteFault::BadCount, 3);
    if (*count == 0) return fault(PaletteFault::NoEntries, 3);
    PaletteReadResult r;
    // Stops at the count, so lines after the last counted colour are not looked at. An empty line
    // before that is a BadEntry, unlike in a GIMP palette.
    for (std::size_t i = 3; i < lines.size() && r.colors.size() < std::size_t(*count); ++i) {
        gdi::RgbQuad c;
        if (const PaletteFault f = parseColor(lines[i], int(i + 1), false, c); f.kind != PaletteFault::None) {
            return {{}, f};
        }
        r.colors.push_back(c);
    }
    // The file ended before the count was reached: the line after its last.
    if (r.colors.size() < std::size_t(*count)) return fault(PaletteFault::BadCount, int(lines.size()) + 1);
    return r;
}

std::string lowerExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "a.b/c" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes, so "warm.v2.gpl" gives "warm.v2"; a name whose only dot comes
    // first, such as ".gpl", is kept whole rather than left empty.
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

void appendLine(std::vector<std::uint8_t>& out, const std::string& line, const char* end) {
    out.insert(out.end(), line.begin(), line.end());
    out.insert(out.end(), end, end + std::char_traits<char>::length(end));
}

// GIMP's own layout: the numbers right-aligned in three columns, a tab,
// then the colour's name.
// A control character in the name (a file name may hold a line feed) would
// end its line: it becomes a space.
std::vector<std::uint8_t> encodeGimp(std::span<const gdi::RgbQuad> table, std::string name) {
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    std::vector<std::uint8_t> out;
    appendLine(out, "GIMP Palette", "\n");
    appendLine(out, "Name: " + name, "\n");
    appendLine(out, "Columns: 16", "\n");
    appendLine(out, "#", "\n");
    // The longest line takes 11 characters for the numbers, a tab, "Index " and at most 20 digits,
    // well within the buffer.
    char buf[64];
    for (std::size_t i = 0; i < table.size(); ++i) {
        const gdi::RgbQuad& q = table[i];
        std::snprintf(buf, sizeof buf, "%3d %3d %3d\tIndex %zu", q.red, q.green, q.blue, i);
        appendLine(out, buf, "\n");
    }
    return out;
}

std::vector<std::uint8_t> encodeJasc(std::span<const gdi::RgbQuad> table) {
    std::vector<std::uint8_t> out;
    appendLine(out, "JASC-PAL", "\r\n");
    appendLine(out, "0100", "\r\n");
    appendLine(out, std::to_string(table.size()), "\r\n");
    for (const gdi::RgbQuad& q : table) {
        appendLine(out, std::to_string(q.red) + " " + std::to_string(q.green) + " " + std::to_string(q.blue), "\r\n");
    }
    return out;
}

// 256 entries, those past the table black; a table of fewer entries adds
// its count and "no transparent entry" (0xFFFF), so that exactly it comes back.
std::vector<std::uint8_t> encodeAct(std::span<const gdi::RgbQuad> table) {
    std::vector<std::uint8_t> out(ACT_TABLE_BYTES, 0);
    const std::size_t n = std::min(table.size(), ACT_ENTRIES);
    for (std::size_t i = 0; i < n; ++i) {
        out[3 * i] = table[i].red;
        out[3 * i + 1] = table[i].green;
        out[3 * i + 2] = table[i].blue;
    }
    // With 16 entries the bytes added are 0x00 0x10 0xFF 0xFF, making 772 in all. A full table
    // stays at 768, which the reader takes as 256 entries.
    if (n < ACT_ENTRIES) out.insert(out.end(), {std::uint8_t(n >> 8), std::uint8_t(n), 0xFF, 0xFF});
    return out;
}

// The whole file, when it can be read and is not past the limit.
std::optional<std::vector<std::uint8_t>> readAll(const std::string& path, PaletteFault& f) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        f = {PaletteFault::CannotOpen, 0};
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    char buf[65536];
    // The last, shorter block makes read fail but leaves its length in gcount, so it is still
    // appended; the next read gets nothing and ends the loop.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buf, buf + in.gcount());
        // Tested after each block, so an oversized file is given up at most one block past the
        // limit instead of being loaded whole.
        if (bytes.size() > MAX_PALETTE_FILE_BYTES) {
            f = {PaletteFault::TooLarge, 0};
            return std::nullopt;
        }
    }
    // Reaching the end of the file also stops the loop but does not set bad, which tells a read
    // error from a normal end.
    if (in.bad()) {
        f = {PaletteFault::CannotOpen, 0};
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

PaletteFormat paletteFormatOf(const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == ".act") return PaletteFormat::Act;
    if (ext == ".pal") return PaletteFormat::Jasc;
    return PaletteFormat::Gimp;
}

bool isPaletteFileName(const std::string& path) {
    const std::string ext = lowerExtension(path);
    return ext == ".gpl" || ext == ".pal" || ext == ".act";
}

PaletteReadResult parseTextPalette(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MAX_PALETTE_FILE_BYTES) return fault(PaletteFault::TooLarge, 0);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Runs before the header is looked at, so binary data is reported as NotText rather than as an
    // unknown header.
    if (const int line = firstBinaryLine(text)) return fault(PaletteFault::NotText, line);
    const std::vector<std::string_view> lines = splitLines(text);
    const std::string_view header = lines.empty() ? std::string_view() : trimmed(lines[0]);
    if (header == "GIMP Palette") return parseGimp(lines);
    if (header == "JASC-PAL") return parseJasc(lines);
    return fault(PaletteFault::BadHeader, 1);
}

PaletteReadResult parseActPalette(std::span<const std::uint8_t> bytes) {
    // Only these two sizes pass, so every index used below lies within bytes.
    if (bytes.size() != ACT_TABLE_BYTES && bytes.size() != ACT_COUNTED_BYTES) {
        return fault(PaletteFault::BadSize, 0);
    }
    std::size_t n = ACT_ENTRIES;
    if (bytes.size() == ACT_COUNTED_BYTES) {
        // High byte first: 0x01 0x00 is 256. The transparent index in the last two bytes is not
        // read.
        n = std::size_t(bytes[ACT_TABLE_BYTES]) << 8 | bytes[ACT_TABLE_BYTES + 1];
        if (n < 1 || n > ACT_ENTRIES) return fault(PaletteFault::BadSize, 0);
    }
    PaletteReadResult r;
    r.colors.reserve(n);
    for (std::size_t i = 0; i < n; ++i) r.colors.push_back({bytes[3 * i + 2], bytes[3 * i + 1], bytes[3 * i], 0});
    return r;
}

PaletteReadResult readPaletteFile(const std::string& path) {
    PaletteFault f;
    const std::optional<std::vector<std::uint8_t>> bytes = readAll(path, f);
    if (!bytes) return {{}, f};
    // A .pal file holding GIMP text is still read, since the text parser goes by the header, not
    // the name.
    return paletteFormatOf(path) == PaletteFormat::Act ? parseActPalette(*bytes) : parseTextPalette(*bytes);
}

std::vector<std::uint8_t> encodePalette(std::span<const gdi::RgbQuad> table, PaletteFormat format,
                                        const std::string& name) {
    switch (format) {
    case PaletteFormat::Jasc: return encodeJasc(table);
    case PaletteFormat::Act: return encodeAct(table);
    case PaletteFormat::Gimp: break;
    }
    return encodeGimp(table, name);
}

bool writePaletteFile(const std::string& path, std::span<const gdi::RgbQuad> table) {
    const std::vector<std::uint8_t> bytes = encodePalette(table, paletteFormatOf(path), baseName(path));
    // The span only refers to bytes, which must therefore live until replaceFile returns.
    const std::span<const std::uint8_t> pieces[] = {bytes};
    return replaceFile(path, pieces);
}
