// Scenarios of the settings dialogs: image parameters, grid, library
// parameters and About, filled and answered through their controls.

#include <gtest/gtest.h>

#include <QLineEdit>

#include <algorithm>
#include <functional>

#include "app/settings_dialogs.h"
#include "platform/kit/core/controls.h"
#include "platform/kit/host_widget.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/harness.h"

namespace {

using docfix::imageLook;

// Compared whole, line break included. The 16 is written into the text, so it fits only tests that
// keep the pictogram width at 16.
const std::string NOT_MULTIPLE_16 = "Ширина изображения не кратна 16!\nРежим библиотеки будет недоступен.";

// Looks the control up anew on each call, so it is meant for use inside an answer, while the
// dialog's window exists.
kit::Hwnd field(kit::ModalDialog& d, int id) { return kit::childById(d.dialogWindow(), id); }

// Answers the next dialog: fill works its controls, then OK is clicked.
void answerWithOk(Harness& h, std::function<void(kit::ModalDialog&)> fill) {
    // The answer is queued here and runs later, when a command opens the dialog. The lambda keeps
    // its own copy of fill, but whatever fill captured by reference must still be alive when the
    // command runs.
    h.modal().answerDialog([fill](kit::ModalDialog& d) {
        fill(d);
        kit::clickButton(field(d, kit::IDOK));
        return kit::IDOK;
    });
}

// A command that opens a dialog needs its answer queued before this call. Pumping afterwards lets
// pending messages be handled before the caller looks at the state.
void run(Harness& h, int command) {
    h.command(command);
    h.pump();
}

TEST(ImageParameters, FromTheMenuKeepThePixelsAcrossADepthChange) {
    Harness h;
    // A marker pixel that lies inside the image both at 48 and at 64 columns, so it has to survive
    // the change of width and of depth.
    editImage.bitmap()->setPixel(2, 3, 0x0000FF);
    // Starts as false so that the check after the command also fails if the dialog was never
    // filled.
    bool sizeEnabled = false;
    answerWithOk(h, [&](kit::ModalDialog& d) {
        EXPECT_EQ(kit::windowText(field(d, IDC_WIDTH)), "48");
        EXPECT_TRUE(kit::isButtonChecked(field(d, IDC_DEPTH_4)));
        sizeEnabled = kit::isWindowEnabled(field(d, IDC_WIDTH));
        kit::typeText(field(d, IDC_WIDTH), "64");
        kit::clickButton(field(d, IDC_DEPTH_8));
    });
    // One record is put in beforehand, so a count of 2 later shows that the change added its own
    // record instead of merging with or replacing the earlier one.
    h.state().undoList.pushEmpty();
    run(h, res::CMD_IMAGE_PARAMETERS);
    EXPECT_TRUE(sizeEnabled);
    EXPECT_EQ(imageLook().width, 64);
    EXPECT_EQ(imageLook().depth, 8);
    EXPECT_EQ(editImage.bitmap()->getPixel(2, 3), 0x0000FFu);
    // Column 63 did not exist in the 48-wide image; columns gained by widening are white.
    EXPECT_EQ(editImage.bitmap()->getPixel(63, 0), gdi::WHITE);
    EXPECT_EQ(h.state().imageWidth, 64);
    EXPECT_EQ(h.state().bitsPerPixel, 8);
    EXPECT_TRUE(h.state().modified);
    EXPECT_EQ(h.state().undoList.count(), 2u) << "the change is a step of its own";
    // The edit surface is a bitmap separate from the document's and has to take the new size along
    // with it.
    EXPECT_EQ(h.state().editBitmap->width(), 64);
    EXPECT_EQ(h.statusPane(res::IDS_PANE_IMAGE), "64 × 48, 8 бит");
}

TEST(ImageParameters, ConfirmedAsShownOrCancelledChangeNothing) {
    for (int button : {kit::IDOK, kit::IDCANCEL}) {
        Harness h;
        const docfix::ImageLook before = imageLook();
        // With one record as the baseline, an unwanted record would make the count 2 and a cleared
        // list would make it 0.
        h.state().undoList.pushEmpty();
        h.modal().answerButton(button);
        run(h, res::CMD_IMAGE_PARAMETERS);
        EXPECT_EQ(imageLook(), before) << button;
        EXPECT_FALSE(h.state().modified) << button;
        EXPECT_EQ(h.state().undoList.count(), 1u) << button;
    }
}

// No depth button is preselected on a true-colour image, so OK keeps it.
TEST(ImageParameters, ADeeperImageKeepsItsDepthUnlessOneIsChosen) {
    Harness h;
    h.modal().answerPath(fixtures::suiteFile("g/rgb24.bmp"));
    run(h, res::CMD_OPEN);
    const docfix::ImageLook before = imageLook();
    ASSERT_EQ(before.depth, 24);
    // The -1 can only turn into 0 if the answer ran, so a dialog that never opened is not mistaken
    // for one with no button checked.
    int checked = -1;
    answerWithOk(h, [&](kit::ModalDialog& d) {
        checked = 0;
        // Each checked button adds 1 to the sum, so 0 means that none of the three is selected.
        for (int id : {IDC_DEPTH_1, IDC_DEPTH_4, IDC_DEPTH_8}) checked += kit::isButtonChecked(field(d, id));
    });
    run(h, res::CMD_IMAGE_PARAMETERS);
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(imageLook(), before);
    EXPECT_FALSE(h.state().modified);
}

// In library editing the menu's dialog changes the depth only; New's can
// make a width of part cells, which turns library mode off.
TEST(ImageParameters, AWidthOfPartCellsTurnsLibraryModeOff) {
    Harness h;
    canvasfix::libraryModeOn(h);
    ASSERT_TRUE(h.frame().libraryModeOn());
    // Filled once per dialog, in order: false from the image parameters, true from New.
    std::vector<bool> sizeEnabled;
    const auto typeForty = [&](kit::ModalDialog& d) {
        sizeEnabled.push_back(kit::isWindowEnabled(field(d, IDC_WIDTH)));
        kit::typeText(field(d, IDC_WIDTH), "40");
    };
    // The 40 is typed into a disabled field here, and the image must stay 48 wide.
    answerWithOk(h, typeForty);
    run(h, res::CMD_IMAGE_PARAMETERS);
    EXPECT_EQ(imageLook().width, 48);
    EXPECT_TRUE(h.frame().libraryModeOn());
    // The same typing now counts: 40 = 2 × 16 + 8 leaves a part cell, which brings the notice and
    // ends library mode.
    answerWithOk(h, typeForty);
    run(h, res::CMD_NEW);
    EXPECT_EQ(sizeEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(imageLook().width, 40);
    // The whole list is compared, so the first dialog must not have raised a notice either.
    EXPECT_EQ(docfix::boxTexts(h.modal()), std::vector<std::string>{NOT_MULTIPLE_16});
    EXPECT_FALSE(h.frame().libraryModeOn());
    EXPECT_FALSE(h.menuChecked(res::CMD_LIBRARY_MODE));
}

TEST(Grid, SizeFieldsFollowByImagesAndOkStoresThemWithoutModifying) {
    Harness h;
    std::vector<bool> enabled;
    answerWithOk(h, [&](kit::ModalDialog& d) {
        enabled.push_back(kit::isWindowEnabled(field(d, IDC_WIDTH)));
        // The first click on this box enables the size fields and the second one disables them
        // again, hence false, true, false. The width is typed in between, while its field accepts
        // input.
        kit::clickButton(field(d, IDC_GRID_BY_IMAGES));
        enabled.push_back(kit::isWindowEnabled(field(d, IDC_HEIGHT)));
        kit::typeText(field(d, IDC_WIDTH), "8");
        kit::clickButton(field(d, IDC_GRID_BY_IMAGES));
        enabled.push_back(kit::isWindowEnabled(field(d, IDC_WIDTH)));
        kit::clickButton(field(d, IDC_GRID_BY_PIXELS));
    });
    run(h, res::CMD_GRID);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(h.state().gridByPixels);
    EXPECT_FALSE(h.state().gridByImages);
    EXPECT_EQ(h.state().imageGridWidth, 8);  // stored while disabled too
    // The height was never typed, so it keeps its starting value while the width changes.
    EXPECT_EQ(h.state().imageGridHeight, 15);
    EXPECT_FALSE(h.state().modified);
}

TEST(LibraryParameters, ValuesAsShownKeepAnImageOfPartCells) {
    Harness h;
    // With cells of 16 × 15 this image is 2.5 cells wide and 2 high, and the dialog shows 2 and 2.
    // Applying those values would cut the width to 32, so OK on unchanged values must not touch
    // the image.
    ASSERT_TRUE(editImage.recreate(40, 30, 4, true, false));
    // The image was recreated directly, not by a command, so the editor's own record of its size
    // is set by hand to agree.
    h.state().imageWidth = 40;
    h.state().imageHeight = 30;
    const docfix::ImageLook before = imageLook();
    std::vector<std::string> shown;
    answerWithOk(h, [&](kit::ModalDialog& d) {
        for (int id : {IDC_WIDTH, IDC_HEIGHT, IDC_CELL_WIDTH, IDC_CELL_HEIGHT})
            shown.push_back(kit::windowText(field(d, id)));
    });
    run(h, res::CMD_LIBRARY_PARAMETERS);
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "2", "16", "15"}));
    EXPECT_EQ(imageLook(), before);
    EXPECT_FALSE(h.state().modified);
}

