// Scenarios of the commands that replace the whole image, undone and redone
// as steps of the drawing history.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/settings_dialogs.h"
#include "canvas/tool_values.h"
#include "image/image_snapshot.h"
#include "image/replace_image.h"
#include "platform/kit/core/clipboard.h"
#include "platform/kit/core/controls.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/history_fixtures.h"
#include "tests/image/image_fixtures.h"

namespace {

constexpr int SELECT_RECT = 18;  // the tool palette's index

using histfix::documentBytes;
using histfix::DocumentBytes;

kit::Hwnd field(kit::ModalDialog& d, int id) { return kit::childById(d.dialogWindow(), id); }

// A random 8-bit picture of 48 by 48 with a table of its own, as the image.
void randomPicture(Harness& h) {
    ASSERT_TRUE(replaceImage([](EditImage& image) {
        image.replaceBitmap(fixtures::randomBitmap(48, 48, 8, 5));
        return true;
    }));
    rebuildEditArea();
    h.pump();
}

void imageParameters(Harness& h, const char* width, int depthButton) {
    h.modal().answerDialog([=](kit::ModalDialog& d) {
        kit::typeText(field(d, IDC_WIDTH), width);
        kit::clickButton(field(d, depthButton));
        kit::clickButton(field(d, kit::IDOK));
        return kit::IDOK;
    });
    h.command(res::CMD_IMAGE_PARAMETERS);
    h.pump();
}

void libraryParameters(Harness& h) {
    h.modal().answerDialog([](kit::ModalDialog& d) {
        kit::typeText(field(d, IDC_WIDTH), "2");
        kit::typeText(field(d, IDC_CELL_HEIGHT), "10");
        kit::clickButton(field(d, kit::IDOK));
        return kit::IDOK;
    });
    h.command(res::CMD_LIBRARY_PARAMETERS);
    h.pump();
}

// The corner handle of the 48 by 48 image at 1:1 dragged to (30, 30).
void resizeByHandle(Harness& h, bool stretch) {
    canvasfix::chooseTool(h, canvasfix::PENCIL);
    h.post(h.canvasWindow(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(57, 57));
    h.post(h.canvasWindow(), kit::WM_MOUSEMOVE, kit::MK_LBUTTON, kit::makeLong(30, 30));
    h.post(h.canvasWindow(), kit::WM_LBUTTONUP, stretch ? kit::WParam(kit::MK_SHIFT) : 0, kit::makeLong(30, 30));
    h.pump();
}

void pasteLarger(Harness& h) {
    gdi::BitmapPtr picture = gdi::Bitmap::create(64, 20, 24);
    gdi::DC(picture.get()).fillRect({0, 0, 64, 20}, gdi::Brush::solid(0x00FF00));
    {
        kit::ClipboardSession board(1);
        ASSERT_TRUE(board.opened());
        board->setContents({std::move(picture), {}});
    }
    h.modal().answerButton(kit::IDOK);
    h.command(res::CMD_PASTE);
    h.pump();
}

struct Command {
    const char* name;
    std::function<void(Harness&)> run;
};

const Command COMMANDS[] = {
    {"depth 8 to 1", [](Harness& h) { imageParameters(h, "48", IDC_DEPTH_1); }},
    {"width 30 at depth 4", [](Harness& h) { imageParameters(h, "30", IDC_DEPTH_4); }},
    {"library parameters", libraryParameters},
    {"resize drag, cut", [](Harness& h) { resizeByHandle(h, false); }},
    {"resize drag, stretched", [](Harness& h) { resizeByHandle(h, true); }},
};

// Each command after a pencil dot: Undo gives the image back byte for byte,
// Redo the command's image, and a second Undo takes the dot away too.
TEST(ImageUndo, EveryCommandIsOneStepUndoneAndRedoneByteForByte) {
    for (const Command& c : COMMANDS) {
        Harness h;
        randomPicture(h);
        canvasfix::chooseTool(h, canvasfix::PENCIL);
        canvasfix::press(h, 3, 3);
        canvasfix::release(h, 3, 3);
        const DocumentBytes dotted = documentBytes();
        c.run(h);
        const DocumentBytes after = documentBytes();
        ASSERT_NE(after, dotted) << c.name;
        h.nudge();
        h.pump();
        EXPECT_TRUE(h.toolBarEnabled(res::CMD_UNDO)) << c.name;
        histfix::expectStepUndoneAndRedone(h, dotted, after, c.name);
        histfix::undo(h);
        EXPECT_NE(documentBytes(), dotted) << c.name << ": the dot is gone too";
        histfix::redo(h);
        histfix::redo(h);
        EXPECT_EQ(documentBytes(), after) << c.name << ": all redone";
    }
}

struct HintedCommand {
    const char* name;
    std::function<void(Harness&)> run;
    int hint;
    std::vector<long long> values;  // empty: the image's size after the command
    int steps = 1;                  // a paste that enlarges is two
};

const HintedCommand HINTED_COMMANDS[] = {
    {"depth 8 to 1", [](Harness& h) { imageParameters(h, "48", IDC_DEPTH_1); }, res::IDS_HINT_IMAGE_DEPTH, {8, 1}},
    {"width 300", [](Harness& h) { imageParameters(h, "300", IDC_DEPTH_8); }, res::IDS_HINT_IMAGE_SIZE, {300, 48}},
    {"width 300 at depth 4", [](Harness& h) { imageParameters(h, "300", IDC_DEPTH_4); },
     res::IDS_HINT_IMAGE_SIZE_DEPTH, {300, 48, 8, 4}},
    {"resize drag", [](Harness& h) { resizeByHandle(h, false); }, res::IDS_HINT_IMAGE_SIZE, {}},
    {"paste-enlarge", pasteLarger, res::IDS_HINT_PASTE_ENLARGED, {64, 48}, 2},
};

std::string hintText(const HintedCommand& c, const EditorState& s) {
    const std::vector<long long> v =
        c.values.empty() ? std::vector<long long>{s.imageWidth, s.imageHeight} : c.values;
    return res::formatString(c.hint, {v[0], v[1], v.size() > 2 ? v[2] : 0, v.size() > 3 ? v[3] : 0});
}

void expectUndoRedoEnabled(Harness& h, bool undo, bool redo, const std::string& what) {
    h.nudge();
    h.pump();
    EXPECT_EQ(h.toolBarEnabled(res::CMD_UNDO), undo) << what;
    EXPECT_EQ(h.menuEnabled(res::CMD_UNDO), undo) << what;
    EXPECT_EQ(h.toolBarEnabled(res::CMD_REDO), redo) << what;
    EXPECT_EQ(h.menuEnabled(res::CMD_REDO), redo) << what;
}

// The hint pane names what the command changed, with the real values, and
// Undo is on offer; Undo takes the hint away, and once the command is
// undone Redo is on offer.
TEST(ImageUndo, CommandsThatReplaceTheImageShowAHint) {
    for (const HintedCommand& c : HINTED_COMMANDS) {
        Harness h;
        randomPicture(h);
        ASSERT_EQ(h.statusPane(kit::DEFAULT_PANE), "") << c.name;
        const DocumentBytes before = documentBytes();
        c.run(h);
        ASSERT_NE(documentBytes(), before) << c.name;
        EXPECT_EQ(h.statusPane(kit::DEFAULT_PANE), hintText(c, h.state())) << c.name;
        expectUndoRedoEnabled(h, true, false, c.name);
        histfix::undo(h);
        EXPECT_EQ(h.statusPane(kit::DEFAULT_PANE), "") << c.name << ": undone";
        for (int k = 1; k < c.steps; ++k) histfix::undo(h);
        EXPECT_EQ(documentBytes(), before) << c.name << ": undone";
        expectUndoRedoEnabled(h, false, true, std::string(c.name) + ": undone");
    }
}

// The next menu takes the hint's place, as it does any hint's.
TEST(ImageUndo, AMenuTakesTheHintAway) {
    Harness h;
    randomPicture(h);
    imageParameters(h, "48", IDC_DEPTH_4);
    ASSERT_NE(h.statusPane(kit::DEFAULT_PANE), "");
    h.hoverMenuItem(res::CMD_UNDO);
    h.closeMenus();
    EXPECT_EQ(h.statusPane(kit::DEFAULT_PANE), "");
}

// A floating selection goes down before the command, as a step of its own:
// the first Undo gives the image with it, the second the image without.
TEST(ImageUndo, AFloatingSelectionGoesDownAsItsOwnStep) {
    Harness h;
    randomPicture(h);
    const DocumentBytes first = documentBytes();
    const gdi::ColorRef lifted = canvasfix::docPixel(5, 5);
    canvasfix::chooseTool(h, SELECT_RECT);
    canvasfix::startSelectionMove(h, 20, 20);
    canvasfix::release(h, 20, 20);
    ASSERT_TRUE(h.state().selectionActive);
    imageParameters(h, "48", IDC_DEPTH_1);
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(h.state().bitsPerPixel, 1);
    histfix::undo(h);
    EXPECT_EQ(h.state().bitsPerPixel, 8);
    EXPECT_EQ(canvasfix::docPixel(19, 19), lifted) << "the selection lies where it was moved";
    histfix::expectCanvasOnDocument("the selection put down");
    histfix::undo(h);
    EXPECT_EQ(documentBytes(), first);
}

// A paste larger than the image: the enlargement and the paste are two steps.
TEST(ImageUndo, APasteThatEnlargesIsTwoSteps) {
    Harness h;
    randomPicture(h);
    const DocumentBytes first = documentBytes();
    pasteLarger(h);
    ASSERT_EQ(h.state().imageWidth, 64);
    const DocumentBytes enlarged = documentBytes();
    histfix::undo(h);
    EXPECT_EQ(documentBytes(), enlarged) << "the paste went first";
    histfix::undo(h);
    EXPECT_EQ(documentBytes(), first);
    histfix::redo(h);
    EXPECT_EQ(documentBytes(), enlarged);
    histfix::redo(h);
    const gdi::Bitmap& doc = *editImage.bitmap();
    EXPECT_EQ(canvasfix::docPixel(63, 19), doc.decode(doc.encode(0x00FF00))) << "the paste came back";
}

// Past the memory limit the records go to temporary files; Undo and Redo
// read them back byte for byte, and Undo's hint tells where they are.
TEST(ImageUndo, RecordsSpilledToDiskComeBack) {
    Harness h;
    randomPicture(h);
    ImageSnapshot::setMemoryLimit(0);
    const DocumentBytes first = documentBytes();
    imageParameters(h, "48", IDC_DEPTH_4);
    const DocumentBytes fourBits = documentBytes();
    imageParameters(h, "40", IDC_DEPTH_1);
    const DocumentBytes oneBit = documentBytes();
    EXPECT_GE(h.state().undoList.diskBytes(), 48u * 48u / 2) << "the 8-bit rows at least";
    EXPECT_EQ(ImageSnapshot::memoryInUse(), 0u);
    h.hoverMenuItem(res::CMD_UNDO);
    EXPECT_NE(h.statusHint().find("КБ на диске"), std::string::npos) << h.statusHint();
    h.closeMenus();
    histfix::expectStepUndoneAndRedone(h, fourBits, oneBit, "1 bit");
    histfix::undo(h);
    EXPECT_EQ(documentBytes(), first);
    ImageSnapshot::setMemoryLimit(std::size_t(256) << 20);
}

// An Undo whose image cannot be made shows the cannot-create message and
// leaves the image and both lists as they were; the next Undo that can be
// had works.
TEST(ImageUndo, OutOfMemoryOnUndoChangesNothing) {
    Harness h;
    randomPicture(h);
    const DocumentBytes first = documentBytes();
    imageParameters(h, "48", IDC_DEPTH_1);
    const DocumentBytes after = documentBytes();
    ImageSnapshot::setBitmapMaker([](int, int, int, std::span<const gdi::RgbQuad>) { return nullptr; });
    h.modal().asked.clear();
    histfix::undo(h);
    ImageSnapshot::setBitmapMaker({});
    EXPECT_EQ(docfix::boxTexts(h.modal()), std::vector<std::string>{res::loadString(res::IDS_CANNOT_CREATE)});
    EXPECT_EQ(documentBytes(), after);
    EXPECT_EQ(h.state().undoList.count(), 1u);
    EXPECT_TRUE(h.state().redoList.empty());
    histfix::undo(h);
    EXPECT_EQ(documentBytes(), first);
}

}  // namespace
