#pragma once
// A small tmpfs (64 KiB unless told otherwise) mounted on a scratch folder for
// one test, made read-only on demand and unmounted at the end: a full or
// read-only place to save onto.
// Mounting needs root; tests skip when it is refused.

#include <sys/mount.h>

#include <string>

namespace fixtures {

class TinyMount {
public:
    explicit TinyMount(const std::string& dir, const std::string& size = "64k")
        : dir_(dir), options_("size=" + size) {
        mounted_ = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options_.c_str()) == 0;
    }
    ~TinyMount() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    TinyMount(const TinyMount&) = delete;
    TinyMount& operator=(const TinyMount&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options_.c_str()) == 0;
    }

private:
    std::string dir_, options_;
    bool mounted_ = false;
};

}  // namespace fixtures
