// Every file of the two shared BMP corpora against bmp_corpus_table.txt, the
// table of what two widely used readers make of each (see
// bmp_corpus_table.py): a picture both show alike must read the same here, a
// file both refuse must be refused with a reason, and a file they dispute
// must be read or refused without fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "image/bmp_file.h"
#include "image/image_limits.h"
#include "tests/image/image_fixtures.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
    std::string verdict;  // read, refused or disputed
    int width = 0, height = 0;
    std::uint32_t mask = 0;
    std::uint64_t digest = 0;
    std::string note;  // why the readers dispute it
};

std::map<std::string, Expected> loadTable() {
    std::map<std::string, Expected> table;
    std::ifstream in(std::string(RALMINA_SOURCE_DIR) + "/tests/image/bmp_corpus_table.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string file;
        Expected e;
        fields >> file >> e.verdict;
        if (e.verdict == "read") fields >> e.width >> e.height >> std::hex >> e.mask >> e.digest;
        std::getline(fields, e.note);
        table[file] = e;
    }
    return table;
}

// Every corpus file, named from the shared folder.
std::vector<std::string> corpusFiles() {
    const fs::path shared = RALMINA_SHARED_DIR;
    std::vector<std::string> files;
    for (const char* top : {"bmpsuite", "bmpcorpus"}) {
        for (const auto& e : fs::recursive_directory_iterator(shared / top)) {
            if (e.is_regular_file() && e.path().extension() != ".md")
                files.push_back(fs::relative(e.path(), shared).string());
        }
    }
    return files;
}

// Files read otherwise than both peers read them, on purpose: true where
// this reader reads what they refuse.
const std::map<std::string, bool> DEPARTURES = {
    // Top-down run-length rows, and bitmaps without a file header, stay
    // outside what the program opens.
    {"bmpsuite/b/rletopdown.bmp", false},
    {"bmpcorpus/pillow/Tests__images__clipboard.dib", false},
    {"bmpcorpus/imagemagick/PerlMagick__t__input.dib", false},
    // Every pixel of these is defined: a colour table longer than 256
    // entries (the first 256 serve), the alpha bit-field compression, and a
    // literal past the row's edge (dropped) followed by the end mark.
    {"bmpsuite/q/pal8oversizepal.bmp", true},
    {"bmpsuite/q/rgba32abf.bmp", true},
    {"bmpcorpus/image-rs/tests__images__bmp__images__lenient__rle_overflow.bmp", true},
};

// What any read must satisfy: a picture within the limits whose every pixel
// can be read, or a reason of one line.
void expectNoFault(const ImageRead& read) {
    if (!read.bitmap) {
        EXPECT_FALSE(read.reason.empty());
        EXPECT_EQ(read.reason.find('\n'), std::string::npos) << read.reason;
        return;
    }
    EXPECT_LE(read.bitmap->width(), MAX_IMAGE_SIDE);
    EXPECT_LE(read.bitmap->height(), MAX_IMAGE_SIDE);
    fixtures::colorDigest(*read.bitmap);
}

TEST(BmpCorpus, EveryFileReadsAsBothPeerReadersShowItOrIsRefusedLikeThem) {
    const std::map<std::string, Expected> table = loadTable();
    const std::vector<std::string> files = corpusFiles();
    ASSERT_GT(files.size(), 150u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto row = table.find(file);
        if (row == table.end()) {
            ADD_FAILURE() << "not in the table";
            continue;
        }
        const Expected& e = row->second;
        const ImageRead read = readBmpFile(std::string(RALMINA_SHARED_DIR) + "/" + file);
        expectNoFault(read);
        if (const auto departure = DEPARTURES.find(file); departure != DEPARTURES.end()) {
            EXPECT_EQ(bool(read.bitmap), departure->second) << read.reason;
        } else if (e.verdict == "refused") {
            EXPECT_FALSE(read.bitmap);
        } else if (e.verdict == "read") {
            if (!read.bitmap) {
                ADD_FAILURE() << "refused: " << read.reason;
                continue;
            }
            EXPECT_EQ(read.bitmap->width(), e.width);
            EXPECT_EQ(read.bitmap->height(), e.height);
            EXPECT_EQ(fixtures::colorDigest(*read.bitmap, e.mask), e.digest);
        } else {
            EXPECT_EQ(e.verdict, "disputed");
            EXPECT_FALSE(e.note.empty());
        }
    }
}

}  // namespace