TEST(LibraryParameters, AChangedValueMakesTheImageWholeCells) {
    Harness h;
    editImage.bitmap()->setPixel(1, 1, gdi::BLACK);
    h.state().undoList.pushEmpty();
    answerWithOk(h, [](kit::ModalDialog& d) {
        // Only the columns and the cell height are changed. The 48 rows hold 3 whole cells of 15,
        // and that 3 is kept as the row count, so the new height is 3 × 10 and the image gets
        // shorter.
        kit::typeText(field(d, IDC_WIDTH), "5");
        kit::typeText(field(d, IDC_CELL_HEIGHT), "10");
    });
    run(h, res::CMD_LIBRARY_PARAMETERS);
    EXPECT_EQ(imageLook().width, 80);   // 5 × 16
    EXPECT_EQ(imageLook().height, 30);  // 3 × 10
    EXPECT_EQ(editImage.bitmap()->getPixel(1, 1), gdi::BLACK);
    EXPECT_EQ(h.state().libraryCellHeight, 10);
    EXPECT_EQ(h.state().imageHeight, 30);
    EXPECT_TRUE(h.state().modified);
    EXPECT_EQ(h.state().undoList.count(), 2u) << "the change is a step of its own";
    // Making the image whole cells does not by itself switch library mode on.
    EXPECT_FALSE(h.frame().libraryModeOn());
}

