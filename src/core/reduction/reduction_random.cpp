#include "core/reduction/reduction_random.h"

#include <chrono>

namespace sorvanta {

std::uint32_t ReductionRandom::clockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) ^
                                      (static_cast<std::uint64_t>(wall) >> 7) ^
                                      (static_cast<std::uint64_t>(wall) << 13));
}

}  // namespace sorvanta
