// Scenarios of the mask colour: the dialog's offers and choice, one undo
// step, the title; the checkerboard on the canvas, the preview and the
// library grid, and off with its check item; the marks of the colour cells
// and the palette window; PNG saves keeping the choice.

#include <gtest/gtest.h>

#include <functional>

#include "app/mask_color_dialog.h"
#include "image/image_file.h"
#include "image/mask_color.h"
#include "image/png_file.h"
#include "image/standard_colors.h"
#include "panels/library_panel.h"
#include "platform/kit/core/controls.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/harness.h"

namespace {

constexpr gdi::ColorRef GREY = 0xC0C0C0;  // entry 1 of the standard 16 colours

kit::Hwnd control(kit::ModalDialog& d, int id) { return kit::childById(d.dialogWindow(), id); }

void run(Harness& h, int command) {
    h.command(command);
    h.pump();
}

// The mask dialog answered: fill works its controls, then OK.
void chooseMask(Harness& h, std::function<void(kit::ModalDialog&)> fill) {
    h.modal().answerDialog([fill](kit::ModalDialog& d) {
        fill(d);
        kit::clickButton(control(d, kit::IDOK));
        return kit::IDOK;
    });
    run(h, res::CMD_MASK_COLOR);
}
void chooseButton(Harness& h, int id) {
    chooseMask(h, [id](kit::ModalDialog& d) { kit::clickButton(control(d, id)); });
}

// A 4-bit 48 x 48 image on the standard table: grey left of x = 24, black
// right of it.
void greyAndBlack(Harness& h) {
    canvasfix::newImage(h, 4, [](const gdi::Bitmap&, int x, int) { return x < 24 ? GREY : gdi::BLACK; });
}

// What the dialog shows of its offers: each shown button's caption, and the
// button checked.
struct Shown {
    std::vector<std::string> offers;
    int checked = 0;
};
Shown shownOffers(kit::ModalDialog& d) {
    Shown s;
    for (int i = 0; i < MASK_OFFERS_SHOWN; ++i) {
        const kit::Hwnd b = control(d, IDC_MASK_OFFER_FIRST + i);
        if (kit::windowStyle(b) & kit::WS_VISIBLE) s.offers.push_back(kit::windowText(b));
    }
    for (int id = IDC_MASK_NONE; id <= IDC_MASK_BY_INDEX; ++id)
        if (kit::isButtonChecked(control(d, id))) s.checked = id;
    return s;
}

class MaskColorTest : public ::testing::Test {
protected:
    void open(const std::string& path) {
        h.state().modified = false;  // no question before the file dialog
        h.modal().answerPath(path);
        run(h, res::CMD_OPEN);
    }
    // A 16 x 15 4-bit PNG on the standard table whose clear entry is mask.
    std::string pngWithMask(int mask) {
        const std::string path = dir.file("m" + std::to_string(mask) + ".png");
        gdi::BitmapPtr b = gdi::Bitmap::create(16, 15, 4, defaultColorTable(4));
        std::string reason;
        EXPECT_TRUE(writePng(path, *b, {0, 0, mask}, reason)) << reason;
        return path;
    }

