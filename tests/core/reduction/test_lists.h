#pragma once

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "core/lines/line.h"
#include "support/combinations.h"

namespace sorvanta::testing {

// A line of the given numbers (ascending), bonus bytes 0.
inline Line makeLine(std::initializer_list<int> numbers) {
    Line l{};
    int i = 0;
    for (int n : numbers) l.numbers[i++] = static_cast<std::uint8_t>(n);
    return l;
}

// `count` distinct random lines of a k/P lottery, sorted; a seeded generator so
// every run uses the same lists.
inline std::vector<Line> randomLines(int count, int k, int P, unsigned seed) {
    std::mt19937 gen(seed);
    std::set<std::uint64_t> seen;
    std::vector<Line> out;
    std::vector<int> pool(static_cast<size_t>(P));
    for (int i = 0; i < P; ++i) pool[static_cast<size_t>(i)] = i + 1;
    while (static_cast<int>(out.size()) < count) {
        std::shuffle(pool.begin(), pool.end(), gen);
        std::vector<int> pick(pool.begin(), pool.begin() + k);
        std::sort(pick.begin(), pick.end());
        Line l{};
        for (int i = 0; i < k; ++i)
            l.numbers[i] = static_cast<std::uint8_t>(pick[static_cast<size_t>(i)]);
        if (seen.insert(l.mask()).second) out.push_back(l);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every line of a k/P lottery in lexicographic order.
inline std::vector<Line> allLines(int k, int P) {
    std::vector<Line> out;
    forEachCombination(P, k, [&](const std::uint8_t* x) {
        Line l{};
        for (int i = 0; i < k; ++i) l.numbers[i] = x[i];
        out.push_back(l);
    });
    return out;
}

}  // namespace sorvanta::testing
