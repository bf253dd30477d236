#include "core/filters/filter_apply.h"

#include <algorithm>

#include "core/base/numbered_strings.h"
#include "core/base/user_prompt.h"
#include "core/filters/catalogue.h"
#include "core/filters/filter_messages.h"
#include "core/filters/user_ranges.h"

namespace sorvanta {
namespace {

std::uint8_t byte(int v) {
    return static_cast<std::uint8_t>(v);
}

void addGroup(FilterChoice& set, const CategoryLine& line, const Catalogue& catalogue,
              AddReport& report, UserPrompt& prompt) {
    const int c = line.category;
    if (!catalogue.hasDataFor(c)) {
        ++report.outerInnerSkipped;
        return;
    }
    if (!catalogue.hasLabel(c, line.group)) {
        const std::string name(catalogue.categoryName(c));
        prompt.inform(strprintf(filtermsg::kUserFilterMissing, name.c_str()),
                      MessageIcon::Information);
        return;
    }
    set.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(line.group)] = 1;
}

}  // namespace

void addCategoryLine(FilterChoice& set, const CategoryLine& line, const Catalogue& catalogue,
                     AddReport& report, UserPrompt& prompt) {
    switch (line.category) {
        case cat::kBankers: {
            if (set.bankerCount() > 0) {
                report.bankersExisted = true;
                return;
            }
            set.bankers[static_cast<size_t>(line.group)] = 1;
            for (int n : line.numbers)
                if (n > 0) set.bankers[static_cast<size_t>(n)] = 1;
            break;
        }
        case cat::kNumberSets: {
            NumberSet ns;
            ns.max = line.numbers[0];
            ns.min = line.numbers[1];
            for (size_t i = 2; i < line.numbers.size(); ++i)
                if (line.numbers[i] > 0) ns.member[static_cast<size_t>(line.numbers[i])] = 1;
            ns.mustPass = line.lock ? 1 : 0;
            ns.position = line.position;
            set.numberSets.push_back(ns);
            break;
        }
        case cat::kNumberPairs: {
            int f = 0;
            while (f < kPairFilterCount && set.pairFilterInUse(f)) ++f;
            if (f == kPairFilterCount) {
                ++report.pairsNotAdded;
                return;
            }
            PairFilter p;
            p.max = line.numbers[0];
            p.min = line.numbers[1];
            for (size_t i = 2, n = 0; i + 1 < line.numbers.size() && n < kMaxPairs; i += 2, ++n) {
                p.first[n] = byte(line.numbers[i]);
                p.second[n] = byte(line.numbers[i + 1]);
            }
            set.pairFilters[static_cast<size_t>(f)] = p;
            set.groupSelected[cat::kNumberPairs][static_cast<size_t>(f)] = 1;
            break;
        }
        case cat::kNumberTriads: {
            int f = 0;
            while (f < kPairFilterCount && set.triadFilterInUse(f)) ++f;
            if (f == kPairFilterCount) {
                ++report.triadsNotAdded;
                return;
            }
            TriadFilter t;
            t.max = line.numbers[0];
            t.min = line.numbers[1];
            for (size_t i = 2, n = 0; i + 2 < line.numbers.size() && n < kMaxTriads; i += 3, ++n)
                for (size_t j = 0; j < 3; ++j) t.numbers[j][n] = byte(line.numbers[i + j]);
            set.triadFilters[static_cast<size_t>(f)] = t;
            set.groupSelected[cat::kNumberTriads][static_cast<size_t>(f)] = 1;
            break;
        }
        case cat::kHistory: {
            set.historyAccept = line.group != 0 ? 1 : 0;
            for (int j : line.numbers)
                if (j >= 2 && j <= 6) set.historyMatch[static_cast<size_t>(j)] = 1;
            const bool any = std::any_of(set.historyMatch.begin() + 2, set.historyMatch.end(),
                                         [](int v) { return v != 0; });
            set.groupSelected[cat::kHistory][0] = any ? 1 : 0;
            break;
        }
        case cat::kBonusBalls: {
            if (set.bonusCount() > 0) {
                report.bonusExisted = true;
                return;
            }
            size_t n = 0;
            for (int v : line.numbers) {
                if (v == 0 || n + 1 >= set.bonusCombos.size()) break;  // a 0 ends the list
                set.bonusCombos[n++] = v;
            }
            break;
        }
        default:
            addGroup(set, line, catalogue, report, prompt);
            break;
    }
    set.syncNumberFilterSwitches();
}

