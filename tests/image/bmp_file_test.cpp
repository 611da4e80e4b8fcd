// The BMP writer's layout, round trips through the reader, hand-made
// malformed and RLE files, and the atomic save on file systems that fail.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "image/bmp_file.h"
#include "image/row_padding.h"
#include "tests/image/image_fixtures.h"
#include "tests/image/tiny_mount.h"

namespace {

using fixtures::Bytes;
using fixtures::fileBytes;
using fixtures::le32;
using fixtures::put16;
using fixtures::put32;

// Checks each header field at its own byte offset against worked-out numbers. A layout mistake
// shared by writer and reader would pass a round trip, but it fails here.
TEST(BmpWriter, LayoutOfEachDepth) {
    struct Case { int w, h, bits; std::uint32_t info, fileSize; };
    // The info size covers all that lies between the 14-byte file header and the pixels, and rows
    // are padded to a multiple of 4 bytes. For 48 by 48 at 4 bits that is 40 + 16 * 4 = 104, then
    // 48 rows of 24 bytes: 14 + 104 + 1152 = 1270. For 10 by 3 at 24 bits a row of 30 bytes grows
    // to 32, so the pixels take 96.
    const Case cases[] = {
        {16, 15, 1, 48, 122}, {48, 48, 4, 104, 1270}, {10, 3, 8, 1064, 14 + 1064 + 36},
        {10, 3, 24, 56, 70 + 96}, {3, 2, 16, 56, 70 + 16}, {3, 2, 32, 56, 70 + 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const gdi::BitmapPtr bmp = gdi::Bitmap::create(c.w, c.h, c.bits);
        const Bytes f = encodeBmp(*bmp);
        ASSERT_EQ(f.size(), c.fileSize);
        EXPECT_EQ(bmpInfoSize(c.bits), int(c.info));
        EXPECT_EQ(f[0], 'B');
        EXPECT_EQ(f[1], 'M');
        EXPECT_EQ(le32(f, 2), c.fileSize);
        EXPECT_EQ(le32(f, 6), 0u);
        EXPECT_EQ(le32(f, 10), 14 + c.info);
        EXPECT_EQ(le32(f, 14), 40u);
        EXPECT_EQ(le32(f, 18), std::uint32_t(c.w));
        EXPECT_EQ(le32(f, 22), std::uint32_t(c.h));
        // Both fields are 16 bits wide and are read here as one number with planes in the low
        // half; 24 bits per pixel gives 0x00180001.
        EXPECT_EQ(le32(f, 26), 1u | std::uint32_t(c.bits) << 16);  // planes, bit count
        EXPECT_EQ(le32(f, 30), 0u);  // no compression
        // The image size field counts the row padding too: 122 - 14 - 48 = 60 for the 16 by 15
        // case, which is 15 rows of 4 bytes.
        EXPECT_EQ(le32(f, 34), c.fileSize - 14 - c.info);
        // The two resolutions, the count of colours used and the count of important ones. A zero
        // count of colours used means a full table for the depth.
        for (std::size_t at : {38, 42, 46, 50}) EXPECT_EQ(le32(f, at), 0u) << at;
    }
}

TEST(BmpWriter, EightBitTableAlwaysHas256Entries) {
    const gdi::RgbQuad two[] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
    const Bytes f = encodeBmp(*gdi::Bitmap::create(2, 2, 8, two));
    EXPECT_EQ(le32(f, 10), 14u + 40 + 1024);
    // The table starts at 14 + 40 = 54 and stores each entry as blue, green, red and a reserved
    // byte, so {1, 2, 3, 0} reads back little-endian as 0x030201.
    EXPECT_EQ(le32(f, 54), 0x030201u);
    EXPECT_EQ(le32(f, 58), 0x060504u);
    // The last entry, which the bitmap's two colours do not reach, must be written as zero.
    EXPECT_EQ(le32(f, 54 + 4 * 255), 0u);
}

TEST(BmpFile, RoundTripKeepsSizeDepthTableAndPixels) {
    fixtures::ScratchDir dir;
    struct Case { int w, h, bits; };
    // Several widths leave a row's last byte or last 4-byte group partly unused: 13 pixels at 1
    // bit fill 13 of 32 bits, and 9 at 4 bits fill four and a half bytes.
    for (const Case c : {Case{16, 15, 1}, {13, 7, 1}, {48, 48, 4}, {9, 5, 4}, {31, 9, 8},
                         {17, 6, 24}, {5, 4, 16}, {5, 4, 32}}) {
        SCOPED_TRACE(c.bits);
        const gdi::BitmapPtr bmp = fixtures::randomBitmap(c.w, c.h, c.bits, unsigned(c.w * c.bits));
        // The same path serves each case, so from the second on the save also replaces the
        // previous picture.
        const std::string path = dir.file("round.bmp");
        ASSERT_TRUE(writeBmp(path, *bmp));
        const gdi::BitmapPtr back = readBmp(path);
        ASSERT_TRUE(back);
        EXPECT_TRUE(fixtures::samePixels(*bmp, *back));
        EXPECT_EQ(back->colorTable(), bmp->colorTable());
        EXPECT_EQ(fixtures::colorDigest(*back), fixtures::colorDigest(*bmp));
    }
}

TEST(BmpFile, DeepImageWithOwnMasksReadsBackAsTheSameColours) {
    for (int bits : {16, 32}) {
        SCOPED_TRACE(bits);
        gdi::BitmapPtr bmp = fixtures::randomBitmap(6, 3, bits, 7);
        // The masks are in the order red, green, blue. The 32-bit set has 10 bits a channel with
        // red lowest, so neither 8-bit channels nor the usual channel order can be assumed when
        // reading it back.
        bmp->setMasks(bits == 16 ? std::array<std::uint32_t, 3>{0xF800, 0x07E0, 0x001F}
                                 : std::array<std::uint32_t, 3>{0x000003FF, 0x000FFC00, 0x3FF00000});
        const Bytes f = encodeBmp(*bmp);
        EXPECT_EQ(le32(f, 30), 3u);  // bit fields
        // The masks right after the 40-byte header, the pixels right after them.
        EXPECT_EQ(le32(f, 10), 66u);
        EXPECT_EQ(le32(f, 2), f.size());
        EXPECT_EQ(f.size(), 66 + bmp->imageBytes());
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(le32(f, 54 + 4 * i), bmp->masks()[i]);
        const gdi::BitmapPtr back = decodeBmp(f);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->masks(), bmp->masks());
        EXPECT_EQ(fixtures::colorDigest(*back), fixtures::colorDigest(*bmp));
    }
}

// A top-down copy of a file: negative height, rows in the other order.
Bytes topDown(const Bytes& f, int rowBytes, int h) {
    Bytes t = f;
    // The pixel offset comes from the header because it differs with depth: 62 at 1 bit, 1078 at 8
    // bits and 70 at 24.
    const std::size_t start = le32(f, 10);
    // Rows are copied from the untouched f into t. Swapping them within one buffer this way would
    // overwrite rows that are still to be read.
    for (int y = 0; y < h; ++y)
        std::memcpy(&t[start + std::size_t(y) * rowBytes],
                    &f[start + std::size_t(h - 1 - y) * rowBytes], std::size_t(rowBytes));
    // Negative height is stored in two's complement: 6 rows become 0xFFFFFFFA.
    put32(t, 22, std::uint32_t(-h));
    return t;
}

TEST(BmpFile, TopDownFileIsReadInOrderAndWrittenBottomUp) {
    for (int bits : {1, 8, 24}) {
        SCOPED_TRACE(bits);
        const gdi::BitmapPtr bmp = fixtures::randomBitmap(11, 6, bits, 3);
        const Bytes bottomUp = encodeBmp(*bmp);
        const gdi::BitmapPtr back = decodeBmp(topDown(bottomUp, bmp->rowBytes(), 6));
        ASSERT_TRUE(back);
        EXPECT_TRUE(fixtures::samePixels(*bmp, *back));
        // Encoding the decoded picture must give the original bytes, so the row order of the
        // source file leaves no trace in the bitmap.
        EXPECT_EQ(encodeBmp(*back), bottomUp);
    }
}

// Every padding bit of every row set, as some programs leave them.
Bytes withPaddingJunk(Bytes f, int width, int bits, int height) {
    const std::size_t rowBytes = std::size_t(gdi::rowBytesFor(width, bits));
    // Bits of a row that hold pixels; what follows them up to rowBytes is padding.
    const int used = width * bits;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &f[le32(f, 10) + std::size_t(y) * rowBytes];
        // The leftmost pixel sits in the highest bits, so the unused bits of a shared byte are the
        // low ones. Five pixels at 1 bit use 5 bits, and 0xFF >> 5 sets the lower 3 without
        // touching the pixels.
        if (used % 8) row[used / 8] |= std::uint8_t(0xFF >> (used % 8));
        // Starts at the first byte without any pixel bits: byte 1 for 5 used bits, byte 15 for the
        // 120 used bits of 5 pixels at 24 bits.
        for (std::size_t i = std::size_t(used + 7) / 8; i < rowBytes; ++i) row[i] = 0xA5;
    }
    return f;
}

