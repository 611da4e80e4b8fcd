#pragma once
// Replacing a file so that it is never seen half-written.

#include <cstdint>
#include <span>
#include <string>

// Writes the pieces, in order, to a new file in path's folder, flushes it to
// the disk and renames it over path. On any failure the new file is removed,
// whatever was at path is left as it was, and false is returned. An existing
// file's permission bits carry over to its replacement. A file the caller may
// not write is left alone (false); through a symbolic link, the file it leads
// to is the one replaced.
bool replaceFile(const std::string& path, std::span<const std::span<const std::uint8_t>> pieces);

// The reason given when a file could not be written.
inline constexpr const char* WRITE_FAILED = "the file could not be written";

// The same for one buffer, with the reason on failure for whoever reports it.
bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason);
