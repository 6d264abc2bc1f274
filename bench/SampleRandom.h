#pragma once
// A small seeded generator (splitmix64) for the sample data. The standard
// distributions are not used: their output differs between library versions,
// and the sample files must be the same for a seed everywhere.

#include <cstdint>

class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in [0, bound); bound must be above 0. The slight bias of the
    // modulo does not matter for sample data.
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(Next() % bound); }

    // A number in [low, high].
    std::int32_t Between(std::int32_t low, std::int32_t high)
    {
        return low + static_cast<std::int32_t>(Below(static_cast<std::uint32_t>(high - low + 1)));
    }

    // True with the given chance in percent.
    bool Percent(std::uint32_t chance) { return Below(100) < chance; }

    // A number in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t state_;
};
