/*
 * Builds a tree of MenuItem from the flat, depth-numbered entries of a menu resource, marks items
 * in it by command, and shows it through modal(). Callers load, then gray or check, then track,
 * since the request takes the items as they stand at that moment. The answer is looked up in the
 * same tree before it counts as a choice.
 */
#include "platform/kit/core/menu.h"

#include <span>

#include "resources/menus.h"

namespace kit {

namespace {

// Reads the entries of one depth starting at `at`, with their sub-items.
std::vector<MenuItem> readLevel(std::span<const res::MenuEntry> entries, std::size_t& at, int depth) {
    std::vector<MenuItem> items;
    // at is shared with the nested calls, so each level resumes where its sub-level stopped. For a
    // popup at depth 0 followed by depths 1, 1, 0, the nested call takes the two middle entries
    // and the outer call goes on with the last.
    while (at < entries.size() && entries[at].depth >= depth) {
        const res::MenuEntry& e = entries[at++];
        if (e.depth > depth) continue;  // malformed: deeper entries without their popup
        MenuItem item;
        item.command = e.command;
        if (e.caption) item.caption = e.caption;
        if (e.kind == res::MenuKind::Separator) item.kind = MenuItem::Kind::Separator;
        if (e.kind == res::MenuKind::Popup) {
            item.kind = MenuItem::Kind::Popup;
            item.items = readLevel(entries, at, depth + 1);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Visits an item before its sub-items, with popups and separators included, so f has to test the
// kind itself.
template <class F>
void forEachItem(std::vector<MenuItem>& items, const F& f) {
    for (MenuItem& item : items) {
        f(item);
        forEachItem(item.items, f);
    }
}

}  // namespace

std::vector<MenuItem> loadMenu(int id) {
    std::size_t at = 0;
    return readLevel(res::findMenu(id), at, 0);
}

std::vector<MenuItem> loadPopup(int id, int index) {
    std::vector<MenuItem> top = loadMenu(id);
    // index counts top-level entries of every kind; a plain item there has no sub-items and also
    // gives an empty result.
    if (index < 0 || std::size_t(index) >= top.size()) return {};
    return std::move(top[std::size_t(index)].items);
}

void setMenuItemGrayed(std::vector<MenuItem>& items, int command, bool grayed) {
    forEachItem(items, [&](MenuItem& i) {
        if (i.kind == MenuItem::Kind::Item && i.command == command) i.grayed = grayed;
    });
}

void setMenuItemChecked(std::vector<MenuItem>& items, int command, bool checked) {
    forEachItem(items, [&](MenuItem& i) {
        if (i.kind == MenuItem::Kind::Item && i.command == command) i.checked = checked;
    });
}

// Searches depth first and returns the first match. The pointer refers into items, so it is good
// only while that tree is unchanged.
const MenuItem* findMenuItem(const std::vector<MenuItem>& items, int command) {
    for (const MenuItem& i : items) {
        if (i.kind == MenuItem::Kind::Item && i.command == command) return &i;
        if (const MenuItem* inner = findMenuItem(i.items, command)) return inner;
    }
    return nullptr;
}

int trackPopupMenu(const std::vector<MenuItem>& items, Point screen, Hwnd owner, std::uint32_t flags) {
    PopupMenuRequest request{owner, screen, items};
    const int chosen = modal().popupMenu(request);
    const MenuItem* item = chosen ? findMenuItem(items, chosen) : nullptr;
    if (!item || item->grayed) return 0;
    // Posted, not sent, so the owner handles the command after this call has returned. makeLong
    // keeps 16 bits, so commands must fit in 0..65535.
    if (!(flags & TPM_RETURNCMD)) postMessage(owner, WM_COMMAND, makeLong(chosen, 0));
    return chosen;
}

}  // namespace kit