TEST(BmpReader, PaddingLeftSetInAFileIsReadAndWrittenAsZero) {
    // At width 5 each of these depths leaves padding. 32 bits is left out because its rows always
    // fill whole 4-byte groups.
    for (int bits : {1, 4, 8, 16, 24}) {
        for (bool fromTop : {false, true}) {
            SCOPED_TRACE(testing::Message() << bits << (fromTop ? " top-down" : " bottom-up"));
            const gdi::BitmapPtr bmp = fixtures::randomBitmap(5, 3, bits, 11);
            const Bytes clean = encodeBmp(*bmp);
            Bytes file = withPaddingJunk(clean, 5, bits, 3);
            // The rows are turned over after the junk is added, and they move whole, so the
            // padding junk goes with them.
            if (fromTop) file = topDown(file, bmp->rowBytes(), 3);
            // Guards the test itself: had the junk changed nothing, the checks below would pass
            // without proving anything.
            ASSERT_NE(file, clean);
            const gdi::BitmapPtr back = decodeBmp(file);
            ASSERT_TRUE(back);
            // The padding must already be zero in the bitmap in memory, not just masked out when
            // it is written again.
            EXPECT_TRUE(rowPaddingClear(*back));
            EXPECT_EQ(encodeBmp(*back), clean);
        }
    }
}