    Harness h;
    fixtures::ScratchDir dir;
};

TEST_F(MaskColorTest, TheDialogOffersTheToolBarGreyAndTheFilesOwnEntry) {
    struct Case {
        const char* name;
        std::function<void()> load;
        std::vector<std::string> offers;
        int checked;
    };
    const Case cases[] = {
        {"a grey table", [&] { greyAndBlack(h); }, {"Серый панели инструментов (индекс 1)"}, IDC_MASK_NONE},
        {"a PNG with tRNS", [&] { open(pngWithMask(3)); },
         {"Серый панели инструментов (индекс 1)", "Прозрачный цвет файла (индекс 3)"}, IDC_MASK_OFFER_FIRST + 1},
        {"a PNG clear in grey", [&] { open(pngWithMask(1)); }, {"Серый, прозрачный цвет файла (индекс 1)"},
         IDC_MASK_OFFER_FIRST},
        {"no grey",
         [&] {
             editImage.file = {};  // as New leaves it
             canvasfix::newImage(h, 1, [](const gdi::Bitmap&, int, int) { return gdi::WHITE; });
         },
         {}, IDC_MASK_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.load();
        Shown shown;
        h.modal().answerDialog([&](kit::ModalDialog& d) {
            shown = shownOffers(d);
            return kit::IDCANCEL;
        });
        run(h, res::CMD_MASK_COLOR);
        EXPECT_EQ(shown.offers, c.offers);
        EXPECT_EQ(shown.checked, c.checked);
    }
}

// Each choice is one step: the title names the mask, Undo takes it back.
// An index past the table is refused and the dialog stays open.
TEST_F(MaskColorTest, AChoiceIsOneUndoStepAndTheTitleShowsIt) {
    greyAndBlack(h);
    h.state().modified = false;
    h.nudge();
    h.pump();
    ASSERT_EQ(h.title(), "Ралмина - <без имени>");
    chooseButton(h, IDC_MASK_OFFER_FIRST);
    EXPECT_EQ(maskEntry(editImage), 1);
    EXPECT_EQ(h.title(), "Ралмина - <без имени> (маска: 1) *");
    EXPECT_EQ(h.state().undoList.count(), 1u);

    h.modal().answerDialog([&](kit::ModalDialog& d) {
        kit::typeText(control(d, IDC_MASK_INDEX), "16");
        h.pump();
        EXPECT_TRUE(kit::isButtonChecked(control(d, IDC_MASK_BY_INDEX)));
        EXPECT_EQ(kit::windowText(control(d, IDC_MASK_INDEX_COLOR)), "");
        kit::typeText(control(d, IDC_MASK_INDEX), "1");
        h.pump();
        EXPECT_EQ(kit::windowText(control(d, IDC_MASK_INDEX_COLOR)), "Индекс 1: #C0C0C0");
        kit::typeText(control(d, IDC_MASK_INDEX), "16");
        h.pump();
        kit::clickButton(control(d, kit::IDOK));
        return kit::IDCANCEL;
    });
    run(h, res::CMD_MASK_COLOR);
    EXPECT_EQ(docfix::boxTexts(h.modal()), std::vector<std::string>{"Введите число от 0 до 15."});
    EXPECT_EQ(maskEntry(editImage), 1);

    chooseMask(h, [&](kit::ModalDialog& d) {
        kit::typeText(control(d, IDC_MASK_INDEX), "5");
        h.pump();
    });
    EXPECT_EQ(maskEntry(editImage), 5);
    chooseButton(h, IDC_MASK_NONE);
    EXPECT_EQ(maskEntry(editImage), std::nullopt);
    EXPECT_EQ(h.title(), "Ралмина - <без имени> *");

    for (std::optional<int> want : {std::optional(5), std::optional(1), std::optional<int>()}) {
        run(h, res::CMD_UNDO);
        EXPECT_EQ(maskEntry(editImage), want);
    }
    run(h, res::CMD_REDO);
    EXPECT_EQ(maskEntry(editImage), 1);
    EXPECT_EQ(h.title(), "Ралмина - <без имени> (маска: 1) *");
}

// A PNG writes the chosen entry as its tRNS; a BMP has no place for it, and
// the document keeps it beside the file while the program runs.
TEST_F(MaskColorTest, APngSavesTheChoiceAndABmpKeepsItBesideTheDocument) {
    open(pngWithMask(3));
    chooseButton(h, IDC_MASK_OFFER_FIRST);
    run(h, res::CMD_SAVE);
    const PictureRead back = readPng(dir.file("m3.png"));
    ASSERT_TRUE(back.bitmap) << back.reason;
    EXPECT_EQ(back.layout.maskIndex, 1);

    h.modal().answerPath(dir.file("m.bmp"));
    run(h, res::CMD_SAVE_AS);
    EXPECT_EQ(h.title(), "Ралмина - m.bmp (маска: 1)");
    h.modal().answerPath(dir.file("again.png"));
    run(h, res::CMD_SAVE_AS);
    EXPECT_EQ(readPng(dir.file("again.png")).layout.maskIndex, 1);
}

// Mask pixels show as the checkerboard laid on document pixels at every
// zoom, their index unchanged; the check item turns it off.
TEST_F(MaskColorTest, MaskPixelsShowAsACheckerboardUntilTurnedOff) {
    greyAndBlack(h);
    chooseButton(h, IDC_MASK_OFFER_FIRST);
    struct Probe {
        int x, y;
        gdi::ColorRef shown;
    };
    const Probe probes[] = {{2, 3, MASK_CHECKER_DARK}, {3, 3, MASK_CHECKER_LIGHT}, {30, 3, gdi::BLACK}};
    const auto canvasAt = [&](const Probe& p) {
        const int pitch = h.state().pixelPitch();
        return h.surface(h.canvasWindow())->getPixel(6 + p.x * pitch + pitch / 2, 6 + p.y * pitch + pitch / 2);
    };
    for (int zoom : {0, 3}) {
        h.state().zoomIndex = zoom;
        h.state().refreshZoom();
        h.post(h.frameWindow(), UM_FRAME_REFRESH, 1, 0);
        h.pump();
        SCOPED_TRACE(h.state().pixelPitch());
        for (const Probe& p : probes) {
            EXPECT_EQ(canvasAt(p), p.shown) << p.x << "," << p.y;
            EXPECT_EQ(h.surface(h.state().previewWindow)->getPixel(p.x, p.y), p.shown) << p.x << "," << p.y;
        }
    }
    EXPECT_EQ(editImage.bitmap()->getValue(2, 3), 1u);
    EXPECT_TRUE(h.menuChecked(res::CMD_SHOW_MASK));
    run(h, res::CMD_SHOW_MASK);
    EXPECT_FALSE(h.menuChecked(res::CMD_SHOW_MASK));
    EXPECT_EQ(canvasAt(probes[0]), GREY);
    EXPECT_EQ(h.surface(h.state().previewWindow)->getPixel(2, 3), GREY);
}

// In library mode the grid shows each pictogram's mask pixels so too; the
// colour cells and the palette window mark the entry.
TEST_F(MaskColorTest, TheGridShowsTheCheckerboardAndTheColourViewsMarkTheEntry) {
    greyAndBlack(h);
    canvasfix::libraryModeOn(h);
    chooseButton(h, IDC_MASK_OFFER_FIRST);
    LibraryGridView& grid = h.frame().clientPane().splitter().libraryPanel()->grid();
    const gdi::Rect cell = grid.cellPlace({1, 0});  // document pixels 16..31 across
    const gdi::Bitmap& shown = *h.surface(grid.hwnd());
    EXPECT_EQ(shown.getPixel(cell.left + 2, cell.top + 3), maskCheckerColor(18, 3));
    EXPECT_EQ(shown.getPixel(cell.left + 3, cell.top + 3), maskCheckerColor(19, 3));
    EXPECT_EQ(shown.getPixel(cell.left + 9, cell.top + 3), gdi::BLACK);

    const ColorPalette& cells = h.frame().clientPane().sidePanel().colorPalette();
    EXPECT_TRUE(cells.cell(1)->masked());
    EXPECT_FALSE(cells.cell(0)->masked());
    run(h, res::CMD_PALETTE_WINDOW);
    EXPECT_EQ(h.frame().paletteWindow()->grid().entries().mask, 1);
    run(h, res::CMD_UNDO);
    EXPECT_FALSE(cells.cell(1)->masked());
    EXPECT_EQ(h.frame().paletteWindow()->grid().entries().mask, -1);
}

}  // namespace
