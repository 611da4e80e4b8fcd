/*
 * Keeps a list of absolute paths in memory, newest first, and mirrors it to a text file. Loading
 * replaces the list with the entries that pass the file's checks; adding and removing change the
 * list first and then rewrite the whole file, so load has to run before the first add or the
 * stored entries are lost. One path rule guards both reading and adding. A separate function
 * shortens a path for display in the menu.
 */
#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "image/atomic_file.h"

namespace {

constexpr const char* STORE_HEADER = "# ralmina recent files, newest first";
// A store larger than this is not ours: it is read no further.
constexpr std::size_t MAX_STORE_BYTES = 64 * 1024;

bool storable(const std::string& path) {
    // The store holds one path a line, so a line break inside a path would split it in two when
    // read back. The explicit length 3 keeps the NUL in the set, which would otherwise end the
    // literal.
    return !path.empty() && path.front() == '/' && path.find_first_of(std::string("\n\r\0", 3)) == std::string::npos;
}

std::vector<std::string> readStore(const std::string& storePath) {
    std::ifstream in(storePath, std::ios::binary);
    std::string header;
    if (!in || !std::getline(in, header) || header != STORE_HEADER) return {};
    std::vector<std::string> files;
    std::size_t read = header.size();
    for (std::string line; files.size() < RecentFiles::MAX_FILES && std::getline(in, line);) {
        read += line.size() + 1;
        if (read > MAX_STORE_BYTES) break;
        if (storable(line) && std::find(files.begin(), files.end(), line) == files.end()) files.push_back(line);
    }
    return files;
}

}  // namespace

void RecentFiles::load() {
    if (!storePath_.empty()) files_ = readStore(storePath_);
}

void RecentFiles::add(const std::string& path) {
    if (!storable(path)) return;
    // Erasing first moves a path that is already listed to the front instead of listing it twice.
    std::erase(files_, path);
    files_.insert(files_.begin(), path);
    if (files_.size() > MAX_FILES) files_.resize(MAX_FILES);
    store();
}

void RecentFiles::remove(const std::string& path) {
    if (std::erase(files_, path) != 0) store();
}

std::string RecentFiles::lastFolder() const {
    return files_.empty() ? std::string() : std::filesystem::path(files_.front()).parent_path().string();
}

void RecentFiles::store() const {
    if (storePath_.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(storePath_).parent_path(), error);
    std::string text = std::string(STORE_HEADER) + "\n";
    for (const std::string& f : files_) text += f + "\n";
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::span<const std::uint8_t> pieces[] = {bytes};
    replaceFile(storePath_, pieces);
}

std::string recentCaption(int number, const std::string& path, const std::string& home) {
    const std::filesystem::path shown(path), homePath(home);
    const auto [homeEnd, pathAt] = std::mismatch(homePath.begin(), homePath.end(), shown.begin(), shown.end());
    // The match is by whole components, so /home/ann2 is not under /home/ann. An empty home or "/"
    // has no relative part and is ruled out, as it would match every absolute path.
    const bool underHome = homePath.has_relative_path() && homeEnd == homePath.end();
    std::vector<std::string> parts;
    for (auto it = underHome ? pathAt : shown.begin(); it != shown.end(); ++it) {
        // The root is left out because a slash is put before each part below.
        if (*it != shown.root_path()) parts.push_back(it->string());
    }
    constexpr std::size_t KEPT = 3;  // two folders and the name
    std::string text = underHome ? "~" : "";
    if (parts.size() > KEPT) {
        // With home /home/ann, the path /home/ann/x/a/b/pic.bmp has four parts and becomes
        // ~/…/a/b/pic.bmp.
        text += "/…";
        parts.erase(parts.begin(), parts.end() - KEPT);
    }
    for (const std::string& part : parts) text += "/" + part;
    std::string caption = "&" + std::to_string(number) + " ";
    for (char c : text) caption += c == '&' ? std::string("&&") : std::string(1, c);
    return caption;
}
