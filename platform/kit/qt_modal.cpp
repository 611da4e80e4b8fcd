#include "platform/kit/qt_modal.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <filesystem>

#include "platform/kit/core/loop.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/window.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/qt_font.h"
#include "resources/strings.h"

namespace kit::qt {

namespace {

QWidget* ownerWidget(Hwnd owner) {
    QWidget* w = hostWidget(owner);
    return w ? w->window() : nullptr;
}

// Runs a modal piece with the kit's filters paused.
template <class F>
auto modally(F run) {
    enterModal();
    auto result = run();
    leaveModal();
    return result;
}

QMessageBox::Icon boxIcon(std::uint32_t flags) {
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton standardButton(int id) {
    switch (id) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// Buttons step by the longest caption plus eight average character widths;
// each is one average width narrower than its step and 7/4 of a line high.
void sizeButtons(const QList<QAbstractButton*>& buttons, const QFont& font) {
    const QFontMetrics fm(font);
    int longest = 0;
    for (QAbstractButton* b : buttons) longest = std::max(longest, fm.horizontalAdvance(b->text()));
    const int average = fm.averageCharWidth();
    const int height = (fm.height() + fm.leading()) * 7 / 4;
    for (QAbstractButton* b : buttons) b->setFixedSize(longest + 7 * average, height);
}

// Without a window manager Qt places a box from a guess of the frame's
// size; once the box is shown it is put with its centre on its owner's,
// kept inside the screen's free area.
void centreOverOwner(QWidget& box) {
    const QWidget* owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible() || owner->isMinimized()) return;
    QRect r = box.frameGeometry();
    r.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
        r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
    }
    box.move(r.topLeft());
}

// Qt's file dialog as the request asks: its filters with the first chosen,
// patterns matched whatever the case of the letters (names on Linux are
// case-sensitive, and "*.bmp" must find "PIC.BMP" too), and the folder and
// name of the initial path.
void setUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    QStringList filters;
    for (const FileFilter& f : request.filters) filters << QString::fromStdString(f.name + " (" + f.pattern + ")");
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.front());
    }
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (request.initialPath.empty()) return;
    const QFileInfo initial(QFile::decodeName(QByteArray::fromStdString(request.initialPath)));
    if (initial.isDir()) {
        dialog.setDirectory(initial.absoluteFilePath());
    } else {
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
}

// "Файл NAME уже существует. Заменить его?" with the file's name.
std::string replaceQuestion(const std::string& path) {
    std::string text = res::loadString(res::IDS_REPLACE_FILE);
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, std::filesystem::path(path).filename().string());
    return text;
}

std::optional<std::string> runFileDialog(QFileDialog& dialog) {
    if (modally([&] { return dialog.exec(); }) != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen.front()).toStdString();
}

}  // namespace

int QtModal::messageBox(const MessageBoxRequest& request) {
    QMessageBox box(boxIcon(request.flags), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), QMessageBox::NoButton, ownerWidget(request.owner));
    const std::vector<int> ids = messageBoxButtons(request.flags);
    QList<QAbstractButton*> buttons;
    for (int id : ids) {
        QPushButton* b = box.addButton(standardButton(id));
        if (!request.captions[std::size_t(id)].empty()) b->setText(QString::fromStdString(request.captions[std::size_t(id)]));
        buttons << b;
    }
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    sizeButtons(buttons, box.font());
    QTimer::singleShot(0, &box, [&box] { centreOverOwner(box); });
    modally([&] { return box.exec(); });
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    return chosen < 0 ? ids.back() : ids[std::size_t(chosen)];
}

// Only an existing file can be chosen.
std::optional<std::string> QtModal::openFile(const FileDialogRequest& request) {
    QFileDialog dialog(ownerWidget(request.owner));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    setUpFileDialog(dialog, request);
    return runFileDialog(dialog);
}

