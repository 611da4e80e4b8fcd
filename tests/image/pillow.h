#pragma once
// Pillow as the independent reader of the files the program writes, and as
// a writer of files for its readers: runs tests/image/pil_probe.py.

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace pillow {

inline std::string run(const std::string& args) {
    const std::string cmd = "/usr/bin/python3 " + std::string(RALMINA_SOURCE_DIR) + "/tests/image/pil_probe.py " +
                            args + " 2>&1";
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

// describe's lines, each key to its words.
using Description = std::map<std::string, std::vector<std::string>>;

inline Description describe(const std::string& path, int icoEntry = -1) {
    std::istringstream in(run("describe " + path + (icoEntry >= 0 ? " " + std::to_string(icoEntry) : "")));
    Description d;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key, w;
        words >> key;
        auto& list = d[key];
        while (words >> w) list.push_back(w);
    }
    return d;
}

// The words describe would give for a table: "RRGGBB" per entry.
inline std::vector<std::string> paletteWords(const std::vector<gdi::RgbQuad>& table, std::size_t n) {
    std::vector<std::string> out;
    char s[8];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(s, sizeof s, "%02X%02X%02X", table[i].red, table[i].green, table[i].blue);
        out.push_back(s);
    }
    return out;
}

// "RRGGBBAA" per pixel of bmp from the top left; alpha 00 where clear says so.
template <typename Clear>
std::vector<std::string> rgbaWords(const gdi::Bitmap& bmp, Clear clear) {
    std::vector<std::string> out;
    char s[10];
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            const gdi::ColorRef c = bmp.getPixel(x, y);
            std::snprintf(s, sizeof s, "%02X%02X%02X%02X", gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c),
                          clear(x, y) ? 0 : 255);
            out.push_back(s);
        }
    }
    return out;
}

inline std::vector<std::string> rgbaWords(const gdi::Bitmap& bmp) {
    return rgbaWords(bmp, [](int, int) { return false; });
}

inline std::vector<std::string> valueWords(const gdi::Bitmap& bmp) {
    std::vector<std::string> out;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) out.push_back(std::to_string(bmp.getValue(x, y)));
    return out;
}

}  // namespace pillow
