#pragma once
// bmptool's verbs for build pipelines: convert, split, assemble and ico.
// Each takes the words after its name (--help already handled) and returns
// the exit status: 0 done, 1 bad input (said on standard error in one
// line), 2 wrong usage.

#include <string>
#include <vector>

using Words = std::vector<std::string>;

int convertVerb(const Words& args);
int splitVerb(const Words& args);
int assembleVerb(const Words& args);
int icoVerb(const Words& args);