// The folder must exist; the default extension is added to a name without
// one before the name is checked: the chosen filter's own extension when
// it has one ("*.png"), else the request's. Replacing a file is asked with the
// program's own box once the dialog has closed (Qt's question, opened from
// inside its dialog, stays unpainted under the kit's loop); No shows the
// dialog again.
std::optional<std::string> QtModal::saveFile(const FileDialogRequest& request) {
    QFileDialog dialog(ownerWidget(request.owner));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QString extension = QString::fromStdString(request.defaultExtension);
    if (extension.startsWith('.')) extension.remove(0, 1);
    dialog.setDefaultSuffix(extension);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, extension](const QString& filter) {
        const QRegularExpressionMatch m = QRegularExpression(R"(\(\*\.(\w+)\)$)").match(filter);
        dialog.setDefaultSuffix(m.hasMatch() ? m.captured(1) : extension);
    });
    setUpFileDialog(dialog, request);
    for (;;) {
        std::optional<std::string> path = runFileDialog(dialog);
        if (!path || !request.confirmReplace || !std::filesystem::exists(*path)) return path;
        if (showMessage(request.owner, replaceQuestion(*path), res::IDS_ATTENTION,
                        MB_YESNO | MB_ICONWARNING) == IDYES) {
            return path;
        }
    }
}

std::optional<gdi::LogFont> QtModal::chooseFont(Hwnd owner, const gdi::LogFont& initial) {
    bool ok = false;
    const QFont chosen = modally([&] { return QFontDialog::getFont(&ok, toQFont(initial), ownerWidget(owner)); });
    if (!ok) return std::nullopt;
    return toLogFont(chosen);
}

std::optional<gdi::ColorRef> QtModal::chooseColor(Hwnd owner, gdi::ColorRef initial) {
    const QColor start(int(gdi::redOf(initial)), int(gdi::greenOf(initial)), int(gdi::blueOf(initial)));
    const QColor chosen = modally([&] { return QColorDialog::getColor(start, ownerWidget(owner)); });
    if (!chosen.isValid()) return std::nullopt;
    return gdi::rgb(chosen.red(), chosen.green(), chosen.blue());
}

// The dialog is a kit window: shown application-modal, it runs in Qt's
// event loop (which pumps the kit's queue) until it has a result.
int QtModal::runDialog(Hwnd owner, ModalDialog& dialog) {
    if (!dialog.open(owner)) return IDCANCEL;
    const Hwnd hwnd = dialog.dialogWindow();
    if (QWidget* w = hostWidget(hwnd)) w->window()->setWindowModality(Qt::ApplicationModal);
    showWindow(hwnd, true);
    modally([&] {
        while (isWindow(hwnd) && !dialog.result()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return 0;
    });
    const int result = dialog.result().value_or(IDCANCEL);
    dialog.close();
    return result;
}

namespace {

void addMenuItems(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        const QString caption = QString::fromStdString(item.caption);
        if (item.kind == MenuItem::Kind::Separator) {
            menu.addSeparator();
        } else if (item.kind == MenuItem::Kind::Popup) {
            addMenuItems(*menu.addMenu(caption), item.items);
        } else {
            QAction* a = menu.addAction(caption);
            a->setData(item.command);
            a->setEnabled(!item.grayed);
            a->setCheckable(item.checked);
            a->setChecked(item.checked);
        }
    }
}

// Kit screen coordinates through the owner's widget, which knows where the
// desktop placed the window.
QPoint globalPoint(Hwnd owner, gdi::Point screen) {
    QWidget* w = hostWidget(owner);
    if (!w) return QPoint(screen.x, screen.y);
    const gdi::Point client = mapPoint(NO_WINDOW, owner, screen);
    return w->mapToGlobal(QPoint(client.x, client.y));
}

}  // namespace

int QtModal::popupMenu(const PopupMenuRequest& request) {
    QMenu menu(ownerWidget(request.owner));
    addMenuItems(menu, request.items);
    QAction* chosen = modally([&] { return menu.exec(globalPoint(request.owner, request.at)); });
    return chosen ? chosen->data().toInt() : 0;
}

}  // namespace kit::qt
