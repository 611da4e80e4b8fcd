#include "image/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <vector>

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

// writev until every byte is out, resuming after short writes.
bool writeAll(int fd, std::span<const std::span<const std::uint8_t>> pieces) {
    std::vector<iovec> iov;
    for (const auto& p : pieces)
        if (!p.empty()) iov.push_back({const_cast<std::uint8_t*>(p.data()), p.size()});
    std::size_t first = 0;
    while (first < iov.size()) {
        const int count = int(std::min<std::size_t>(iov.size() - first, IOV_MAX));
        ssize_t n = ::writev(fd, iov.data() + first, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        for (; first < iov.size() && std::size_t(n) >= iov[first].iov_len; ++first)
            n -= ssize_t(iov[first].iov_len);
        if (first < iov.size()) {
            iov[first].iov_base = static_cast<std::uint8_t*>(iov[first].iov_base) + n;
            iov[first].iov_len -= std::size_t(n);
        }
    }
    return true;
}

void keepPermissions(int fd, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) (void)::fchmod(fd, st.st_mode & 07777);
}

}  // namespace

bool replaceFile(const std::string& path, std::span<const std::span<const std::uint8_t>> pieces) {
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
