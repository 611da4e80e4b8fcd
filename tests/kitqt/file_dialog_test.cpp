// The file dialogs and file drops on Qt: what the Open and Save dialogs are
// set up with, what a chosen name comes back as, and drops of local files
// arriving as WM_DROPFILES with their paths.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <fstream>
#include <functional>

#include "platform/kit/core/file_drop.h"
#include "platform/kit/core/loop.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/qt_file_drop.h"
#include "platform/kit/qt_modal.h"
#include "tests/image/image_fixtures.h"
#include "tests/kit/recorder.h"

using namespace kit;

namespace {

// What a file dialog showed when it opened.
struct Seen {
    QStringList filters;
    QString selectedFilter, suffix, directory;
    // The starting values of mode and caseSensitive are the opposite of what the tests expect
    // (ExistingFile, false), so a look that was not taken cannot pass for a good one.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool caseSensitive = true;
};

// Runs ask while a timer looks at the dialog it opens and answers with answer.
std::optional<std::string> runDialog(const std::function<std::optional<std::string>()>& ask, Seen& seen,
                                     const std::function<void(QFileDialog&)>& answer) {
    // ask blocks in the dialog's own event loop, so the timer is set first and fires from inside
    // that loop. The lambda holds references to this call's arguments, which requires ask to run
    // the loop before it returns.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return ADD_FAILURE() << "no file dialog";
        const auto* model = d->findChild<QFileSystemModel*>();
        // Everything is copied out before answer runs, since answer closes the dialog.
        seen = {d->nameFilters(), d->selectedNameFilter(), d->defaultSuffix(), d->directory().absolutePath(),
                d->fileMode(), model && (model->filter() & QDir::CaseSensitive)};
        answer(*d);
    });
    return ask();
}

// initialPath may name a file or a folder: the tests pass both, and the dialog opens in the folder
// either way. The extension is given with its dot, while Qt reports the suffix without it.
FileDialogRequest bitmapRequest(const std::string& initialPath) {
    FileDialogRequest r;
    r.filters = {{"All", "*"}, {"MS Windows Bitmap", "*.bmp"}};
    r.initialPath = initialPath;
    r.defaultExtension = ".bmp";
    return r;
}

TEST(FileDialogs, SaveAddsTheDefaultExtensionAndShowsBothFiltersFirstChosen) {
    fixtures::ScratchDir dir;
    qt::QtModal modal;
    Seen seen;
    const auto chosen = runDialog([&] { return modal.saveFile(bitmapRequest(dir.file("old.bmp"))); }, seen,
                                  [&](QFileDialog& d) {
                                      // The name is typed without an extension, and no pic.bmp
                                      // exists in the fresh folder, so the dialog closes with no
                                      // question about replacing.
                                      d.selectFile(QString::fromStdString(dir.file("pic")));
                                      // QFileDialog makes accept protected, but it is public in
                                      // QDialog. The call is virtual, so the file dialog's own
                                      // accept still runs.
                                      static_cast<QDialog&>(d).accept();  // as the Save button does
                                  });
    EXPECT_EQ(chosen, dir.file("pic.bmp"));
    EXPECT_EQ(seen.filters, (QStringList{"All (*)", "MS Windows Bitmap (*.bmp)"}));
    EXPECT_EQ(seen.selectedFilter, "All (*)");
    EXPECT_EQ(seen.suffix, "bmp");
    // The request named old.bmp inside the scratch folder; the dialog must open in that folder,
    // with the file name split off.
    EXPECT_EQ(seen.directory.toStdString(), dir.path());
    EXPECT_FALSE(seen.caseSensitive);  // "*.bmp" finds PIC.BMP too
}

// Answers whatever modal window comes up next, in order: a file dialog with
// a name (accepted), a message box with the caption of the button to press.
class ModalScript {
public:
    struct Step {
        bool fileDialog;
        QString answer;
    };
    // The calls under test block, so the script has to exist before them: its timer ticks every 5
    // ms inside whatever event loop the modal window runs.
    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start(5);
    }
    std::vector<QString> boxTexts;
    std::size_t done() const { return next_; }

