// Paste of broken picture bytes from another program, on Qt's clipboard
// within this process: refused with the message, nothing changed.

#include <gtest/gtest.h>

#include "image/bmp_file.h"
#include "platform/kit/core/clipboard.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/harness.h"

namespace {

// The first half of a BMP file, as a program that stopped writing it might
// offer it: our reader refuses it, and Qt's would make a picture whose
// missing rows are whatever its memory held.
TEST(ClipboardFaults, TheFirstHalfOfABmpIsRefusedAsUnreadable) {
    Harness h;
    const std::vector<std::uint8_t> bmp = encodeBmp(*gdi::Bitmap::create(40, 30, 24));
    {
        kit::ClipboardSession board(1);
        ASSERT_TRUE(board.opened());
        board->setContents({nullptr, {{"image/bmp", {bmp.begin(), bmp.begin() + std::ptrdiff_t(bmp.size() / 2)}}}});
    }
    const docfix::ImageLook before = docfix::imageLook();
    h.modal().answerButton(kit::IDOK);
    h.command(res::CMD_PASTE);
    h.pump();
    ASSERT_EQ(h.modal().asked.size(), 1u);
    EXPECT_EQ(h.modal().asked[0].box.text, res::loadString(res::IDS_PASTE_UNREADABLE));
    EXPECT_EQ(docfix::imageLook(), before);
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_TRUE(h.state().undoList.empty());
}

}  // namespace
