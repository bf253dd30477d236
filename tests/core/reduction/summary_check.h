#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/reduction/reduction_texts.h"
#include "reference_reduction.h"

namespace sorvanta::testing {

// Checks the results summary by brute force: "Guaranteed minimum win: N entr(y|ies)
// with j correct" must hold for every line x of the full list (N lines of the
// reduced list share exactly j numbers with x, or one shares more), and some x
// must get exactly that (the figure is not lower than it need be).
inline void expectSummaryHolds(const std::vector<Line>& full, const std::vector<Line>& reduced,
                               const ReductionStats& stats, int k) {
    ResultsInput in;
    in.fullCount = static_cast<std::int64_t>(full.size());
    in.reducedCount = static_cast<std::int64_t>(reduced.size());
    in.stats = stats;
    in.ballsDrawn = k;
    const std::string summary = resultsTexts(in).summary;
    long n = 0;
    int j = 0;
    char word[16] = {};
    ASSERT_EQ(std::sscanf(summary.c_str(), "Guaranteed minimum win: %ld %15s with %d correct", &n,
                          word, &j),
              3)
        << summary;
    bool tight = false;
    for (const Line& x : full) {
        long exact = 0, more = 0;
        for (const Line& y : reduced) {
            const int c = reference::common(x, y, k);
            if (c == j) ++exact;
            if (c > j) ++more;
        }
        ASSERT_TRUE(exact >= n || more > 0) << summary;
        if (exact == n && more == 0) tight = true;
    }
    EXPECT_TRUE(tight) << summary;
}

}  // namespace sorvanta::testing
