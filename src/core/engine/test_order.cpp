#include "core/engine/test_order.h"

#include <algorithm>

#include "core/engine/category_tests.h"
#include "core/engine/number_filters.h"

namespace sorvanta {

std::vector<int> groupTestOrder(const FilterChoice& s, const Catalogue& catalogue) {
    std::vector<std::pair<std::int64_t, int>> weighted;
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        if (!s.categoryActive(c)) continue;
        std::int64_t w = 0;
        for (int g = 0; g < kMaxGroups; ++g)
            if (s.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)])
                w += catalogue.groupSize(c, g);
        weighted.emplace_back(w, c);
    }
    if (s.failTolerance > 0) {
        std::int64_t most = 0;
        for (const auto& [w, c] : weighted)
            if (s.mustPass[static_cast<size_t>(c)]) most = std::max(most, w);
        for (auto& [w, c] : weighted)
            if (!s.mustPass[static_cast<size_t>(c)]) w += most;
    }
    std::stable_sort(weighted.begin(), weighted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(weighted.size());
    for (const auto& e : weighted) order.push_back(e.second);
    return order;
}

std::vector<int> numberTestOrder(const FilterChoice& s) {
    std::vector<int> order;
    auto rowSet = [&](int c, int cells) {
        for (int i = 0; i < cells; ++i)
            if (s.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(i)]) return true;
        return false;
    };
    if (rowSet(cat::kBankers, 1)) order.push_back(cat::kBankers);
    if (rowSet(cat::kNumberPairs, kPairFilterCount)) order.push_back(cat::kNumberPairs);
    if (rowSet(cat::kNumberTriads, kPairFilterCount)) order.push_back(cat::kNumberTriads);
    if (rowSet(cat::kNumberSets, 1)) order.push_back(cat::kNumberSets);
    if (rowSet(cat::kHistory, 1)) order.push_back(cat::kHistory);
    return order;
}

void buildTestOrder(FilterSet& set, const Catalogue& catalogue) {
    size_t n = 0;
    const bool counting = set.failTolerance > 0;
    for (int c : groupTestOrder(set, catalogue))
        set.testOrder[n++] = groupCategoryTest(c, counting);
    for (int c : numberTestOrder(set)) {
        switch (c) {
            case cat::kBankers:
                set.testOrder[n++] = &testBankers;
                break;
            case cat::kNumberPairs:
                set.testOrder[n++] = &testPairs;
                break;
            case cat::kNumberTriads:
                set.testOrder[n++] = &testTriads;
                break;
            case cat::kNumberSets:
                set.testOrder[n++] = set.setFailMax > 0 ? &testNumberSetsTolerant : &testNumberSets;
                break;
            case cat::kHistory:
                set.testOrder[n++] = &testHistory;
                break;
        }
    }
    std::fill(set.testOrder.begin() + static_cast<long>(n), set.testOrder.end(), nullptr);
}

bool lineAccepted(FilterSet& set, int activeCount) {
    set.failCount = 0;
    for (FilterTest t : set.testOrder) {
        if (!t) break;
        if (!t(set)) return false;
    }
    if (set.failTolerance <= 0) return true;
    const int passed = activeCount - set.failCount;
    return passed >= 0 && passed < static_cast<int>(set.passCountAllowed.size()) &&
           set.passCountAllowed[static_cast<size_t>(passed)] != 0;
}

void prepareTests(FilterSet& set, const Catalogue& catalogue, const DrawList& draws,
                  int statsRange) {
    set.classifier = &catalogue.classifier();
    set.lastDrawMarks = draws.empty() ? LastDrawMarks{} : lastDrawMarks(draws.front());
    set.draws = &draws;
    set.statsRange = statsRange;
    buildTestOrder(set, catalogue);
    prepareNumberSets(set, catalogue.highest(), catalogue.balls());
    set.setPassBudget = static_cast<int>(set.numberSets.size()) - set.setFailMin;
}

bool anyFilterSelected(const FilterChoice& s) {
    for (const auto& row : s.groupSelected)
        for (int v : row)
            if (v) return true;
    return false;
}

}  // namespace sorvanta
