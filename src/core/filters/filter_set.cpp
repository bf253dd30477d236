#include "core/filters/filter_set.h"

namespace sorvanta {

int NumberSet::memberCount() const {
    int n = 0;
    for (size_t i = 1; i < member.size(); ++i) n += member[i] != 0;
    return n;
}

int PairFilter::pairCount() const {
    int n = 0;
    while (n < kMaxPairs && first[static_cast<size_t>(n)] != 0) ++n;
    return n;
}

int TriadFilter::triadCount() const {
    int n = 0;
    while (n < kMaxTriads && numbers[0][static_cast<size_t>(n)] != 0) ++n;
    return n;
}

bool FilterChoice::categoryActive(int c) const {
    if (!isGroupCategory(c)) return false;
    for (int v : groupSelected[static_cast<size_t>(c)])
        if (v) return true;
    return false;
}

int FilterChoice::activeCategoryCount() const {
    int n = 0;
    for (int c = 0; c < kGroupCategoryCount; ++c) n += categoryActive(c);
    return n;
}

int FilterChoice::bankerCount() const {
    int n = 0;
    for (size_t i = 1; i < bankers.size(); ++i) n += bankers[i] != 0;
    return n;
}

int FilterChoice::bonusCount() const {
    int n = 0;
    while (n < static_cast<int>(bonusCombos.size()) && bonusCombos[static_cast<size_t>(n)] != 0)
        ++n;
    return n;
}

void FilterChoice::syncNumberFilterSwitches() {
    groupSelected[cat::kBankers][0] = bankerCount();
    groupSelected[cat::kNumberSets][0] = numberSets.empty() ? 0 : 1;
}

std::vector<int> filterEntries(const FilterChoice& s) {
    std::vector<int> out;
    for (int c = 0; c < kGroupCategoryCount; ++c)
        for (int g = 0; g < kMaxGroups; ++g)
            if (s.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)])
                out.push_back(c * 65536 + g);
    if (s.bankerCount() > 0) out.push_back(cat::kBankers * 65536);
    for (size_t i = 0; i < s.numberSets.size(); ++i)
        out.push_back(cat::kNumberSets * 65536 + static_cast<int>(i) + 1);
    for (int f = 0; f < kPairFilterCount; ++f)
        if (s.pairFilterInUse(f)) out.push_back(cat::kNumberPairs * 65536 + f + 1);
    for (int f = 0; f < kPairFilterCount; ++f)
        if (s.triadFilterInUse(f)) out.push_back(cat::kNumberTriads * 65536 + f + 1);
    if (s.historyInUse()) out.push_back(cat::kHistory * 65536);
    if (s.bonusCount() > 0) out.push_back(cat::kBonusBalls * 65536);
    return out;
}

bool hasFilters(const FilterChoice& s) {
    return !filterEntries(s).empty();
}

bool hasBuildFilters(const FilterChoice& s) {
    for (int e : filterEntries(s))
        if (entryCategory(e) != cat::kBonusBalls) return true;
    return false;
}

LastDrawMarks lastDrawMarks(const DrawRecord& newestDraw) {
    LastDrawMarks marks{};
    for (std::int16_t n : newestDraw.numbers)
        if (n > 0 && n < static_cast<int>(marks.size())) marks[static_cast<size_t>(n)] = 1;
    return marks;
}

}  // namespace sorvanta
