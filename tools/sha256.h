#pragma once
// SHA-256 over a stream of bytes, for bmptool's pixel digest.

#include <array>
#include <cstdint>
#include <span>
#include <string>

class Sha256 {
public:
    Sha256();
    void add(std::span<const std::uint8_t> bytes);
    // The digest as 64 lowercase hex digits; the object is spent afterwards.
    std::string finishHex();

private:
    void block(const std::uint8_t* p);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t totalBytes_ = 0;
};