private:
    void act() {
        QWidget* w = QApplication::activeModalWidget();
        // A box just answered can still be the active window at the next tick; comparing with
        // last_ keeps it from using up the following step.
        if (!w || w == last_ || next_ >= steps_.size()) return;
        const Step& step = steps_[next_];
        auto* dialog = qobject_cast<QFileDialog*>(w);
        auto* box = qobject_cast<QMessageBox*>(w);
        if (step.fileDialog && dialog) {
            dialog->selectFile(step.answer);
            static_cast<QDialog*>(dialog)->accept();
        } else if (!step.fileDialog && box) {
            // The text is taken before the click, which closes the box.
            boxTexts.push_back(box->text());
            for (QAbstractButton* b : box->buttons())
                if (b->text() == step.answer) b->click();
        } else {
            // A window of the other kind than the step expects is left alone, and the same step is
            // tried again at the next tick.
            return;
        }
        // The file dialog may come back as the same object after "Нет", so its address is not
        // remembered. Clearing last_ also lets a new box be answered if it lands at the address of
        // an earlier one.
        last_ = step.fileDialog ? nullptr : w;
        ++next_;
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QWidget* last_ = nullptr;
    // Declared last, so it is destroyed first and cannot tick into members that are already gone.
    QTimer timer_;
};

TEST(FileDialogs, SaveAsksBeforeReplacingAFileAndNoShowsTheDialogAgain) {
    fixtures::ScratchDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the dialog looks for it.
    ASSERT_TRUE(std::ofstream(dir.file("pic.bmp")) << "old");
    const QString pic = QString::fromStdString(dir.file("pic"));
    // Two rounds: the name, then "Нет", which brings the dialog back; the name again, then "Да",
    // which ends the call. The name lacks ".bmp", so the question comes up only if the check is
    // made on the completed name.
    ModalScript script({{true, pic}, {false, "Нет"}, {true, pic}, {false, "Да"}});
    qt::QtModal modal;
    EXPECT_EQ(modal.saveFile(bitmapRequest(dir.path())), dir.file("pic.bmp"));
    EXPECT_EQ(script.done(), 4u);
    ASSERT_EQ(script.boxTexts.size(), 2u);
    EXPECT_EQ(script.boxTexts[0], "Файл pic.bmp уже существует.\nЗаменить его?");
}

TEST(FileDialogs, OpenTakesAnExistingFileAndCancelGivesNone) {
    fixtures::ScratchDir dir;
    qt::QtModal modal;
    Seen seen;
    const auto cancelled = runDialog([&] { return modal.openFile(bitmapRequest(dir.path())); }, seen,
                                     [](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(cancelled, std::nullopt);
    EXPECT_EQ(seen.mode, QFileDialog::ExistingFile);
    EXPECT_EQ(seen.selectedFilter, "All (*)");
    EXPECT_EQ(seen.directory.toStdString(), dir.path());
}

// Handling one event can post another, so a single pass may leave work behind; three passes let
// such short chains run out.
void settleQt() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(FileDrops, LocalFilesDroppedOnTheFrameArriveAsWmDropFiles) {
    kittest::Log log;
    kittest::Recorder frame(log, "frame");
    frame.make(NO_WINDOW, {0, 0, 200, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    settleQt();
    qt::acceptFileDrops(frame.hwnd());
    // The drop is taken by the top-level widget, not by the client widget that hostWidget returns,
    // so the events below go to window().
    QWidget* top = hostWidget(frame.hwnd())->window();
    EXPECT_TRUE(top->acceptDrops());
    QMimeData web, files;
    web.setUrls({QUrl("https://example.org/a.bmp")});
    // One local file is enough for the drag to be accepted. The web address between the two files
    // must be left out without disturbing their order.
    files.setUrls({QUrl::fromLocalFile("/tmp/a.bmp"), QUrl("https://example.org/b.bmp"),
                   QUrl::fromLocalFile("/tmp/дом.bmp")});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &refused);
    EXPECT_FALSE(refused.isAccepted());
    QDragEnterEvent taken(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &taken);
    EXPECT_TRUE(taken.isAccepted());
    // Only messages caused by the drop itself should be counted below.
    log.clear();
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &drop);
    settleQt();
    std::vector<WParam> drops;
    for (const kittest::Entry& e : log) {
        if (e.message == WM_DROPFILES) drops.push_back(e.wParam);
    }
    ASSERT_EQ(drops.size(), 1u);
    // wParam is the key to the list of paths; the two local ones come back in UTF-8, in the order
    // they were dropped.
    EXPECT_EQ(takeDroppedFiles(drops[0]), (std::vector<std::string>{"/tmp/a.bmp", "/tmp/дом.bmp"}));
    EXPECT_TRUE(takeDroppedFiles(drops[0]).empty());  // handed over once
}

}  // namespace
