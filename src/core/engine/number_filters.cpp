#include "core/engine/number_filters.h"

#include <algorithm>
#include <numeric>

#include "core/base/binomial.h"

namespace sorvanta {

namespace {

// Indexes of the sets in test order (the prepared order, else list order).
template <class F>
void forEachSet(const FilterSet& set, F&& f) {
    if (!set.numberSetOrder.empty()) {
        for (int i : set.numberSetOrder)
            if (!f(set.numberSets[static_cast<size_t>(i)])) return;
    } else {
        for (const NumberSet& ns : set.numberSets)
            if (!f(ns)) return;
    }
}

bool holds(const std::uint8_t* line, int n) {
    if (n <= 0) return false;
    for (int i = 0; i < 6; ++i)
        if (line[i] == n) return true;
    return false;
}

}  // namespace

int testBankers(FilterSet& set) {
    int count = 0;
    for (std::uint8_t n : set.currentLine)
        if (n != 0 && n < set.bankers.size() && set.bankers[n]) ++count;
    return count == set.groupSelected[cat::kBankers][0];
}

int testNumberSets(FilterSet& set) {
    const int k = set.currentLine[5] == 0 ? 5 : 6;
    bool ok = true;
    forEachSet(set, [&](const NumberSet& ns) {
        return ok = numberSetPasses(ns, set.currentLine.data(), k);
    });
    return ok;
}

int testNumberSetsTolerant(FilterSet& set) {
    const int k = set.currentLine[5] == 0 ? 5 : 6;
    int failBudget = set.setFailMax;
    int passBudget = set.setPassBudget;
    bool ok = true;
    forEachSet(set, [&](const NumberSet& ns) {
        if (numberSetPasses(ns, set.currentLine.data(), k)) {
            if (passBudget == 0) return ok = false;  // more sets passed than allowed
            --passBudget;
        } else {
            if (ns.mustPass || failBudget == 0) return ok = false;
            --failBudget;
        }
        return true;
    });
    return ok;
}

int testPairs(FilterSet& set) {
    const std::uint8_t* x = set.currentLine.data();
    for (int f = 0; f < kPairFilterCount; ++f) {
        if (!set.pairFilterInUse(f)) continue;
        const PairFilter& pf = set.pairFilters[static_cast<size_t>(f)];
        int count = 0;
        for (int i = 0; i < kMaxPairs && pf.first[static_cast<size_t>(i)] != 0; ++i)
            count += holds(x, pf.first[static_cast<size_t>(i)]) &&
                     holds(x, pf.second[static_cast<size_t>(i)]);
        if (count < pf.min || count > pf.max) return 0;
    }
    return 1;
}

int testTriads(FilterSet& set) {
    const std::uint8_t* x = set.currentLine.data();
    for (int f = 0; f < kPairFilterCount; ++f) {
        if (!set.triadFilterInUse(f)) continue;
        const TriadFilter& tf = set.triadFilters[static_cast<size_t>(f)];
        int count = 0;
        for (int i = 0; i < kMaxTriads && tf.numbers[0][static_cast<size_t>(i)] != 0; ++i)
            count += holds(x, tf.numbers[0][static_cast<size_t>(i)]) &&
                     holds(x, tf.numbers[1][static_cast<size_t>(i)]) &&
                     holds(x, tf.numbers[2][static_cast<size_t>(i)]);
        if (count < tf.min || count > tf.max) return 0;
    }
    return 1;
}

int testHistory(FilterSet& set) {
    if (set.draws) {
        const size_t range =
            std::min(set.draws->size(), static_cast<size_t>(std::max(set.statsRange, 0)));
        for (size_t d = 0; d < range; ++d) {
            const DrawRecord& draw = (*set.draws)[d];
            int j = 0;
            for (std::int16_t n : draw.numbers)
                if (n > 0 && n < 256) j += holds(set.currentLine.data(), n);
            if (j >= 2 && j <= 6 && set.historyMatch[static_cast<size_t>(j)])
                return set.historyAccept == 1;
        }
    }
    return set.historyAccept != 1;
}

void prepareNumberSets(FilterSet& set, int highest, int balls) {
    auto& sets = set.numberSets;
    sets.erase(std::remove_if(sets.begin(), sets.end(),
                              [&](const NumberSet& ns) {
                                  for (int i = 1; i <= highest && i < 101; ++i)
                                      if (ns.member[static_cast<size_t>(i)]) return false;
                                  return true;
                              }),
               sets.end());
    for (NumberSet& ns : sets)
        if (ns.passingLines == 0) ns.passingLines = setLineCount(ns, highest, balls);
    std::vector<int> order(sets.size());
    std::iota(order.begin(), order.end(), 0);
    const bool mustPassFirst = set.setFailMax > 0;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const NumberSet& x = sets[static_cast<size_t>(a)];
        const NumberSet& y = sets[static_cast<size_t>(b)];
        if (mustPassFirst && (x.mustPass != 0) != (y.mustPass != 0)) return x.mustPass != 0;
        return x.passingLines < y.passingLines;
    });
    set.numberSetOrder = std::move(order);
}

void restoreNumberSets(FilterSet& set) {
    set.numberSetOrder.clear();
}

BonusAssignment assignBonusNumbers(LineList& lines, const FilterChoice& choice,
                                   int bonusBallsDrawn) {
    const int c = choice.bonusCount();
    const auto& b = choice.bonusCombos;
    if (c == 0 || (bonusBallsDrawn == 2 && c < 2)) return BonusAssignment::NeedChoice;
    if (bonusBallsDrawn == 2) {
        int i = 0, j = 1;
        for (Line& l : lines) {
            l.bonus[0] = static_cast<std::uint8_t>(b[static_cast<size_t>(i)]);
            l.bonus[1] = static_cast<std::uint8_t>(b[static_cast<size_t>(j)]);
            if (++j == c) {
                if (++i == c - 1) i = 0;
                j = i + 1;
            }
        }
    } else {
        int i = 0;
        for (Line& l : lines) {
            l.bonus[0] = static_cast<std::uint8_t>(b[static_cast<size_t>(i)]);
            l.bonus[1] = 0;
            if (++i == c) i = 0;
        }
    }
    return BonusAssignment::Assigned;
}

}  // namespace sorvanta
