/*
 * Keeps the windows that take drops and the paths of each posted drop under a number, since the
 * message carries only that number and takeDroppedFiles trades it for the paths.
 */
#include "platform/kit/core/file_drop.h"

#include <map>
#include <set>

#include "platform/kit/core/window.h"

namespace kit {

namespace {

std::set<Hwnd>& accepting() {
    static std::set<Hwnd> windows;
    return windows;
}

// Drops posted and not yet taken, by number.
struct PendingDrops {
    WParam next = 1;
    std::map<WParam, std::vector<std::string>> paths;
};

PendingDrops& pending() {
    static PendingDrops drops;
    return drops;
}

}  // namespace

void acceptFileDrops(Hwnd hwnd, bool accept) {
    // Refusing drops, or naming a window that does not exist, removes the entry; repeating either
    // call changes nothing.
    if (accept && isWindow(hwnd)) accepting().insert(hwnd);
    else accepting().erase(hwnd);
}

// Handles are never reused: an entry left by a destroyed window names none.
bool acceptsFileDrops(Hwnd hwnd) { return isWindow(hwnd) && accepting().count(hwnd) != 0; }

bool postFileDrop(Hwnd hwnd, std::vector<std::string> paths) {
    if (!acceptsFileDrops(hwnd)) return false;
    PendingDrops& p = pending();
    const WParam drop = p.next++;
    // Stored before the post, so the paths are there whenever the message is handled; a failed
    // post takes them out again.
    p.paths[drop] = std::move(paths);
    if (postMessage(hwnd, WM_DROPFILES, drop)) return true;
    p.paths.erase(drop);
    return false;
}

std::vector<std::string> takeDroppedFiles(WParam drop) {
    PendingDrops& p = pending();
    const auto it = p.paths.find(drop);
    if (it == p.paths.end()) return {};
    std::vector<std::string> paths = std::move(it->second);
    p.paths.erase(it);
    return paths;
}

}  // namespace kit
