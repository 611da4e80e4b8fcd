/*
 * Chooses between the PNG, ICO and BMP code for reading and writing an image. On reading, the
 * first bytes of the file decide, not its name, and the DocumentFile is filled with the format,
 * layout and icon entry found. On writing, that DocumentFile picks the writer and path only says
 * where the result goes. Failures come back as a reason string, passed on from the format's own
 * code or set here for BMP.
 */
#include "image/image_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "image/atomic_file.h"
#include "image/bmp_file.h"
#include "image/file_bytes.h"
#include "image/image_limits.h"
#include "image/png_file.h"

namespace {

// An icon file is small: its pictures are at most 256 pixels a side.
constexpr std::uint64_t MAX_ICO_BYTES = std::uint64_t(256) << 20;

std::vector<std::uint8_t> firstBytes(const std::string& path, std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    // O_NONBLOCK keeps the open from waiting when path names a pipe without a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    const ssize_t got = ::read(fd, bytes.data(), n);
    ::close(fd);
    // A short file gives fewer than n bytes and a failed read none, so the signature checks see
    // only bytes that were really read.
    bytes.resize(got > 0 ? std::size_t(got) : 0);
    return bytes;
}

PictureRead readIco(const std::string& path, int entry) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!readFileBytes(path, MAX_ICO_BYTES, bytes, reason)) return PictureRead::refused(reason);
    return decodeIcoEntry(bytes, entry);
}

// The icon file to write: the existing one with the entry replaced when the
// image came from it, else a new one of this image alone.
std::vector<std::uint8_t> icoBytes(const std::string& path, const gdi::Bitmap& image, const DocumentFile& file,
                                   std::string& reason) {
    const IconImage icon{&image, file.layout.maskIndex};
    if (file.icoEntry) {
        std::vector<std::uint8_t> old;
        // When the old file cannot be read or is not an icon, control falls through to a new icon
        // holding this image alone.
        if (readFileBytes(path, MAX_ICO_BYTES, old, reason) && hasIcoSignature(old))
            return replaceIcoEntry(old, *file.icoEntry, icon, reason);
    }
    return encodeIco(std::span(&icon, 1), reason);
}

}  // namespace

ImageFormat formatForName(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of a non-ASCII name can have.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".png") return ImageFormat::Png;
    if (ext == ".ico") return ImageFormat::Ico;
    return ImageFormat::Bmp;
}

ImageFormat formatOfFile(const std::string& path) {
    // A file that cannot be opened gives no bytes and so counts as BMP.
    const std::vector<std::uint8_t> head = firstBytes(path, 8);
    if (hasPngSignature(head)) return ImageFormat::Png;
    if (hasIcoSignature(head)) return ImageFormat::Ico;
    return ImageFormat::Bmp;
}

bool readIcoFileEntries(const std::string& path, std::vector<IcoEntry>& entries, std::string& reason) {
    std::vector<std::uint8_t> bytes;
    return readFileBytes(path, MAX_ICO_BYTES, bytes, reason) && listIcoEntries(bytes, entries, reason);
}

PictureRead readImageFile(const std::string& path, int icoEntry, DocumentFile& file) {
    const ImageFormat format = formatOfFile(path);
    PictureRead read;
    // The BMP reader gives only the ImageRead part, so read.layout stays as PictureRead starts it.
    if (format == ImageFormat::Png) read = readPng(path);
    else if (format == ImageFormat::Ico) read = readIco(path, icoEntry);
    else static_cast<ImageRead&>(read) = readBmpFile(path);
    // A refused file leaves the caller's DocumentFile as it was.
    if (read.bitmap) {
        file = {format, read.layout, format == ImageFormat::Ico ? std::optional(icoEntry) : std::nullopt,
                read.layout.maskIndex};
    }
    return read;
}

bool writeImageFile(const std::string& path, const gdi::Bitmap& image, const DocumentFile& file,
                    std::string& reason) {
    switch (file.format) {
    case ImageFormat::Png: return writePng(path, image, file.layout, reason);
    case ImageFormat::Ico: {
        const std::vector<std::uint8_t> bytes = icoBytes(path, image, file, reason);
        // An empty result means the icon could not be built; path is then left untouched.
        return !bytes.empty() && replaceFile(path, bytes, reason);
    }
    case ImageFormat::Bmp: break;
    }
    // The BMP writer writes the bitmap's own rows, without a copy.
    if (writeBmp(path, image)) return true;
    reason = WRITE_FAILED;
    return false;
}