void applyLoadedLines(FilterChoice& set, const FilterSection& section, const Catalogue& catalogue,
                      UserPrompt& prompt) {
    if (section.options) {
        const FilterOptions& o = *section.options;
        set.failTolerance = o.failTolerance;
        set.minFailures = o.minFailures;
        set.setFailMax = o.setFailMax;
        set.setFailMin = o.setFailMin;
        set.mustPass = o.mustPass;
        set.passCountAllowed = o.passCountAllowed;
    }
    AddReport report;
    for (const CategoryLine& line : section.lines)
        addCategoryLine(set, line, catalogue, report, prompt);

    if (report.outerInnerSkipped > 0)
        prompt.inform(strprintf(filtermsg::kOuterInnerSkipped, report.outerInnerSkipped),
                      MessageIcon::Information);
    if (report.pairsNotAdded > 0)
        prompt.inform(strprintf(filtermsg::kTooManyPairs, report.pairsNotAdded));
    if (report.triadsNotAdded > 0)
        prompt.inform(strprintf(filtermsg::kTooManyTriads, report.triadsNotAdded));
    if (report.bankersExisted) prompt.inform(filtermsg::kBankersExist);
    if (report.bonusExisted) prompt.inform(filtermsg::kBonusExists);

    const int a = set.activeCategoryCount();
    const int top = static_cast<int>(set.passCountAllowed.size()) - 1;
    if (set.failTolerance != 0 || set.minFailures != 0) {
        const int from = std::max(0, a - set.failTolerance);
        const int to = std::min(top, a - set.minFailures);
        for (int i = from; i <= to; ++i) set.passCountAllowed[static_cast<size_t>(i)] = 1;
    } else {
        int smallest = -1, largest = -1;
        for (int i = 0; i < a && i <= top; ++i) {
            if (!set.passCountAllowed[static_cast<size_t>(i)]) continue;
            if (smallest < 0) smallest = i;
            largest = i;
        }
        if (smallest >= 0) {
            set.failTolerance = a - smallest;
            set.minFailures = a - largest;
        }
    }
}

int selectGroups(FilterChoice& set, const LineGroups& groups, const Catalogue& catalogue) {
    int selected = 0;
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        const int g = groups[static_cast<size_t>(c)];
        if (g < 0 || g >= kMaxGroups || !catalogue.hasLabel(c, g)) continue;
        if (!catalogue.hasDataFor(c)) continue;
        set.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] = 1;
        ++selected;
    }
    return selected;
}

std::vector<DroppedUserFilter> carryUserRangeChoices(FilterChoice& choice,
                                                     const UserFilterBlock& from,
                                                     const UserFilterBlock& to) {
    std::vector<DroppedUserFilter> dropped;
    for (int c : {cat::kUserWidth, cat::kUserSum}) {
        const UserRange* oldRanges = userRangesOf(from, c);
        const UserRange* newRanges = userRangesOf(to, c);
        const int oldCount = userRangeCount(oldRanges);
        const int newCount = userRangeCount(newRanges);
        auto& row = choice.groupSelected[static_cast<size_t>(c)];
        std::array<int, kMaxGroups> carried{};
        for (int g = 0; g < kMaxUserRanges; ++g) {
            const int selected = row[static_cast<size_t>(g)];
            if (selected == 0) continue;
            if (g >= oldCount) continue;  // no range behind it: nothing to carry
            const UserRange& r = oldRanges[g];
            int to_g = 0;
            while (to_g < newCount &&
                   (newRanges[to_g].low != r.low || newRanges[to_g].high != r.high))
                ++to_g;
            if (to_g < newCount)
                carried[static_cast<size_t>(to_g)] = selected;
            else
                dropped.push_back({c, r.low, r.high});
        }
        row = carried;
    }
    return dropped;
}

}  // namespace sorvanta
