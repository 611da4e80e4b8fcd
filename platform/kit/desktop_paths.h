#pragma once
// Folders of the desktop the program runs on, as the platform names them.

#include <string>

namespace kit {

// Where this program keeps its settings (the XDG configuration folder and
// the program's name); empty when the platform names none.
std::string configFolder();
// The user's home folder.
std::string homeFolder();

}  // namespace kit
