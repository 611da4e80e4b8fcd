#pragma once
// Accelerator tables: a key, or a typed character, with the modifier keys
// that must be held, and the command it gives.

#include <cstdint>
#include <span>

namespace res {

enum AccelFlags : std::uint32_t {
    ACCEL_VIRTKEY = 1,  // key is a virtual-key code matched on key-down; else a character
    ACCEL_SHIFT = 2,
    ACCEL_CONTROL = 4,
    ACCEL_ALT = 8,
};

struct Accelerator {
    std::uint32_t flags;
    int key;  // virtual-key code (the standard numbering) or Unicode character
    int command;
};

enum AccelId : int { IDR_MAIN_ACCELERATORS = 500 };

// The entries of an accelerator table; empty when there is none with that number.
std::span<const Accelerator> findAccelerators(int id);

}  // namespace res
