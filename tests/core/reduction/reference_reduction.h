#pragma once

// A plain, step-by-step implementation of the standard reduction and the minimum
// list, kept as the reference the engine's fast implementation must match line for
// line (same seed, same lists). Nothing here is tuned: lines are compared number
// by number, coverage walks the whole list, the subsets are recounted for every
// new line and every candidate number rescans the remaining lines.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/base/binomial.h"
#include "core/lines/line.h"
#include "core/reduction/reduction_random.h"
#include "core/reduction/reduction_types.h"
#include "support/combinations.h"

namespace sorvanta::reference {

// Numbers shared by two lines: walks x's numbers and y's numbers, both ascending.
inline int common(const Line& x, const Line& y, int k) {
    int c = 0, i = 0, j = 0;
    while (i < k && j < k) {
        if (x.numbers[i] == y.numbers[j]) {
            ++c;
            ++i;
            ++j;
        } else if (x.numbers[i] < y.numbers[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return c;
}

inline bool coveredBy(const std::vector<Line>& r, const Line& x, int m, int n, int k) {
    int found = 0;
    for (int i = static_cast<int>(r.size()) - 1; i >= 0; --i) {
        const int c = common(x, r[static_cast<size_t>(i)], k);
        if (c > m) return true;
        if (c == m && ++found == n) return true;
    }
    return false;
}

// The statistics by brute force: every x of the full list against every line of R.
inline ReductionStats stats(const std::vector<Line>& full, const std::vector<Line>& r, int k) {
    ReductionStats s;
    int worst = 7;
    std::array<std::int64_t, 7> worstCnt{};
    for (const Line& x : full) {
        std::array<std::int64_t, 7> cnt{};
        int best = 0;
        for (const Line& y : r) {
            const int c = common(x, y, k);
            if (c >= 2) ++cnt[static_cast<size_t>(c)];
            best = std::max(best, c);
        }
        if (best >= 2) ++s.bestMatch[static_cast<size_t>(best - 2)];
        for (int j = 2; j <= 6; ++j)
            s.mostEntries[static_cast<size_t>(j - 2)] =
                std::max(s.mostEntries[static_cast<size_t>(j - 2)], cnt[static_cast<size_t>(j)]);
        if (best < 2) best = 0;
        // The worst-served line: lowest best match, then fewest lines at each count
        // from the best match down.
        bool worse = best < worst;
        if (best == worst && best >= 2) {
            for (int j = best; j >= 2; --j) {
                if (cnt[static_cast<size_t>(j)] != worstCnt[static_cast<size_t>(j)]) {
                    worse = cnt[static_cast<size_t>(j)] < worstCnt[static_cast<size_t>(j)];
                    break;
                }
            }
        }
        if (worse) {
            worst = best;
            worstCnt = cnt;
        }
    }
    if (worst >= 2 && worst <= 6)
        for (int j = 2; j <= worst; ++j)
            s.guaranteed[static_cast<size_t>(j - 2)] = worstCnt[static_cast<size_t>(j)];
    return s;
}

inline void shuffle(std::vector<Line>& l, ReductionRandom& random) {
    const int n = static_cast<int>(l.size());
    for (int i = 0; i < n; ++i) {
        const int pos = i == n - 1 ? 0 : i + 1;
        const int r = static_cast<int>(random.next() % 500);
        int partner;
        if (r == 0 || r >= n) {
            partner = n - 1;
        } else if (r > n / 2) {
            partner = n - 1;
            for (int steps = n - 1 - (r - 1); steps > 0; --steps) --partner;  // walk back
        } else {
            partner = pos;
            bool wrapped = false;
            for (int steps = 0; steps < r; ++steps) {
                ++partner;
                if (partner == n) {
                    wrapped = true;
                    break;
                }
            }
            if (wrapped) partner = 0;
        }
        std::swap(l[static_cast<size_t>(pos)], l[static_cast<size_t>(partner)]);
    }
}

struct StandardOutcome {
    std::vector<Line> full;     // sorted
    std::vector<Line> reduced;  // sorted
    ReductionStats stats;
};

inline StandardOutcome standardReduction(std::vector<Line> full, int k, int K, int M,
                                         OptimiseFor opt, int passes, std::uint32_t seed) {
    ReductionRandom random(seed);
    std::vector<Line> work, best;
    ReductionStats bestStats;
    const bool returns = opt == OptimiseFor::MaximumReturns;

    auto evaluate = [&](std::vector<Line>& r) {
        bool better = false;
        ReductionStats s;
        if (best.empty()) {
            s = stats(full, r, k);
            better = true;
        } else {
            const auto rs = static_cast<std::int64_t>(r.size());
            const auto bs = static_cast<std::int64_t>(best.size());
            bool decided = false;
            if (returns || rs <= bs) {
                s = stats(full, r, k);
                if (returns) {
                    const std::int64_t a = s.guaranteed[static_cast<size_t>(M - 2)] * bs;
                    const std::int64_t b = bestStats.guaranteed[static_cast<size_t>(M - 2)] * rs;
                    if (a != b) {
                        better = a > b;
                        decided = true;
                    }
                }
            }
            if (!decided) {
                if (rs > bs) {
                    better = false;
                } else if (rs < bs) {
                    better = true;
                } else {
                    bool diff = false;
                    for (int j = 5; j >= 2; --j) {
                        const auto a = s.guaranteed[static_cast<size_t>(j - 2)];
                        const auto b = bestStats.guaranteed[static_cast<size_t>(j - 2)];
                        if (a != b) {
                            better = a > b;
                            diff = true;
                            break;
                        }
                    }
                    if (!diff)
                        better = s.bestMatch[static_cast<size_t>(M - 1)] >
                                 bestStats.bestMatch[static_cast<size_t>(M - 1)];
                }
            }
        }
        if (better) {
            best = r;
            bestStats = s;
        }
        r.clear();
    };

    const int n = static_cast<int>(full.size());
    for (int remaining = passes; remaining >= 1 && n > 0; --remaining) {
        shuffle(full, random);
        if (K == 1 && !returns) {
            for (int i = n - 1; i >= 0; --i)
                if (!coveredBy(work, full[static_cast<size_t>(i)], M, 1, k))
                    work.push_back(full[static_cast<size_t>(i)]);
            evaluate(work);
            for (int i = 0; i < n; ++i)
                if (!coveredBy(work, full[static_cast<size_t>(i)], M, 1, k))
                    work.push_back(full[static_cast<size_t>(i)]);
        } else {
            const int levels = returns ? 2 * K : K;
            for (int lv = 1; lv <= levels; ++lv) {
                for (int i = n - 1; i >= 0; --i)
                    if (!coveredBy(work, full[static_cast<size_t>(i)], M - 1, lv, k))
                        work.push_back(full[static_cast<size_t>(i)]);
                for (int i = 0; i < n; ++i)
                    if (!coveredBy(work, full[static_cast<size_t>(i)], M, lv, k))
                        work.push_back(full[static_cast<size_t>(i)]);
            }
        }
        evaluate(work);
    }
    StandardOutcome out;
    std::sort(full.begin(), full.end());
    std::sort(best.begin(), best.end());
    out.full = std::move(full);
    out.reduced = std::move(best);
    out.stats = bestStats;
    return out;
}

inline int rankOf(std::vector<int> sub) {
    std::sort(sub.begin(), sub.end());
    int r = sub[0];
    for (size_t t = 2; t <= sub.size(); ++t)
        r += static_cast<int>(binomial(sub[t - 1] - 1, static_cast<int>(t)));
    return r;
}

// Every size-element subset of `items`, in any order.
inline std::vector<std::vector<int>> subsets(const std::vector<int>& items, int size) {
    std::vector<std::vector<int>> out;
    testing::forEachCombination<int>(static_cast<int>(items.size()), size, [&](const int* at) {
        std::vector<int> sub;
        for (int i = 0; i < size; ++i) sub.push_back(items[static_cast<size_t>(at[i] - 1)]);
        out.push_back(sub);
    });
    return out;
}

struct MinimumOutcome {
    std::vector<Line> minimum;  // build order
    std::vector<GuaranteeLevel> levels;
    std::array<int, 6> mostFrequent{};
};

inline MinimumOutcome minimumList(const std::vector<Line>& full, int P, int k, int M,
                                  OptimiseFor opt) {
    MinimumOutcome out;
    std::vector<Line> remaining = full;
    std::int64_t coveredCount = 0;
    const auto initial = static_cast<std::int64_t>(full.size());
    // Most frequent numbers.
    std::vector<std::int64_t> freq(static_cast<size_t>(P + 1), 0);
    for (const Line& l : full)
        for (int p = 0; p < k; ++p) ++freq[l.numbers[p]];
    for (int i = 0; i < k; ++i) {
        int best = 1;
        for (int a = 1; a <= P; ++a)
            if (freq[static_cast<size_t>(a)] > freq[static_cast<size_t>(best)]) best = a;
        out.mostFrequent[static_cast<size_t>(i)] = best;
        freq[static_cast<size_t>(best)] = -1;
    }
    std::vector<std::int64_t> counters(static_cast<size_t>(binomial(P, M)) + 1);

    auto numbersOf = [&](const Line& l) { return std::vector<int>(l.numbers, l.numbers + k); };
    auto commonWithCandidate = [&](const std::vector<int>& cand, const Line& y) {
        int c = 0;
        for (int a : cand)
            for (int p = 0; p < k; ++p)
                if (y.numbers[p] == a) ++c;
        return c;
    };
    auto cover = [&](const std::vector<int>& cand) {
        std::vector<Line> kept;
        for (const Line& y : remaining) {
            if (commonWithCandidate(cand, y) >= M)
                ++coveredCount;
            else
                kept.push_back(y);
        }
        remaining = kept;
    };

    size_t level = 0;
    while (initial > 0) {
        const auto c = remaining.size();
        if (c == 1) {
            out.minimum.push_back(remaining[0]);
            ++coveredCount;
            remaining.clear();
        } else if (c >= 2) {
            std::fill(counters.begin(), counters.end(), 0);
            for (const Line& y : remaining) {
                for (auto& sub : subsets(numbersOf(y), M))
                    ++counters[static_cast<size_t>(rankOf(sub))];
            }
            size_t seed = 1;
            for (size_t r = 2; r < counters.size(); ++r)
                if (counters[r] > counters[seed]) seed = r;
            // Decode: the number at place t is the smallest h with C(h, t) >= rank.
            std::vector<int> cand(static_cast<size_t>(M));
            int rank = static_cast<int>(seed);
            for (int t = M; t >= 2; --t) {
                int h = 1;
                while (binomial(h, t) < rank) ++h;
                cand[static_cast<size_t>(t - 1)] = h;
                rank -= static_cast<int>(binomial(h - 1, t));
            }
            cand[0] = rank;
            cover(cand);
            for (int b = M; b < k; ++b) {
                int best = 0;
                if (!remaining.empty()) {
                    std::vector<bool> present(static_cast<size_t>(P + 1), false);
                    for (const Line& y : remaining)
                        for (int p = 0; p < k; ++p) present[y.numbers[p]] = true;
                    for (int a : cand) present[static_cast<size_t>(a)] = false;
                    std::int64_t bestScore = -1;
                    for (int a = 1; a <= P; ++a) {
                        if (!present[static_cast<size_t>(a)]) continue;
                        std::vector<int> trial = cand;
                        trial.push_back(a);
                        std::int64_t score = 0;
                        if (opt == OptimiseFor::MinimumEntries) {
                            for (const Line& y : remaining)
                                if (commonWithCandidate(trial, y) >= M) ++score;
                        } else {
                            for (auto& sub : subsets(trial, M))
                                score += counters[static_cast<size_t>(rankOf(sub))];
                        }
                        if (score >= bestScore) {
                            bestScore = score;
                            best = a;
                        }
                    }
                } else {
                    for (int f : out.mostFrequent) {
                        if (std::find(cand.begin(), cand.end(), f) == cand.end()) {
                            best = f;
                            break;
                        }
                    }
                }
                cand.push_back(best);
                cover(cand);
            }
            std::sort(cand.begin(), cand.end());
            Line line{};
            for (int i = 0; i < k; ++i)
                line.numbers[i] = static_cast<std::uint8_t>(cand[static_cast<size_t>(i)]);
            out.minimum.push_back(line);
        }
        const double x = static_cast<double>(coveredCount) * 100.0 / static_cast<double>(initial);
        if (level < kCoverageThresholds.size() && x >= kCoverageThresholds[level]) {
            out.levels.push_back({x, static_cast<std::int64_t>(out.minimum.size())});
            ++level;
        }
        if (remaining.empty()) break;
    }
    return out;
}

}  // namespace sorvanta::reference
