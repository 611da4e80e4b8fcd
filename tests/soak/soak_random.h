#pragma once
// The soak's one source of randomness: splitmix64, so that a seed gives the
// same run with every compiler and standard library.

#include <cstdint>
#include <string>
#include <vector>

class SoakRandom {
public:
    explicit SoakRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1; 0 when n < 1.
    int below(int n) { return n < 1 ? 0 : int(next() % std::uint64_t(n)); }
    // lo .. hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::uint64_t state_;
};