// A valid 4 by 2 8-bit file to break in one way at a time.
Bytes smallFile() { return encodeBmp(*fixtures::randomBitmap(4, 2, 8, 1)); }

TEST(BmpReader, RefusesMalformedHeadersSayingWhy) {
    struct Case { const char* what; std::function<void(Bytes&)> breakIt; const char* reason; };
    // The unbroken file has 14 + 40 + 1024 + 8 = 1086 bytes, hence the offset 1087 for one byte
    // past its end. In the last case a row of 65535 pixels pads to 65536 bytes, and 65536 * 65535
    // = 4294901760, more than a signed 32-bit number holds. That small file also lacks the pixels
    // it claims, so the expected reason requires the size limit to be tested before the data's
    // length.
    const Case cases[] = {
        {"empty", [](Bytes& f) { f.clear(); }, "file is shorter than a BMP file header"},
        {"cut in the header", [](Bytes& f) { f.resize(30); }, "file ends inside the header"},
        {"bad magic", [](Bytes& f) { f[1] = 'A'; }, "not a BMP file (no BM signature)"},
        {"header size 41", [](Bytes& f) { put32(f, 14, 41); }, "header size 41 is not supported"},
        {"header size past the file", [](Bytes& f) { put32(f, 14, 124); f.resize(100); },
         "file ends inside the header"},
        {"two planes", [](Bytes& f) { put16(f, 26, 2); }, "planes field is 2, not 1"},
        {"3 bits", [](Bytes& f) { put16(f, 28, 3); }, "bit count 3 is not supported"},
        {"0 bits", [](Bytes& f) { put16(f, 28, 0); }, "bit count 0 is not supported"},
        {"RLE4 on 8 bits", [](Bytes& f) { put32(f, 30, 2); },
         "RLE4 compression does not go with 8 bits per pixel"},
        {"jpeg", [](Bytes& f) { put32(f, 30, 4); }, "JPEG data inside a BMP file is not supported"},
        {"width 0", [](Bytes& f) { put32(f, 18, 0); }, "width 0 is not positive"},
        {"width past the limit", [](Bytes& f) { put32(f, 18, 65536); },
         "size 65536 x 2 exceeds 65535 pixels a side"},
        {"height 0", [](Bytes& f) { put32(f, 22, 0); }, "height 0 is not allowed"},
        {"height most negative", [](Bytes& f) { put32(f, 22, 0x80000000u); },
         "height -2147483648 is not allowed"},
        {"pixels past the file", [](Bytes& f) { put32(f, 10, std::uint32_t(f.size() + 1)); },
         "pixel offset 1087 lies past the file's end"},
        {"pixels inside the header", [](Bytes& f) { put32(f, 10, 30); },
         "pixel offset 30 lies inside the header"},
        {"one pixel byte short", [](Bytes& f) { f.pop_back(); }, "pixel data ends 1 byte early"},
        {"absurd colour count", [](Bytes& f) { put32(f, 46, 0x12345678); },
         "colour table of 305419896 entries does not fit before the pixels"},
        {"over a GiB of pixels", [](Bytes& f) { put32(f, 18, 65535); put32(f, 22, 65535); },
         "image of 4294901760 pixel bytes exceeds the limit of 1073741824"},
    };
    for (const Case& c : cases) {
        // A fresh file for each case, so that it carries a single kind of damage and the reason
        // can be tied to it.
        Bytes f = smallFile();
        c.breakIt(f);
        const ImageRead read = decodeBmpFile(f);
        EXPECT_FALSE(read.bitmap) << c.what;
        // The reason has to begin with the expected text; more may follow it.
        EXPECT_EQ(read.reason.find(c.reason), 0u) << c.what << ": " << read.reason;
    }
}

