// The clipboard service's seam: the in-memory clipboard keeps what was put,
// takes and puts only while open, and the session opens and closes it.

#include <gtest/gtest.h>

#include "platform/kit/core/clipboard.h"

using namespace kit;

namespace {

// A stand-alone payload, not a loadable bitmap: the tests only compare it byte for byte, so
// nothing may try to decode it.
const std::vector<std::uint8_t> BMP_BYTES = {'B', 'M', 1, 2, 3};

// A 3 by 2 picture at 4 bits, every pixel a different entry of its table.
gdi::BitmapPtr fourBitPicture() {
    // Each entry gets its own colour, so a wrong index shows up as a wrong pixel. The largest
    // index, 15, gives 240, 135 and 45, which still fit in a byte each.
    std::vector<gdi::RgbQuad> table(16);
    for (int i = 0; i < 16; ++i) table[i] = gdi::toQuad(gdi::rgb(i * 16, 255 - i * 8, i * 3));
    gdi::BitmapPtr p = gdi::Bitmap::create(3, 2, 4, table);
    // The values run from 5 to 10, inside the 16-entry table: pixel (2, 1) gets 5 + 3 + 2 = 10,
    // which is the colour (160, 175, 30).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) p->setValue(x, y, std::uint32_t(5 + y * 3 + x));
    return p;
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { setClipboard(&board); }
    // The service holds the address of a member of this fixture, so it has to be uninstalled
    // before the fixture is destroyed.
    void TearDown() override { setClipboard(nullptr); }

    // Puts the contents in a session of its own as owner 7. The session closes on return, which
    // lets the test open the next one. A failed assertion here leaves only this helper, and the
    // test itself carries on.
    void put(ClipboardContents c) {
        ClipboardSession s(7);
        ASSERT_TRUE(s.opened());
        s->setContents(std::move(c));
    }

    InMemoryClipboard board;
};

TEST_F(ClipboardTest, WhatIsPutComesBackInLaterSessions) {
    ClipboardContents c;
    c.picture = fourBitPicture();
    c.formats = {{"image/bmp", BMP_BYTES}, {"text/plain", {'x'}}};
    put(std::move(c));
    EXPECT_EQ(board.lastOwner, 7u);
    EXPECT_FALSE(board.isOpen());

    ClipboardSession s(9);
    ASSERT_TRUE(s.opened());
    EXPECT_EQ(s->formats(), (std::vector<std::string>{"image/bmp", "text/plain"}));
    EXPECT_EQ(s->data(MIME_BMP), BMP_BYTES);
    // A type that was not put gives no value, as distinct from an empty byte string.
    EXPECT_EQ(s->data(MIME_PNG), std::nullopt);
    gdi::BitmapPtr got = s->picture();
    ASSERT_NE(got, nullptr);
    // The 4-bit picture comes back at 32 bits per pixel, so the loop below compares colours
    // through getPixel; the stored pixel values are table indices on one side only.
    EXPECT_EQ(got->bitsPerPixel(), 32);
    const gdi::BitmapPtr want = fourBitPicture();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(got->getPixel(x, y), want->getPixel(x, y)) << x << "," << y;
    EXPECT_NE(board.contents().picture, nullptr) << "taking the picture leaves it on the clipboard";
}

TEST_F(ClipboardTest, NewContentsReplaceAllOfTheOld) {
    ClipboardContents first;
    first.picture = fourBitPicture();
    first.formats = {{"image/bmp", BMP_BYTES}};
    put(std::move(first));
    // Neither a picture nor BMP bytes are in the second contents, so either one turning up below
    // would mean that the two puts were merged.
    put({nullptr, {{"text/plain", {'a'}}}});
    ClipboardSession s(7);
    EXPECT_EQ(s->formats(), std::vector<std::string>{"text/plain"});
    EXPECT_EQ(s->picture(), nullptr);
    EXPECT_EQ(s->data(MIME_BMP), std::nullopt);
}

TEST_F(ClipboardTest, AClipboardThatCannotBeOpenedIsLeftAlone) {
    put({fourBitPicture(), {{"image/bmp", BMP_BYTES}}});
    board.failOpen = true;
    {
        ClipboardSession s(7);
        EXPECT_FALSE(s.opened());
        // Calls through a session that was refused are still allowed: the put does nothing and the
        // reads find nothing, although the board does hold a picture.
        s->setContents({nullptr, {}});
        EXPECT_EQ(s->data(MIME_BMP), std::nullopt);
        EXPECT_EQ(s->picture(), nullptr);
    }
    // The refused session has already ended at the brace above, so this second one shows what its
    // whole life, destructor included, left behind.
    board.failOpen = false;
    ClipboardSession s(7);
    EXPECT_EQ(s->data(MIME_BMP), BMP_BYTES) << "a refused session must not change the contents";
}

TEST_F(ClipboardTest, ASessionInsideAnOpenOneFailsAndLeavesTheOuterOneOpen) {
    ClipboardSession outer(7);
    ASSERT_TRUE(outer.opened());
    {
        // The inner block makes the refused session's destructor run while the outer one is open.
        // It must not close a clipboard it never opened, nor leave its owner 8 behind.
        ClipboardSession inner(8);
        EXPECT_FALSE(inner.opened());
    }
    EXPECT_TRUE(board.isOpen());
    EXPECT_EQ(board.lastOwner, 7u);
}

TEST_F(ClipboardTest, HoldsPictureForAPictureOrPictureBytesAndAskedWhileClosed) {
    struct Case {
        const char* name;
        bool picture;
        std::vector<std::string> mimes;
        bool holds;
    };
    const Case cases[] = {
        {"empty", false, {}, false},
        {"picture only", true, {}, true},
        {"BMP bytes", false, {"image/bmp"}, true},
        {"PNG bytes", false, {"text/plain", "image/png"}, true},
        {"text only", false, {"text/plain"}, false},
        {"a type no reader here knows", false, {"image/x-ms-bmp"}, false},
    };
    for (const Case& c : cases) {
        ClipboardContents contents;
        if (c.picture) contents.picture = fourBitPicture();
        // The single byte is no valid picture of any type, so the answer can rest only on the type
        // names.
        for (const std::string& m : c.mimes) contents.formats.push_back({m, {1}});
        // Contents are replaced by each put, so no case sees the formats of the one before. The
        // session is closed again by the time holdsPicture is asked.
        put(std::move(contents));
        EXPECT_EQ(board.holdsPicture(), c.holds) << c.name;
    }
}

TEST_F(ClipboardTest, PicturesOverTheSizeCapAreRefused) {
    struct Case {
        int width, height;
        bool taken;
    };
    // The cap is inclusive and holds for each side by itself: a side of exactly MAX_PICTURE_SIDE
    // is taken, one pixel more is refused in width or in height, however small the other side is.
    const Case cases[] = {{MAX_PICTURE_SIDE, 1, true}, {MAX_PICTURE_SIDE + 1, 1, false},
                          {1, MAX_PICTURE_SIDE + 1, false}};
    for (const Case& c : cases) {
        put({gdi::Bitmap::createMonochrome(c.width, c.height), {}});
        ClipboardSession s(7);
        EXPECT_EQ(s->picture() != nullptr, c.taken) << c.width << "x" << c.height;
    }
}

// Runs without the fixture because it needs the service with nothing installed.
TEST(ClipboardService, AnInMemoryOneServesUntilAnotherIsInstalled) {
    Clipboard& fallback = clipboard();
    EXPECT_NE(dynamic_cast<InMemoryClipboard*>(&fallback), nullptr);
    InMemoryClipboard mine;
    setClipboard(&mine);
    EXPECT_EQ(&clipboard(), &mine);
    // Must come before mine goes out of scope. The same fallback object is back afterwards, not a
    // new one.
    setClipboard(nullptr);
    EXPECT_EQ(&clipboard(), &fallback);
}

}  // namespace
