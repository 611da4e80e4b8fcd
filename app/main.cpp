// The editor's entry: the command line, the window kit on Qt, start-up, the
// message loop and shutdown. `ralmina FILE` opens FILE at start-up as Open
// would; without it, or when the file cannot be read (after the message),
// the editor starts with a new untitled image. --help and --version print
// and exit 0 without a display; an unknown option or a second file name
// prints one line and exits 2.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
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

std::vector<std::string> argumentsOf(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }

}  // namespace

int main(int argc, char** argv) {
    const CommandLine::Action info = infoRequest(argumentsOf(argc, argv));
    if (info != CommandLine::Action::Run) {
        std::fputs((info == CommandLine::Action::Help ? usageText() : versionText()).c_str(), stdout);
        return 0;
    }
    kit::HostApplication host(argc, argv);
    // Qt has taken its own options out of argv by now.
    const CommandLine line = readCommandLine(argumentsOf(argc, argv));
    if (line.action == CommandLine::Action::Refuse) {
        std::fprintf(stderr, "ralmina: %s (see ralmina --help)\n", line.error.c_str());
        return 2;
    }
    QTranslator translator;
    installQtTranslation(translator);
    Application app;
    if (!app.start()) {
        std::fprintf(stderr, "ralmina: the main window could not be created\n");
        return 1;
    }
    if (!line.file.empty()) app.openAtStart(line.file);
    return app.run();
}