TEST(BmpReader, RefusesBadBitFieldMasks) {
    struct Case { const char* what; std::uint32_t r, g, b; };
    // Green 0x0FE0 shares bit 11 with red 0xF800; 0x1F0000 lies wholly above a 16-bit pixel;
    // 0xA800 has bits 15, 13 and 11 set with holes between them, so it is not one run of bits.
    const Case cases[] = {{"overlap", 0xF800, 0x0FE0, 0x001F},
                          {"past 16 bits", 0x1F0000, 0x07E0, 0x001F},
                          {"gap inside", 0xA800, 0x07E0, 0x001F}};
    for (const Case& c : cases) {
        gdi::BitmapPtr bmp = fixtures::randomBitmap(2, 2, 16, 5);
        // Setting masks makes the writer produce a bit-field header with the masks at 54, 58 and
        // 62. Without it the values put there below would not be read as masks.
        bmp->setMasks({0xF800, 0x07E0, 0x001F});
        Bytes f = encodeBmp(*bmp);
        put32(f, 54, c.r);
        put32(f, 58, c.g);
        put32(f, 62, c.b);
        EXPECT_FALSE(decodeBmp(f)) << c.what;
    }
}

TEST(BmpFile, MissingFolderOrPipePathIsRefused) {
    fixtures::ScratchDir dir;
    EXPECT_FALSE(readBmp(dir.file("none.bmp")));
    // The path of a folder: it exists but is not a file that can be read as a picture.
    EXPECT_FALSE(readBmp(dir.path()));
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(readBmp(dir.file("pipe")));  // without a writer: refused, not waited on
    // Removed so that the count at the end sees only what the failed saves might have left.
    std::filesystem::remove(dir.file("pipe"));
    const gdi::BitmapPtr bmp = gdi::Bitmap::create(2, 2, 4);
    EXPECT_FALSE(writeBmp(dir.file("no/such/folder.bmp"), *bmp));
    EXPECT_FALSE(writeBmp(dir.path(), *bmp));
    EXPECT_EQ(dir.entries(), 0u);
}

TEST(BmpFile, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
    fixtures::ScratchDir dir;
    const std::string path = dir.file("keep.bmp");
    ASSERT_TRUE(writeBmp(path, *fixtures::randomBitmap(3, 3, 8, 1)));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Another size and depth than the first picture, so old content that survived would show in
    // the comparison.
    const gdi::BitmapPtr second = fixtures::randomBitmap(5, 5, 4, 2);
    ASSERT_TRUE(writeBmp(path, *second));
    EXPECT_EQ(fileBytes(path), encodeBmp(*second));
    // The mode set by hand must be carried over to the new content rather than reset to the
    // default of a newly created file.
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms(0640));
    EXPECT_EQ(dir.entries(), 1u);
}

// A link to the picture stays a link, and the picture it leads to is saved.
TEST(BmpFile, SaveThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    fixtures::ScratchDir dir;
    const std::string target = dir.file("picture.bmp"), link = dir.file("link.bmp");
    ASSERT_TRUE(writeBmp(target, *fixtures::randomBitmap(3, 3, 8, 1)));
    // The link's text is relative, so it has to be resolved from the folder of the link and not
    // from the working directory.
    ASSERT_EQ(::symlink("picture.bmp", link.c_str()), 0);
    const gdi::BitmapPtr next = fixtures::randomBitmap(4, 4, 4, 2);
    ASSERT_TRUE(writeBmp(link, *next));
    // Renaming a new file over the link's own path would turn it into a regular file and leave the
    // old picture in place.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(fileBytes(target), encodeBmp(*next));
    EXPECT_EQ(dir.entries(), 2u);
}

