#include "core/predict/winning_filters.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <unordered_set>

namespace sorvanta {

namespace {

constexpr int kCategories = kGroupCategoryCount;
constexpr int kKeptPerCoverage = 10;
constexpr int kLimitedCoverages = 100;
constexpr int kMaxFilterCount = 23;

bool orderBefore(const WinningFilterSet& a, const WinningFilterSet& b) {
    if (a.filterCount != b.filterCount) return a.filterCount > b.filterCount;
    if (a.jackpotsCovered != b.jackpotsCovered) return a.jackpotsCovered > b.jackpotsCovered;
    return a.coveredDraws < b.coveredDraws;
}

void sortSets(std::vector<WinningFilterSet>& sets) {
    std::stable_sort(sets.begin(), sets.end(), orderBefore);
}

// The candidate of draws a and b: the groups they share.
WinningFilterSet candidateOf(const DrawGroups& a, const DrawGroups& b) {
    WinningFilterSet s;
    for (size_t c = 0; c < kCategories; ++c) {
        const bool same = a[c] >= 0 && a[c] == b[c];
        s.groups[c] = same ? a[c] : -1;
        if (same) ++s.filterCount;
    }
    return s;
}

// The groups of a set packed four bits a category (group + 1).
struct GroupKey {
    std::uint64_t low = 0, high = 0;
    friend bool operator==(const GroupKey&, const GroupKey&) = default;
};
struct GroupKeyHash {
    size_t operator()(const GroupKey& k) const {
        return std::hash<std::uint64_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
    }
};
GroupKey keyOf(const LineGroups& g) {
    GroupKey k;
    for (int c = 0; c < kCategories; ++c) {
        const auto v = static_cast<std::uint64_t>(g[static_cast<size_t>(c)] + 1) & 0xF;
        if (c < 16)
            k.low |= v << (4 * c);
        else
            k.high |= v << (4 * (c - 16));
    }
    return k;
}

constexpr int kWords = (kMaxWinningFilterDraws + 63) / 64;
using DrawMask = std::array<std::uint64_t, kWords>;

// Bit-sliced counters over the basis draws: how many filters each draw passes.
struct MatchCounter {
    std::array<DrawMask, 5> planes{};  // counts up to 31
    void add(const DrawMask& m, int words) {
        for (int w = 0; w < words; ++w) {
            std::uint64_t carry = m[static_cast<size_t>(w)];
            for (auto& p : planes) {
                const std::uint64_t next = p[static_cast<size_t>(w)] & carry;
                p[static_cast<size_t>(w)] ^= carry;
                carry = next;
                if (!carry) break;
            }
        }
    }
    std::uint64_t equal(int v, int w) const {
        std::uint64_t r = ~std::uint64_t{0};
        for (size_t i = 0; i < planes.size(); ++i)
            r &= ((v >> i) & 1) ? planes[i][static_cast<size_t>(w)]
                                : ~planes[i][static_cast<size_t>(w)];
        return r;
    }
};

void noteCoverage(WinningFilterSet& s, const DrawMask& covered, int words) {
    s.jackpotsCovered = 0;
    s.coveredDraws.fill(0);
    int noted = 0;
    for (int w = 0; w < words; ++w) {
        std::uint64_t m = covered[static_cast<size_t>(w)];
        s.jackpotsCovered += std::popcount(m);
        while (m && noted < 5) {
            const int bit = std::countr_zero(m);
            s.coveredDraws[static_cast<size_t>(noted++)] = w * 64 + bit + 1;
            m &= m - 1;
        }
    }
}

int extraOf(int filterCount, int basis) {
    switch (filterCount) {
        case 3:
            return basis / 21;
        case 4:
            return basis / 31;
        case 5:
            return basis / 51;
        case 6:
            return basis / 81;
        case 7:
            return basis / 121;
        case 8:
            return basis / 171;
        default:
            return 0;
    }
}

// Keeps a scored candidate under the per-coverage limit; true when kept.
bool keep(std::array<int, kLimitedCoverages>& tally, int threshold, const WinningFilterSet& s,
          std::vector<WinningFilterSet>& out) {
    if (s.jackpotsCovered < threshold) return false;
    const int slot = s.jackpotsCovered - threshold;
    if (slot < kLimitedCoverages) {
        if (tally[static_cast<size_t>(slot)] >= kKeptPerCoverage) return false;
        ++tally[static_cast<size_t>(slot)];
    }
    out.push_back(s);
    return true;
}

}  // namespace

WinningFilterTolerance WinningFilterTolerance::of(const FilterChoice& choice) {
    WinningFilterTolerance t;
    t.failTolerance = choice.failTolerance;
    t.passCountAllowed = choice.passCountAllowed;
    t.activeCategoryCount = choice.activeCategoryCount();
    return t;
}

bool WinningFilterTolerance::covers(int failures) const {
    if (failTolerance <= 0) return failures == 0;
    const int passed = activeCategoryCount - failures;
    return passed >= 0 && passed < static_cast<int>(passCountAllowed.size()) &&
           passCountAllowed[static_cast<size_t>(passed)] != 0;
}

int winningFilterThreshold(int filterCount, int basis) {
    return 14 - filterCount + basis / 101 + extraOf(filterCount, basis);
}

std::vector<WinningFilterSet> searchWinningFilters(const PredictHistory& history, int basis,
                                                   const WinningFilterTolerance& tolerance,
                                                   const Progress& progress) {
    std::vector<WinningFilterSet> out;
    basis = std::min({basis, history.size(), kMaxWinningFilterDraws});
    if (basis < kMinWinningFilterDraws) return out;
    const int words = (basis + 63) / 64;
    const auto& groups = history.groups;

    // The basis draws of each group, as masks.
    std::array<std::array<DrawMask, kMaxGroups>, kCategories> members{};
    for (int d = 0; d < basis; ++d)
        for (size_t c = 0; c < kCategories; ++c) {
            const int g = groups[static_cast<size_t>(d)][c];
            if (g >= 0 && g < kMaxGroups)
                members[c][static_cast<size_t>(g)][static_cast<size_t>(d / 64)] |= std::uint64_t{1}
                                                                                   << (d % 64);
        }
    DrawMask all{};
    for (int d = 0; d < basis; ++d)
        all[static_cast<size_t>(d / 64)] |= std::uint64_t{1} << (d % 64);

    // Every pair's candidate, by filter count, in pair order (newer draw first).
    std::array<std::vector<WinningFilterSet>, kMaxFilterCount + 1> byCount;
    for (int a = 0; a + 1 < basis; ++a) {
        if (progress.stopped()) return {};
        for (int b = a + 1; b < basis; ++b) {
            WinningFilterSet s =
                candidateOf(groups[static_cast<size_t>(a)], groups[static_cast<size_t>(b)]);
            if (s.filterCount >= 3 && s.filterCount <= kMaxFilterCount)
                byCount[static_cast<size_t>(s.filterCount)].push_back(s);
        }
    }

    const int first = std::max(tolerance.failTolerance + 3, 3);
    std::unordered_set<GroupKey, GroupKeyHash> seen;
    for (int i = first; i <= kMaxFilterCount; ++i) {
        progress((i - first) * 100 / (kMaxFilterCount - first + 1),
                 static_cast<std::int64_t>(out.size()));
        const int threshold = winningFilterThreshold(i, basis);
        std::array<int, kLimitedCoverages> tally{};
        seen.clear();
        for (WinningFilterSet& s : byCount[static_cast<size_t>(i)]) {
            if (!seen.insert(keyOf(s.groups)).second) continue;
            if (progress.stopped()) return {};
            DrawMask covered{};
            if (tolerance.failTolerance <= 0) {
                covered = all;
                for (size_t c = 0; c < kCategories; ++c)
                    if (s.groups[c] >= 0)
                        for (int w = 0; w < words; ++w)
                            covered[static_cast<size_t>(w)] &=
                                members[c][static_cast<size_t>(s.groups[c])]
                                       [static_cast<size_t>(w)];
            } else {
                MatchCounter matches;
                for (size_t c = 0; c < kCategories; ++c)
                    if (s.groups[c] >= 0)
                        matches.add(members[c][static_cast<size_t>(s.groups[c])], words);
                for (int f = 0; f <= i; ++f) {
                    if (!tolerance.covers(f)) continue;
                    for (int w = 0; w < words; ++w)
                        covered[static_cast<size_t>(w)] |= matches.equal(i - f, w);
                }
                for (int w = 0; w < words; ++w)
                    covered[static_cast<size_t>(w)] &= all[static_cast<size_t>(w)];
            }
            noteCoverage(s, covered, words);
            keep(tally, threshold, s, out);
        }
    }
    sortSets(out);
    progress(100, static_cast<std::int64_t>(out.size()));
    return out;
}

std::vector<WinningFilterSet> searchWinningFiltersPlain(const PredictHistory& history, int basis,
                                                        const WinningFilterTolerance& tolerance) {
    std::vector<WinningFilterSet> out;
    basis = std::min({basis, history.size(), kMaxWinningFilterDraws});
    if (basis < kMinWinningFilterDraws) return out;
    const auto& groups = history.groups;
    for (int i = tolerance.failTolerance + 3; i <= kMaxFilterCount; ++i) {
        const int threshold = winningFilterThreshold(i, basis);
        std::array<int, kLimitedCoverages> tally{};
        for (int a = 0; a + 1 < basis; ++a)
            for (int b = a + 1; b < basis; ++b) {
                WinningFilterSet s =
                    candidateOf(groups[static_cast<size_t>(a)], groups[static_cast<size_t>(b)]);
                if (s.filterCount < 3 || s.filterCount != i) continue;
                const bool known = std::any_of(out.begin(), out.end(), [&](const auto& k) {
                    return k.filterCount == s.filterCount && k.groups == s.groups;
                });
                if (known) continue;
                int noted = 0;
                for (int d = 0; d < basis; ++d) {
                    int failures = 0;
                    for (size_t c = 0; c < kCategories; ++c)
                        if (s.groups[c] >= 0 && groups[static_cast<size_t>(d)][c] != s.groups[c])
                            ++failures;
                    if (!tolerance.covers(failures)) continue;
                    ++s.jackpotsCovered;
                    if (noted < 5) s.coveredDraws[static_cast<size_t>(noted++)] = d + 1;
                }
                keep(tally, threshold, s, out);
            }
    }
    sortSets(out);
    return out;
}

std::string winningFiltersCaption(int basis) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "Winning Filter Sets (Last %d Draws)", basis);
    return buf;
}

std::string winningFilterRow(const WinningFilterSet& set) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "\t%3d\t%3d", set.filterCount, set.jackpotsCovered);
    std::string row = buf;
    bool ended = false;
    for (int p : set.coveredDraws) {
        ended = ended || p == 0;
        if (ended) {
            row += "\t   -";
        } else {
            std::snprintf(buf, sizeof buf, "\t%4d", p);
            row += buf;
        }
    }
    return row;
}

std::vector<std::string> winningFilterBasisChoices(int drawCount) {
    std::vector<std::string> out;
    char buf[32];
    for (int n = kMinWinningFilterDraws; n <= std::min(drawCount, kMaxWinningFilterDraws); ++n) {
        std::snprintf(buf, sizeof buf, "Last %3d Draws", n);
        out.emplace_back(buf);
    }
    return out;
}

}  // namespace sorvanta
