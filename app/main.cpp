// The editor's entry: the window kit on Qt, start-up, the message loop and
// shutdown. `ralmina FILE` opens FILE at start-up as Open would; without it,
// or when the file cannot be read, the editor starts with a new untitled image.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

#include "app/startup.h"
#include "platform/kit/host_application.h"

namespace {

// Qt's own dialogs (the file dialogs, their questions) speak the program's
// language, Russian, whatever the desktop's. Without the translation they
// stay in English.
void installQtTranslation(QTranslator& translator) {
    if (translator.load(QLocale(QLocale::Russian), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }
}

}  // namespace

int main(int argc, char** argv) {
    kit::HostApplication host(argc, argv);
    QTranslator translator;
    installQtTranslation(translator);
    Application app;
    if (!app.start()) {
        std::fprintf(stderr, "ralmina: the main window could not be created\n");
        return 1;
    }
    // Qt has taken its own options out of argv by now.
    if (argc > 2) std::fprintf(stderr, "ralmina: one file at a time; only %s is opened\n", argv[1]);
    if (argc > 1) app.openAtStart(argv[1]);
    return app.run();
}
