/*
 * Turns the program's arguments into one action, with a file name or an error line beside it.
 * readCommandLine asks infoRequest first and looks at options and file names only when that
 * answers Run, so `--bogus --help` shows the help instead of a refusal.
 */
#include "app/command_line.h"

#ifndef RALMINA_VERSION
#error "RALMINA_VERSION comes from the build"
#endif

CommandLine::Action infoRequest(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments) {
        // The search ends here, so `-- --help` names a file called --help.
        if (a == "--") break;
        if (a == "--help" || a == "-h") return CommandLine::Action::Help;
        if (a == "--version") return CommandLine::Action::Version;
    }
    return CommandLine::Action::Run;
}

// A lone "-" or anything after "--" is a file name.
CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.action = infoRequest(arguments);
    if (line.action != CommandLine::Action::Run) return line;
    bool options = true;
    for (const std::string& a : arguments) {
        if (options && a == "--") {
            options = false;
            continue;
        }
        if (options && a.size() > 1 && a[0] == '-') return {CommandLine::Action::Refuse, {}, "unknown option " + a};
        // The first argument that does not fit decides the message: `a.bmp b.bmp -x` is refused
        // for b.bmp, not for -x.
        if (!line.file.empty()) return {CommandLine::Action::Refuse, {}, "one file at a time: " + line.file + ", " + a};
        line.file = a;
    }
    return line;
}

std::string usageText() {
    return "Usage: ralmina [FILE]\n"
           "A pictogram editor: icons and tool-bar button strips in BMP files.\n"
           "Opens FILE when one is named, otherwise a new untitled image.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "Qt's own options (-platform, -style, ...) are understood as well.\n";
}

std::string versionText() { return std::string("ralmina ") + RALMINA_VERSION + "\n"; }