// The line under the fields lists the pictogram sizes that divide the image.
TEST(LibraryParameters, TheDivisorLineNamesTheSizesThatDivideTheImage) {
    struct Case {
        int width, height;
        const char* line;
    } cases[] = {
        {128, 15, "Делители: 16 × 15, 8 × 15, 8 × 5, 4 × 5"},
        {97, 15, "Делители: нет"},
    };
    // The second width, 97, is prime, so no pictogram width from the first line divides it and the
    // line reads as none.
    for (const Case& c : cases) {
        Harness h;
        ASSERT_TRUE(editImage.recreate(c.width, c.height, 4, false, false));
        h.state().imageWidth = c.width;
        h.state().imageHeight = c.height;
        std::string shown;
        answerWithOk(h, [&](kit::ModalDialog& d) { shown = kit::windowText(field(d, IDC_CELL_DIVISORS)); });
        run(h, res::CMD_LIBRARY_PARAMETERS);
        EXPECT_EQ(shown, c.line) << c.width << " x " << c.height;
    }
}

// Rows outside every pictogram could be reached by no tool: the toggle
// leaves library mode off, the image and library parameters turn it off,
// each with the notice naming the pictogram height.
TEST(LibraryMode, AHeightOfPartCellsLeavesItOff) {
    const std::string notice = "Высота изображения не кратна 15!\nРежим библиотеки будет недоступен.";
    struct Case {
        const char* name;
        std::function<void(Harness&)> act;
    };
    // Each case ends with a height that 15 does not divide: 48 leaves 3 rows over and 40 leaves
    // 10.
    const Case cases[] = {
        {"toggle on the 48 x 48 start-up picture", [](Harness& h) { run(h, res::CMD_LIBRARY_MODE); }},
        {"image parameters",
         [](Harness& h) {
             canvasfix::libraryModeOn(h);
             answerWithOk(h, [](kit::ModalDialog& d) { kit::typeText(field(d, IDC_HEIGHT), "40"); });
             // New is used because the image parameters dialog keeps its size fields disabled in
             // library mode.
             run(h, res::CMD_NEW);
         }},
        {"library parameters confirmed as shown",
         [](Harness& h) {
             // Set on the frame directly, since the menu command would refuse the 48-row picture,
             // as the first case shows.
             h.frame().setLibraryMode(true);
             answerWithOk(h, [](kit::ModalDialog&) {});
             run(h, res::CMD_LIBRARY_PARAMETERS);
         }},
    };
    for (const Case& c : cases) {
        Harness h;
        c.act(h);
        EXPECT_EQ(docfix::boxTexts(h.modal()), std::vector<std::string>{notice}) << c.name;
        EXPECT_FALSE(h.frame().libraryModeOn()) << c.name;
        EXPECT_FALSE(h.menuChecked(res::CMD_LIBRARY_MODE)) << c.name;
    }
}