// Runs f as a user without root's rights over files (the nobody user when
// this runs as root, in a child process) and gives what it returned.
bool asOrdinaryUser(const std::function<bool()>& f) {
    // Root passes the permission checks this helper is meant to exercise; any other user is
    // already subject to them and needs no child process.
    if (::geteuid() != 0) return f();
    // The change of user cannot be undone, so it happens in a child. Only the exit status comes
    // back: whatever f changes in memory stays in the child, while its changes to files remain.
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        // The group goes first, since after setuid the process no longer has the right to change
        // it. If either call fails, f is not run and the result is false. The child then leaves by
        // _exit, so it neither returns into the test nor runs the exit handlers it inherited.
        const bool ok = ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 && f();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a failed wait and a child killed by a signal all count as false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A picture made read-only stays as it was, though its folder would let a
// rename replace it; a writable one beside it is saved.
TEST(BmpFile, SaveLeavesAReadOnlyFileAsItWas) {
    fixtures::ScratchDir dir;
    // Lets the other user create and rename files in the folder, so that only the mode of the
    // picture itself can stand in the way.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string locked = dir.file("locked.bmp"), open = dir.file("open.bmp");
    for (const std::string& path : {locked, open}) {
        ASSERT_TRUE(writeBmp(path, *fixtures::randomBitmap(3, 3, 8, 1)));
    }
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    // The files belong to the user running the test, so the ordinary user needs the write bit for
    // others.
    ASSERT_EQ(::chmod(open.c_str(), 0666), 0);
    const Bytes before = fileBytes(locked);
    const gdi::BitmapPtr next = fixtures::randomBitmap(4, 4, 4, 2);
    EXPECT_FALSE(asOrdinaryUser([&] { return writeBmp(locked, *next); }));
    EXPECT_EQ(fileBytes(locked), before);
    // Success here, in the same folder and as the same user, shows that the refusal above came
    // from the file's mode.
    EXPECT_TRUE(asOrdinaryUser([&] { return writeBmp(open, *next); }));
    EXPECT_EQ(fileBytes(open), encodeBmp(*next));
    EXPECT_EQ(dir.entries(), 2u);
}

TEST(BmpFile, SaveLargerThanSeveralWriteStepsIsWrittenWhole) {
    // About 5.4 MB, written in steps of 2 MiB that the headers put off the rows.
    fixtures::ScratchDir dir;
    const std::string path = dir.file("large.bmp");
    // A row of 1501 * 3 = 4503 bytes pads to 4504, and 1201 rows plus 70 header bytes make
    // 5409374: two full steps of 2097152 and a shorter last one.
    const gdi::BitmapPtr bmp = fixtures::randomBitmap(1501, 1201, 24, 9);
    ASSERT_TRUE(writeBmp(path, *bmp));
    EXPECT_EQ(fileBytes(path), encodeBmp(*bmp));
}

TEST(BmpFile, FailedSaveLeavesTheOldFileByteIdentical) {
    // 300 by 300 at 8 bits is about 90 KiB, more than 64 KiB; 1500 by 1500 at
    // 24 bits about 6.4 MiB, so a 3 MiB place fills up after the first 2 MiB
    // write step has gone to the disk.
    struct Case { const char* place; const char* size; int side, bits; bool readOnly; };
    // The read-only picture is tiny and would fit into its 64 KiB, so its save can fail only
    // because of the mount.
    const Case cases[] = {
        {"full", "64k", 300, 8, false},
        {"full after a write step", "3m", 1500, 24, false},
        {"read-only", "64k", 4, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        fixtures::ScratchDir dir;
        // Declared after dir and therefore destroyed before it, while the folder it is mounted on
        // still exists.
        fixtures::TinyMount mount(dir.path(), c.size);
        if (!mount.mounted()) {
            // Skipping returns from the whole test, so the remaining cases are not tried either.
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        }
        const std::string path = dir.file("old.bmp");
        // This first picture takes 1078 + 256 = 1334 bytes and fits into even the smallest place.
        ASSERT_TRUE(writeBmp(path, *fixtures::randomBitmap(16, 16, 8, 4)));
        const Bytes before = fileBytes(path);
        // Only now, because the old picture had to be written while the mount still allowed it.
        if (c.readOnly) {
            ASSERT_TRUE(mount.makeReadOnly());
        }
        const gdi::BitmapPtr next = fixtures::randomBitmap(c.side, c.side, c.bits, 5);
        EXPECT_FALSE(writeBmp(path, *next));
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(dir.entries(), 1u);  // no temporary file left behind
    }
}

}  // namespace
