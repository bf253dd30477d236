#pragma once

// Plain, one-step-at-a-time versions of the statistics algorithms, kept as
// simple as their description: the tests compare the fast versions with them
// and the benchmarks measure against them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/base/binomial.h"
#include "core/history/draw_record.h"
#include "core/stats/pair_stats.h"
#include "support/combinations.h"

namespace sorvanta::reference {

// The pair (T = 2) or triad (T = 3) list: a counter per colex index over the
// range, then repeatedly the lowest index of the highest counter, its recent
// draws found by scanning the history, inserted into the batch of its value.
template <int T>
std::vector<PairStat> tupleStats(const DrawList& draws, int highest, int balls, int range,
                                 std::size_t capacity = kPairListCapacity) {
    const auto index = [](const int* x) -> std::int64_t {
        return T == 2 ? pairIndex(x[0], x[1]) : triadIndex(x[0], x[1], x[2]);
    };
    const int k = balls == 5 ? 5 : 6;
    const std::int64_t size = binomial(highest, T) + 1;
    std::vector<int> counts(static_cast<size_t>(size), 0);
    // Every pair or triad of a draw's numbers, by the places of its numbers.
    auto forEach = [&](const DrawRecord& d, auto&& visit) {
        testing::forEachCombination<int>(k, T, [&](const int* place) {
            int x[3];
            for (int j = 0; j < T; ++j) x[j] = d.numbers[place[j] - 1];
            visit(index(x));
        });
    };
    for (int i = 0; i < range && i < static_cast<int>(draws.size()); ++i)
        forEach(draws[static_cast<size_t>(i)],
                [&](std::int64_t t) { ++counts[static_cast<size_t>(t)]; });

    // Numbers of every index (from 1), in colex order: by the highest number, then
    // the next highest.
    std::vector<std::array<int, 3>> numbersOf(1);
    testing::forEachCombination<int>(highest, T, [&](const int* c) {
        numbersOf.push_back({c[0], c[1], c[2]});  // c[2] is 0 for pairs
    });
    std::sort(numbersOf.begin() + 1, numbersOf.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    });
    const auto emptyAsLarger = [](const PairStat& a, const PairStat& b) {
        for (int s = 0; s < 4; ++s) {
            const std::int64_t x = a.recentDraws[s] ? a.recentDraws[s] : INT64_MAX;
            const std::int64_t y = b.recentDraws[s] ? b.recentDraws[s] : INT64_MAX;
            if (x != y) return x < y ? -1 : 1;
        }
        return 0;
    };

    std::vector<PairStat> result, batch;
    int batchValue = -1;
    for (;;) {
        int v = 0;
        for (std::int64_t i = 1; i < size; ++i) v = std::max(v, counts[static_cast<size_t>(i)]);
        if (v != batchValue) {
            for (PairStat& s : batch) {
                if (result.size() >= capacity) break;
                s.times = s.timesCopy = batchValue;
                result.push_back(s);
            }
            batch.clear();
            batchValue = v;
        }
        if (v == 0) break;
        std::int64_t low = 1;
        while (counts[static_cast<size_t>(low)] != v) ++low;
        counts[static_cast<size_t>(low)] = 0;
        PairStat rec{};
        const auto& nums = numbersOf[static_cast<size_t>(low)];
        for (int j = 0; j < 3; ++j) rec.numbers[j] = nums[static_cast<size_t>(j)];
        int hits = 0;
        for (size_t d = 0; d < draws.size() && hits < 5; ++d) {
            bool all = true;
            for (int j = 0; j < T; ++j) {
                bool found = false;
                for (int m = 0; m < k; ++m)
                    found = found || draws[d].numbers[m] == nums[static_cast<size_t>(j)];
                all = all && found;
            }
            if (all) rec.recentDraws[static_cast<size_t>(hits++)] = static_cast<int>(d) + 1;
        }
        size_t at = 0;
        while (at < batch.size() && emptyAsLarger(batch[at], rec) <= 0) ++at;
        batch.insert(batch.begin() + static_cast<long>(at), rec);
    }
    return result;
}

}  // namespace sorvanta::reference