// Each refused value: the range in a message over the dialog, which stays
// open with the value selected; Cancel then leaves everything as it was.
TEST(SettingsLimits, ValuesPastTheImageLimitAreRefusedAndTheDialogStaysOpen) {
    struct Case {
        const char* name;
        int command;
        std::function<void(kit::ModalDialog&)> fill;
        int fieldId;
        const char* message;
    };
    // Builds a fill that types one text into one field. It keeps the text as a bare pointer, which
    // is enough for the string literals passed here.
    const auto type = [](int id, const char* text) {
        return [id, text](kit::ModalDialog& d) { kit::typeText(field(d, id), text); };
    };
    // The upper bound can depend on other fields. Columns stop at 4095 because 4095 × 16 = 65520
    // fits within 65535, while 4096 × 16 = 65536 does not.
    const Case cases[] = {
        {"width 0", res::CMD_IMAGE_PARAMETERS, type(IDC_WIDTH, "0"), IDC_WIDTH, "Введите число от 1 до 65535."},
        {"height 70000", res::CMD_IMAGE_PARAMETERS, type(IDC_HEIGHT, "70000"), IDC_HEIGHT,
         "Введите число от 1 до 65535."},
        {"too many digits", res::CMD_IMAGE_PARAMETERS, type(IDC_WIDTH, "99999999999999999999999"), IDC_WIDTH,
         "Введите число от 1 до 65535."},
        {"too many bytes", res::CMD_IMAGE_PARAMETERS,
         [](kit::ModalDialog& d) {
             // Each side is within 1 to 65535 by itself; it is the combination that is refused,
             // and the height is the field that gets the blame and the narrower range.
             kit::typeText(field(d, IDC_WIDTH), "65535");
             kit::typeText(field(d, IDC_HEIGHT), "65535");
             kit::clickButton(field(d, IDC_DEPTH_8));
         },
         IDC_HEIGHT, "Введите число от 1 до 16384."},
        {"grid step 0", res::CMD_GRID,
         [](kit::ModalDialog& d) {
             // The step fields are disabled until this box is checked, so it is clicked before the
             // 0 is typed.
             kit::clickButton(field(d, IDC_GRID_BY_IMAGES));
             kit::typeText(field(d, IDC_HEIGHT), "0");
         },
         IDC_HEIGHT, "Введите число от 1 до 65535."},
        {"columns 0", res::CMD_LIBRARY_PARAMETERS, type(IDC_WIDTH, "0"), IDC_WIDTH, "Введите число от 1 до 4095."},
        {"cell width 70000", res::CMD_LIBRARY_PARAMETERS, type(IDC_CELL_WIDTH, "70000"), IDC_CELL_WIDTH,
         "Введите число от 1 до 65535."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        const docfix::ImageLook before = imageLook();
        bool stayedOpen = false;
        std::string selected, shown;
        // Queued directly instead of through answerWithOk, because the dialog has to be examined
        // after OK was refused and then closed with Cancel.
        h.modal().answerDialog([&](kit::ModalDialog& d) {
            c.fill(d);
            kit::clickButton(field(d, kit::IDOK));
            // Has to be read before Cancel is clicked, which closes the dialog and gives it a
            // result.
            stayedOpen = kit::isWindow(d.dialogWindow()) && !d.result();
            const QWidget* client = kit::hostWidget(field(d, c.fieldId));
            // The selection is read from the Qt line edit inside the control's host widget. If
            // none is found, selected stays empty and the comparison with the shown text fails.
            const QLineEdit* line = client ? client->findChild<QLineEdit*>() : nullptr;
            if (line) selected = line->selectedText().toStdString();
            shown = kit::windowText(field(d, c.fieldId));
            EXPECT_EQ(kit::getFocus(), field(d, c.fieldId));
            kit::clickButton(field(d, kit::IDCANCEL));
            return kit::IDCANCEL;
        });
        run(h, c.command);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(selected, shown);
        // Without this, an empty field with nothing selected would pass the comparison above.
        EXPECT_FALSE(shown.empty());
        // Stops the test on a mismatch, so that the next line can index the box: entry 0 is the
        // settings dialog, entry 1 the message over it.
        ASSERT_EQ(docfix::boxTexts(h.modal()), std::vector<std::string>{c.message});
        EXPECT_EQ(h.modal().asked[1].box.title, "Внимание!");
        EXPECT_EQ(imageLook(), before);
        EXPECT_EQ(h.state().imageGridHeight, 15);
        EXPECT_FALSE(h.state().modified);
    }
}

TEST(About, OpensOverTheFrameAndChangesNothing) {
    Harness h;
    std::vector<std::string> labels;
    h.modal().answerDialog([&](kit::ModalDialog& d) {
        // The captions are copied while the dialog is open, since its child windows are only
        // reachable then.
        for (kit::Hwnd child : kit::childrenOf(d.dialogWindow())) labels.push_back(kit::windowText(child));
        kit::clickButton(field(d, kit::IDOK));
        return kit::IDOK;
    });
    run(h, res::CMD_ABOUT);
    // Guards the indexing below, and also shows that no further dialog or message followed.
    ASSERT_EQ(h.modal().asked.size(), 1u);
    EXPECT_EQ(h.modal().asked[0].dialogId, 5003);
    EXPECT_EQ(h.modal().asked[0].owner, h.frameWindow());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Ралмина"), labels.end());
    EXPECT_FALSE(h.state().modified);
}

}  // namespace
