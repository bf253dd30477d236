#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace sorvanta::testing {

// The most numbers a combination of forEachCombination holds: a line's six.
inline constexpr int kMaxCombinationSize = 6;

// Calls fn(c) for every combination of `size` numbers out of 1..highest, in
// lexicographic order (1 2 3 4 5, 1 2 3 4 6, ...). `c` points at
// kMaxCombinationSize values of type T: the combination in ascending order, then
// zeros. With the default T, that is a line's six bytes, the sixth 0 for five
// numbers. No call when size > highest; one call with no numbers for size 0.
// REQUIRES: 0 <= size <= kMaxCombinationSize.
template <typename T = std::uint8_t, typename Fn>
void forEachCombination(int highest, int size, Fn&& fn) {
    static_assert(std::is_integral_v<T>);
    if (size > highest) return;
    std::array<T, kMaxCombinationSize> c{};
    for (int i = 0; i < size; ++i) c[static_cast<size_t>(i)] = static_cast<T>(i + 1);
    for (;;) {
        fn(static_cast<const T*>(c.data()));
        // The rightmost number that can still grow grows; the ones after it follow on.
        int i = size - 1;
        while (i >= 0 && c[static_cast<size_t>(i)] == highest - (size - 1 - i)) --i;
        if (i < 0) return;
        ++c[static_cast<size_t>(i)];
        for (int j = i + 1; j < size; ++j)
            c[static_cast<size_t>(j)] = static_cast<T>(c[static_cast<size_t>(j - 1)] + 1);
    }
}

}  // namespace sorvanta::testing
