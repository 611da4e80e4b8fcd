#pragma once
// Where the soak's files live and what it answers the file dialogs with:
// a scratch folder of its own, a nearly full and a read-only tmpfs (each
// with a victim file to be replaced), and a read-only view of the BMP
// corpus, so that Save after opening a corpus file can never touch it.
//
// After each step checkFiles looks at every file in those places: a file
// that changed must be a whole BMP as the writer makes it, with zero row
// padding, and no temporary file may be left behind.

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/soak/soak_random.h"

namespace fixtures {
class TinyMount;
}

class SoakPlaces {
public:
    // Sets up the places under a fresh folder of the system's temporary
    // folder. The tmpfs places and the corpus view are mounted only with
    // mayMount (the process has a mount namespace of its own, so nothing
    // outlives it); without them they are left out.
    SoakPlaces(SoakRandom& random, bool mayMount);
    ~SoakPlaces();
    SoakPlaces(const SoakPlaces&) = delete;
    SoakPlaces& operator=(const SoakPlaces&) = delete;

    // What could not be set up, for the run's first line; empty when all was.
    const std::string& missing() const { return missing_; }
    // Leaves the scratch folder in place at the end (after a failure, for
    // a look at its files); its path.
    const std::string& keepScratch() {
        keep_ = true;
        return scratch_;
    }

    // The answers of the Open and Save dialogs; none is Cancel.
    std::optional<std::string> openPath();
    std::optional<std::string> savePath();
    // One or two files for a drop on the window.
    std::vector<std::string> dropPaths();

    // Checks every file of the places against what was there before the
    // step; the first fault found, or none.
    std::optional<std::string> checkFiles();

    std::uint64_t filesWritten() const { return written_; }
    std::uint64_t filesReplaced() const { return replaced_; }

private:
    struct Known {
        struct stat st {};
        std::vector<std::uint8_t> bytes;
    };

    void listCorpus(const std::string& root);
    void writeStarterPictures();
    void prepareFullPlace();
    void prepareReadOnlyPlace();
    std::string saveName();
    void remember(const std::string& path);
    std::optional<std::string> checkOne(const std::string& path, const struct stat& st);

    SoakRandom& random_;
    std::string root_;      // removed at the end
    std::string scratch_;   // an ordinary folder
    std::string full_;      // tmpfs with a few hundred bytes free
    std::string readOnly_;  // tmpfs mounted read-only
    std::string corpus_;    // the corpus, bound read-only
    std::unique_ptr<fixtures::TinyMount> fullMount_, readOnlyMount_;
    bool corpusBound_ = false;
    bool keep_ = false;
    std::vector<std::string> corpusFiles_;
    std::vector<std::string> starters_;
    std::map<std::string, Known> known_;
    std::string missing_;
    std::uint64_t written_ = 0, replaced_ = 0;
};
