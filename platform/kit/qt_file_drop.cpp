/*
 * Lets a kit window receive files dragged onto its Qt window. An event filter on the top-level
 * widget accepts drags while they carry at least one local file, and a drop turns the same list
 * into a message for the kit window. Events it does not take go on to the widget's own handling.
 */
#include "platform/kit/qt_file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/kit/core/file_drop.h"
#include "platform/kit/host_widget.h"

namespace kit::qt {

namespace {

std::vector<std::string> localFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (!data) return paths;
    // Other links are skipped, so a drag of one web address and one file counts as a drag of one
    // file.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    }
    return paths;
}

// Watches the window's top-level widget: drags of local files are taken,
// drops posted to the kit window.
class FileDropFilter : public QObject {
public:
    FileDropFilter(Hwnd hwnd, QObject* parent) : QObject(parent), hwnd_(hwnd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Drag-enter and drag-move events both derive from QDropEvent, so one cast serves the
            // two.
            auto* drag = static_cast<QDropEvent*>(event);
            if (localFiles(drag->mimeData()).empty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            std::vector<std::string> paths = localFiles(drop->mimeData());
            // The drop is accepted only once the message is posted; when posting fails the event
            // passes on unaccepted.
            if (paths.empty() || !postFileDrop(hwnd_, std::move(paths))) return false;
            drop->acceptProposedAction();
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    Hwnd hwnd_;
};

}  // namespace

void acceptFileDrops(Hwnd hwnd) {
    kit::acceptFileDrops(hwnd, true);
    QWidget* client = hostWidget(hwnd);
    if (!client) return;
    QWidget* top = client->window();
    top->setAcceptDrops(true);
    // The top-level widget owns the filter, which therefore lives exactly as long as the widget it
    // watches.
    top->installEventFilter(new FileDropFilter(hwnd, top));
}

}  // namespace kit::qt
