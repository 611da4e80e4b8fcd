#pragma once
// The editor's command line: `ralmina [FILE]`, `ralmina --help`,
// `ralmina --version`. Qt's own options (-platform and the like) are taken
// out by Qt before the rest is read.

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::string file;   // Run: the file to open, empty for none
    std::string error;  // Refuse: the one line to print
};

// --help and --version, wherever they stand, before anything else is read.
CommandLine::Action infoRequest(const std::vector<std::string>& arguments);
// The arguments after the program's name, Qt's options already gone.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
std::string usageText();
// What --version prints: "ralmina VERSION".
std::string versionText();
