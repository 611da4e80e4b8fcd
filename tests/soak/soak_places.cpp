/*
 * Sets up a temporary tree of places to open from and save to, hands out paths into it, and checks
 * what saves left there. Beside a writable scratch folder there can be a nearly full mount, a
 * read-only mount and a read-only view of the corpus; a place that could not be set up is named in
 * missing_ and passed over. known_ ties the parts together: it keeps the stat and bytes of each
 * file as last seen, openPath draws from it, and checkFiles compares the folders with it. Code
 * that deletes a file on purpose must take it out of known_ as well.
 */
#include "tests/soak/soak_places.h"

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "image/bmp_file.h"
#include "tests/image/tiny_mount.h"
#include "tests/soak/soak_files.h"

namespace fs = std::filesystem;

namespace {

// Stands in the full and the read-only place as an existing picture for a save to replace.
constexpr const char* VICTIM = "victim.bmp";
constexpr const char* FILLER = "filler";
constexpr const char* TEMPORARY_PREFIX = ".ralmina-";

// A file that cannot be opened gives no bytes rather than an error.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The inode counts too: a file replaced by renaming another over it is noticed even when size and
// time agree.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A small picture of seeded pixels, its padding zero as the editor keeps it.
bool writeRandomPicture(const std::string& path, SoakRandom& random, int width, int height, int depth) {
    std::vector<gdi::RgbQuad> table;
    // Up to 8 bits a pixel is an index, so the table gets one colour for each possible value: 16
    // at depth 4, 256 at depth 8.
    if (depth <= 8) {
        for (int i = 0; i < (1 << depth); ++i) {
            const auto v = random.next();
            table.push_back({std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), 0});
        }
    }
    gdi::BitmapPtr picture = gdi::Bitmap::create(width, height, depth, table);
    if (!picture) return false;
    // Keeps a drawn value within the pixel: depth 4 gives 15. Depth 32 stands apart because
    // shifting a 32-bit number by 32 is undefined.
    const std::uint32_t values = depth >= 32 ? 0xFFFFFFFFu : (1u << depth) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture->setValue(x, y, std::uint32_t(random.next()) & values);
    return writeBmp(path, *picture);
}

}  // namespace

