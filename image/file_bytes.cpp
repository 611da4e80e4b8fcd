/*
 * Opens a path, checks through the open descriptor that it is a regular file within the caller's
 * limit, then sizes the buffer once and fills it. Fd closes the descriptor on every return.
 */
#include "image/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// A read may deliver fewer bytes than asked, so the loop goes on until len is used up. An early
// end of file fails; a len of 0 succeeds without reading.
bool readAll(int fd, std::uint8_t* p, std::size_t len) {
    while (len > 0) {
        const ssize_t n = ::read(fd, p, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        len -= std::size_t(n);
    }
    return true;
}

}  // namespace

bool readFileBytes(const std::string& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& reason) {
    // Non-blocking, so that opening a pipe cannot hang; regular files ignore it.
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    if (std::uint64_t(st.st_size) > maxBytes) {
        reason = "file of " + std::to_string(st.st_size) + " bytes is too large";
        return false;
    }
    bytes.resize(std::size_t(st.st_size));
    // On failure bytes keeps its new size.
    if (!readAll(f.fd, bytes.data(), bytes.size())) {
        reason = "file could not be read to its end";
        return false;
    }
    return true;
}
