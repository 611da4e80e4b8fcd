// MainFrame's recent files: the File menu's list, newest first, each item
// opening its file as Open does, and the folder the file dialogs start in.
// The list lives in the desktop's configuration folder between runs.

#include <filesystem>

#include "app/main_frame.h"
#include "platform/kit/desktop_paths.h"
#include "resources/commands.h"

namespace {

constexpr const char* STORE_NAME = "recent-files";

}  // namespace

std::string MainFrame::recentFilesStore() {
    const std::string folder = kit::configFolder();
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / STORE_NAME).string();
}

void MainFrame::registerRecentCommands() {
    for (int command = res::CMD_RECENT_FILE_FIRST; command <= res::CMD_RECENT_FILE_LAST; ++command) {
        onCommand(command, [this, command](kit::WParam, kit::LParam, bool&) {
            openRecent(std::size_t(command - res::CMD_RECENT_FILE_FIRST));
            return kit::LResult(0);
        });
    }
}

void MainFrame::rememberFile(const std::string& path) {
    recent_.add(path);
    showRecentFiles();
}

void MainFrame::showRecentFiles() {
    const std::vector<std::string>& files = recent_.files();
    const std::string home = kit::homeFolder();
    for (std::size_t i = 0; i < RecentFiles::MAX_FILES; ++i) {
        const bool shown = i < files.size();
        menuBar_->setItem(res::CMD_RECENT_FILE_FIRST + int(i),
                          shown ? recentCaption(int(i) + 1, files[i], home) : std::string(), shown);
    }
}

// The question about unsaved changes first, as Open asks it; a file that is
// gone leaves the list after the read message.
void MainFrame::openRecent(std::size_t index) {
    if (index >= recent_.files().size()) return;
    const std::string path = recent_.files()[index];
    if (!mayDiscardChanges() || openPath(path)) return;
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) {
        recent_.remove(path);
        showRecentFiles();
    }
}

std::string MainFrame::dialogStart() const { return filePath.empty() ? recent_.lastFolder() : filePath; }
