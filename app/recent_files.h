#pragma once
// The files opened or saved lately, newest first, at most eight, kept
// between runs in a small text file of the desktop's configuration folder:
// one absolute path a line after a first line that names the file. A store
// that is missing, unreadable or damaged gives an empty list (damaged lines
// are skipped); one that cannot be written leaves the list for this run.

#include <cstddef>
#include <string>
#include <vector>

class RecentFiles {
public:
    static constexpr std::size_t MAX_FILES = 8;

    // storePath empty: nothing is read or kept.
    explicit RecentFiles(std::string storePath) : storePath_(std::move(storePath)) {}

    void load();
    // Puts path first (once), drops the oldest past eight, and stores the list.
    void add(const std::string& path);
    void remove(const std::string& path);

    const std::vector<std::string>& files() const { return files_; }
    // The folder of the newest file; empty when there is none.
    std::string lastFolder() const;

private:
    void store() const;

    std::string storePath_;
    std::vector<std::string> files_;
};

// A menu caption for the numbered entry: "&1 ~/icons/pic.bmp", the home
// folder as "~", only the last two folders above the file ("…/a/b/pic.bmp"),
// and each "&" doubled so that it is shown rather than taken as a mnemonic.
std::string recentCaption(int number, const std::string& path, const std::string& home);
