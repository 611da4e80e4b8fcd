#include "image/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new, empty file beside the target, with a name no one else uses.
int createTemporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.ralmina-" + std::to_string(::getpid()) + "-" +
               std::to_string(counter++) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Bytes written between requests to start writing them back: the disk then
// works while the rest is copied, and the final flush has little left to wait
// for. Steps end on multiples of this in the file, so that each ends on a page
// boundary: a step ending inside a page would send that page to the disk half
// full and make the next step wait for it and send it again.
constexpr std::size_t WRITEBACK_STEP = std::size_t(2) << 20;

// The pieces as one run of bytes, consumed from the front.
class PieceCursor {
public:
    explicit PieceCursor(std::span<const std::span<const std::uint8_t>> pieces) : pieces_(pieces) {
        skipEmpty();
    }
    bool done() const { return piece_ == pieces_.size(); }

    // Up to `bytes` of what is left, as at most `count` buffers; how many were filled.
    int gather(std::size_t bytes, iovec* iov, int count) const {
        int filled = 0;
        std::size_t offset = offset_;
        for (std::size_t i = piece_; i < pieces_.size() && bytes > 0 && filled < count; ++i, offset = 0) {
            const std::size_t len = std::min(bytes, pieces_[i].size() - offset);
            if (len == 0) continue;
            iov[filled++] = {const_cast<std::uint8_t*>(pieces_[i].data() + offset), len};
            bytes -= len;
        }
        return filled;
    }

    void advance(std::size_t bytes) {
        while (bytes > 0) {
            const std::size_t len = std::min(bytes, pieces_[piece_].size() - offset_);
            offset_ += len;
            bytes -= len;
            skipEmpty();
        }
    }

private:
    void skipEmpty() {
        while (piece_ < pieces_.size() && offset_ == pieces_[piece_].size()) {
            ++piece_;
            offset_ = 0;
        }
    }

    std::span<const std::span<const std::uint8_t>> pieces_;
    std::size_t piece_ = 0, offset_ = 0;
};

// Writes every byte of the pieces, resuming after short writes, one writev()
// up to each step's end (the first step takes the headers with the start of
// the pixels), asking for each finished step to go to the disk at once.
bool writeAll(int fd, std::span<const std::span<const std::uint8_t>> pieces) {
    constexpr int MAX_BUFFERS = 8;
    PieceCursor cursor(pieces);
    std::size_t written = 0;
    while (!cursor.done()) {
        const std::size_t stepEnd = (written / WRITEBACK_STEP + 1) * WRITEBACK_STEP;
        iovec iov[MAX_BUFFERS];
        const int count = cursor.gather(stepEnd - written, iov, MAX_BUFFERS);
        const ssize_t n = ::writev(fd, iov, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        cursor.advance(std::size_t(n));
        written += std::size_t(n);
        if (written == stepEnd) {
            // Only a hint: the flush before the rename is what makes the data safe.
            (void)::sync_file_range(fd, off_t(stepEnd - WRITEBACK_STEP), off_t(WRITEBACK_STEP),
                                    SYNC_FILE_RANGE_WRITE);
        }
    }
    return true;
}

// The file a save replaces. Through a symbolic link it is the file the link
// leads to, so that the link stays a link and its target gets the new
// contents; a link that leads nowhere is replaced itself.
std::string replacedFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, ec);
    return ec ? path : target.string();
}

// The rename needs only the folder's permission, so a file the user may not
// write is refused here, as writing into it would be.
bool mayReplace(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

void keepPermissions(int fd, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) (void)::fchmod(fd, st.st_mode & 07777);
}

}  // namespace

bool replaceFile(const std::string& given, std::span<const std::span<const std::uint8_t>> pieces) {
    const std::string path = replacedFile(given);
    if (!mayReplace(path)) return false;
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) return false;
    keepPermissions(fd, path);
    // The data must be on the disk before the rename makes it the file.
    bool ok = writeAll(fd, pieces) && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

bool replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& reason) {
    const std::span<const std::uint8_t> pieces[] = {bytes};
    if (replaceFile(path, pieces)) return true;
    reason = WRITE_FAILED;
    return false;
}
