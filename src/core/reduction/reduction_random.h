#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace sorvanta {

// The random numbers of the reductions: a Mersenne Twister seeded from the clock,
// or from a fixed seed so that a run repeats exactly (tests, --seed).
class ReductionRandom {
public:
    explicit ReductionRandom(std::optional<std::uint32_t> seed = std::nullopt)
        : engine_(seed ? *seed : clockSeed()) {}

    // The next value, uniform over 0 .. 2^32 - 1.
    std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

    static std::uint32_t clockSeed();

private:
    std::mt19937 engine_;
};

}  // namespace sorvanta
