#include "core/engine/category_tests.h"

#include <array>
#include <utility>

namespace sorvanta {
namespace {

template <int C>
inline int groupFor(const FilterSet& s) {
    const LineClassifier& k = *s.classifier;
    const std::uint8_t* x = s.currentLine.data();
    if constexpr (C == cat::kOddEven)
        return k.oddCount(x);
    else if constexpr (C == cat::kLowHigh)
        return k.lowCount(x);
    else if constexpr (C == cat::kOuterInner)
        return k.outerGroup(x);
    else if constexpr (C == cat::kConsecutive)
        return k.consecutiveGroup(x);
    else if constexpr (C == cat::kWidth)
        return k.widthGroup(x);
    else if constexpr (C == cat::kSum)
        return k.sumGroup(x);
    else if constexpr (C == cat::kLastDigit || C == cat::kSumOfDigits || isGridCategory(C))
        return k.partition(C).group(x);
    else if constexpr (C == cat::kWithLastDraw)
        return k.lastDrawCount(x, s.lastDrawMarks.data());
    else if constexpr (C == cat::kPrime)
        return k.primeCount(x);
    else if constexpr (C == cat::kLucky)
        return k.luckyCount(x);
    else if constexpr (isSpacingCategory(C))
        return k.spacingGroup(C - cat::kFirstSpacing, x);
    else if constexpr (C == cat::kUserWidth)
        return k.userWidthGroup(x);
    else
        return k.userSumGroup(x);
}

template <int C>
inline bool selected(const FilterSet& s) {
    const int g = groupFor<C>(s);
    return g >= 0 && g < kMaxGroups && s.groupSelected[C][static_cast<size_t>(g)] != 0;
}

template <int C>
int strictTest(FilterSet& s) {
    return selected<C>(s);
}

template <int C>
int countingTest(FilterSet& s) {
    if (selected<C>(s)) return 1;
    if (s.mustPass[C]) return 0;
    return ++s.failCount <= s.failTolerance;
}

template <size_t... I>
constexpr std::array<FilterTest, sizeof...(I)> strictTable(std::index_sequence<I...>) {
    return {&strictTest<static_cast<int>(I)>...};
}
template <size_t... I>
constexpr std::array<FilterTest, sizeof...(I)> countingTable(std::index_sequence<I...>) {
    return {&countingTest<static_cast<int>(I)>...};
}

constexpr auto kStrict = strictTable(std::make_index_sequence<kGroupCategoryCount>());
constexpr auto kCounting = countingTable(std::make_index_sequence<kGroupCategoryCount>());

}  // namespace

FilterTest groupCategoryTest(int category, bool counting) {
    if (!isGroupCategory(category)) return nullptr;
    return counting ? kCounting[static_cast<size_t>(category)]
                    : kStrict[static_cast<size_t>(category)];
}

bool linePassesCategory(const FilterSet& set, int category) {
    if (!isGroupCategory(category)) return false;
    const int g =
        category == cat::kWithLastDraw
            ? set.classifier->lastDrawCount(set.currentLine.data(), set.lastDrawMarks.data())
            : set.classifier->groupOf(category, set.currentLine.data());
    return g >= 0 && g < kMaxGroups &&
           set.groupSelected[static_cast<size_t>(category)][static_cast<size_t>(g)] != 0;
}

LineGroups classifyLine(const FilterSet& set) {
    return set.classifier->classify(set.currentLine.data());
}

LineGroups classifyLine(const LineClassifier& classifier, const std::uint8_t* line) {
    return classifier.classify(line);
}

}  // namespace sorvanta