SoakPlaces::SoakPlaces(SoakRandom& random, bool mayMount) : random_(random) {
    std::string pattern = (fs::temp_directory_path() / "ralmina-soak-XXXXXX").string();
    // mkdtemp writes the name it chose into pattern itself, so pattern holds the real folder once
    // the call has succeeded.
    root_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    scratch_ = root_ + "/scratch";
    full_ = root_ + "/full";
    readOnly_ = root_ + "/read-only";
    corpus_ = root_ + "/corpus";
    for (const std::string& dir : {scratch_, full_, readOnly_, corpus_}) fs::create_directory(dir);

    if (mayMount) fullMount_ = std::make_unique<fixtures::TinyMount>(full_);
    if (!fullMount_ || !fullMount_->mounted()) {
        missing_ += " full-place";
        full_.clear();
    }
    if (mayMount) readOnlyMount_ = std::make_unique<fixtures::TinyMount>(readOnly_);
    if (readOnlyMount_ && readOnlyMount_->mounted()) {
        // The victim has to be written before the mount turns read-only. If that turn fails, the
        // empty path takes the place out of use although it is still mounted.
        writeRandomPicture(readOnly_ + "/" + VICTIM, random_, 20, 20, 4);
        if (!readOnlyMount_->makeReadOnly()) readOnly_.clear();
    }
    if (!readOnlyMount_ || !readOnlyMount_->mounted() || readOnly_.empty()) {
        missing_ += " read-only-place";
        readOnly_.clear();
    }
    // The corpus is only ever seen through a read-only bind: Save after
    // opening one of its files then fails instead of writing into it.
    const std::string suite = std::string(RALMINA_SHARED_DIR) + "/bmpsuite";
    corpusBound_ = mayMount && ::mount(suite.c_str(), corpus_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    // Linux ignores the read-only flag on the first bind, so a remount has to set it. access then
    // tests the outcome, and a view that can still be written is unmounted and not used.
    if (corpusBound_ &&
        (::mount(nullptr, corpus_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0 ||
         ::access(corpus_.c_str(), W_OK) == 0)) {
        ::umount2(corpus_.c_str(), MNT_DETACH);
        corpusBound_ = false;
    }
    if (corpusBound_) listCorpus(corpus_);
    else missing_ += " corpus";

    writeStarterPictures();
    // Runs before checkFiles, so that the victim and the filler are in place when the folders are
    // first read.
    if (!full_.empty()) prepareFullPlace();
    checkFiles();  // learns what is there
}

SoakPlaces::~SoakPlaces() {
    // The mounts go before the folders, since rmdir fails on a mount point in use.
    if (corpusBound_) ::umount2(corpus_.c_str(), MNT_DETACH);
    fullMount_.reset();
    readOnlyMount_.reset();
    std::error_code ec;
    // With keep_ set the scratch folder stays, and the rmdir of root_ below then fails because the
    // folder is not empty.
    if (!keep_) {
        fs::remove_all(scratch_, ec);
        for (const auto& e : fs::directory_iterator(root_, ec)) {
            if (e.is_regular_file()) fs::remove(e.path(), ec);
        }
    }
    // Plain rmdir for the mount points: it never reaches through a mount.
    for (const std::string& dir : {root_ + "/full", root_ + "/read-only", corpus_, root_}) ::rmdir(dir.c_str());
}

void SoakPlaces::listCorpus(const std::string& root) {
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
        if (e.is_regular_file()) corpusFiles_.push_back(e.path().string());
    }
    // Directory order is not specified; sorting lets the same seed pick the same file again.
    std::sort(corpusFiles_.begin(), corpusFiles_.end());
}

// Pictures to open besides the corpus: whole pictograms and odd sizes.
void SoakPlaces::writeStarterPictures() {
    struct Shape {
        int width, height, depth;
    };
    // The odd widths make rows that need padding: 33 pixels of 24 bits take 99 bytes, one short of
    // a multiple of four.
    const Shape shapes[] = {{16, 15, 4}, {32, 30, 8}, {48, 45, 1}, {64, 15, 4}, {40, 30, 8},
                            {100, 7, 4}, {1, 1, 1},   {33, 17, 24}, {160, 30, 8}};
    int n = 0;
    for (const Shape& s : shapes) {
        const std::string path = scratch_ + "/start-" + std::to_string(n++) + ".bmp";
        if (writeRandomPicture(path, random_, s.width, s.height, s.depth)) starters_.push_back(path);
    }
}

// The victim, then a filler that leaves none, one or two pages free.
void SoakPlaces::prepareFullPlace() {
    std::error_code ec;
    // Removes the old filler and whatever saves left here, and forgets them in known_, or
    // checkFiles would report them as disappeared.
    for (const auto& e : fs::directory_iterator(full_, ec)) {
        if (e.path().filename() != VICTIM) {
            fs::remove(e.path(), ec);
            known_.erase(e.path().string());
        }
    }
    const std::string victim = full_ + "/" + VICTIM;
    if (!fs::exists(victim)) writeRandomPicture(victim, random_, 24, 24, 4);
    struct statvfs v {};
    if (::statvfs(full_.c_str(), &v) != 0) return;
    const std::int64_t free = std::int64_t(v.f_bavail) * std::int64_t(v.f_frsize);
    // With 65536 bytes free and 8192 to keep, 57344 are left to fill, which is 14 blocks. A failed
    // write ends the loop early.
    const std::int64_t keep = 4096 * random_.below(3);
    std::ofstream filler(full_ + "/" + FILLER, std::ios::binary);
    const std::vector<char> block(4096, 'f');
    for (std::int64_t left = free - keep; left > 0 && filler; left -= 4096) filler.write(block.data(), 4096);
    filler.close();
    // Noted at once, so that checkFiles does not take a newly made victim for the work of a save.
    remember(victim);
}

void SoakPlaces::remember(const std::string& path) {
    Known k;
    if (::stat(path.c_str(), &k.st) != 0) return;
    k.bytes = fileBytes(path);
    known_[path] = std::move(k);
}

std::string SoakPlaces::saveName() {
    // start-0.bmp and start-3.bmp are names of starter pictures, so in the scratch folder these
    // saves replace existing files.
    static const std::vector<std::string> names = {
        "a.bmp", "b.bmp", "c", "d", "Рисунок.bmp", "with space.bmp", "UPPER.BMP", "x.ico", "dots.v1.bmp",
        "start-0.bmp", "start-3.bmp", "p.png", "UPPER.PNG"};
    return random_.pick(names);
}

std::optional<std::string> SoakPlaces::openPath() {
    const int r = random_.below(100);
    std::vector<std::string> own;
    for (const auto& [path, k] : known_) own.push_back(path);
    // A source with nothing to offer hands its share to the next test: without a corpus, draws 0
    // to 54 also go to the known files. An empty path is an answer of its own, while nullopt is
    // Cancel.
    if (r < 55 && !corpusFiles_.empty()) return random_.pick(corpusFiles_);
    if (r < 80 && !own.empty()) return random_.pick(own);
    if (r < 84) return scratch_ + "/no-such-file.bmp";
    if (r < 87) return scratch_;
    if (r < 90) return std::string();
    return std::nullopt;
}

std::optional<std::string> SoakPlaces::savePath() {
    const int r = random_.below(100);
    if (r < 8) return std::nullopt;
    if (r < 50) return scratch_ + "/" + saveName();
    if (r < 62 && !full_.empty()) {
        // Prepared anew for every save, so an earlier save's files are gone and the free space is
        // drawn again.
        prepareFullPlace();
        return full_ + "/" + (random_.chance(50) ? std::string(VICTIM) : saveName());
    }
    if (r < 72 && !readOnly_.empty()) return readOnly_ + "/" + (random_.chance(50) ? std::string(VICTIM) : saveName());
    if (r < 76) return scratch_ + "/no-such-folder/x.bmp";
    if (r < 79) return scratch_;
    // 304 bytes, over the 255 that Linux file systems commonly allow in a name.
    if (r < 82) return scratch_ + "/" + std::string(300, 'n') + ".bmp";
    if (r < 85 && !corpusFiles_.empty()) return random_.pick(corpusFiles_);
    return random_.pick(starters_);
}

std::vector<std::string> SoakPlaces::dropPaths() {
    std::vector<std::string> paths;
    for (int n = random_.between(1, 2); n > 0; --n) {
        // A cancelled draw adds nothing, so the list may come back empty.
        if (auto p = openPath(); p) paths.push_back(*p);
    }
    return paths;
}

std::optional<std::string> SoakPlaces::checkFiles() {
    std::map<std::string, bool> seen;
    // The root too: a save named after the scratch folder itself writes
    // "scratch.bmp" beside it.
    for (const std::string& dir : {root_, scratch_, full_, readOnly_}) {
        if (dir.empty()) continue;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec)) {
            const std::string name = e.path().filename().string();
            const std::string path = e.path().string();
            // Tested before the entry's type, so a folder with this prefix is reported too.
            if (name.rfind(TEMPORARY_PREFIX, 0) == 0) return "a temporary file was left behind: " + path;
            if (name == FILLER || !e.is_regular_file()) continue;
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0) continue;
            seen[path] = true;
            if (auto fault = checkOne(path, st)) return fault;
        }
    }
    // Needs the complete listing above, as seen must hold every file still there.
    for (const auto& [path, k] : known_) {
        if (!seen.count(path)) return "a file disappeared: " + path;
    }
    return std::nullopt;
}

// A file that changed since it was last seen was written by a save: it must
// be whole, as the writer makes it, with its rows padded with zeros.
std::optional<std::string> SoakPlaces::checkOne(const std::string& path, const struct stat& st) {
    auto it = known_.find(path);
    // An unchanged stat spares reading the file again at every check.
    if (it != known_.end() && sameFile(it->second.st, st)) return std::nullopt;
    Known now{st, fileBytes(path)};
    const bool replacing = it != known_.end();
    // A file with a new stat but the same bytes is not counted as written; only its entry is
    // renewed.
    if (!replacing || now.bytes != it->second.bytes) {
        // A fault returns before known_ is updated, so the entry still describes the file as it
        // was before the damage.
        if (auto fault = soakfiles::writtenFileFault(now.bytes)) {
            return (replacing ? "a file a save replaced is damaged: " : "a file a save wrote is damaged: ") + path +
                   ": " + *fault;
        }
        ++written_;
        if (replacing) ++replaced_;
    }
    known_[path] = std::move(now);
    return std::nullopt;
}
