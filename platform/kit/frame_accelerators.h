#pragma once
// The frame's accelerator table and the message filter that applies it: a
// key-down or typed character that matches an entry becomes WM_COMMAND
// (makeLong(id, 1)) sent to the target window, and is consumed.
//
// A key held with neither Ctrl nor Alt (a letter, Delete), Esc aside, is
// the typing of an edit control: while an edit, or a window outside the
// target's own (a modeless dialog), has the keyboard, it stays theirs.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/kit/core/loop.h"
#include "platform/kit/core/messages.h"
#include "resources/accelerators.h"

namespace kit {

class AcceleratorTable {
public:
    explicit AcceleratorTable(std::span<const res::Accelerator> entries)
        : entries_(entries.begin(), entries.end()) {}

    // The command for a WM_KEYDOWN (virtual key, with exactly these modifiers
    // held: res::ACCEL_SHIFT, ACCEL_CONTROL, ACCEL_ALT) or a WM_CHAR
    // (character, whatever the modifiers); none when nothing matches.
    std::optional<int> match(const Msg& msg, std::uint32_t modifiers) const;
    // The entry that matches, or null.
    const res::Accelerator* find(const Msg& msg, std::uint32_t modifiers) const;

private:
    std::vector<res::Accelerator> entries_;
};

class AcceleratorFilter : public MessageFilter {
public:
    explicit AcceleratorFilter(const AcceleratorTable& table) : table_(table) {}
    // The window that receives the commands; none at first.
    void setTarget(Hwnd target) { target_ = target; }

    bool preTranslateMessage(Msg& msg) override;

private:
    std::uint32_t heldModifiers() const;
    // Whether the window with the keyboard keeps a typing key to itself.
    bool keepsTypingKeys(Hwnd focus) const;

    Hwnd target_ = NO_WINDOW;
    const AcceleratorTable& table_;
    bool altHeld_ = false;  // the kit's key state tracks Shift and Control only
};

}  // namespace kit
