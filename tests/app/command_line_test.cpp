// The editor's command line: a file, --help and --version, and what is
// refused with exit status 2.

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ReadsOneFileTheInfoOptionsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string file;
    };
    // An information option wins even after a file name, so pic.bmp with --version gives Version
    // and an empty file. After -- an argument is a file name whatever it begins with, and a lone -
    // is a name too.
    const Case cases[] = {
        {{}, Action::Run, ""},
        {{"pic.bmp"}, Action::Run, "pic.bmp"},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"pic.bmp", "--version"}, Action::Version, ""},
        {{"--bogus"}, Action::Refuse, ""},
        {{"-x", "pic.bmp"}, Action::Refuse, ""},
        {{"a.bmp", "b.bmp"}, Action::Refuse, ""},
        {{"--", "-dash.bmp"}, Action::Run, "-dash.bmp"},
        {{"--", "--help"}, Action::Run, "--help"},
        {{"-"}, Action::Run, "-"},
    };
    for (const Case& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        // front() on an empty vector is undefined, so the case without arguments gets a name of
        // its own.
        const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.action, c.action) << name;
        EXPECT_EQ(line.file, c.file) << name;
        // Checked both ways: a refusal must carry an error text, and the other actions must leave
        // it empty.
        EXPECT_EQ(line.error.empty(), c.action != Action::Refuse) << name;
    }
    EXPECT_EQ(readCommandLine({"a.bmp", "b.bmp"}).error, "one file at a time: a.bmp, b.bmp");
    EXPECT_TRUE(versionText().starts_with("ralmina 1."));
    EXPECT_NE(usageText().find("--version"), std::string::npos);
}

}  // namespace
