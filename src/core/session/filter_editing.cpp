#include "core/session/filter_editing.h"

#include "core/base/numbered_strings.h"
#include "core/filters/filter_messages.h"
#include "core/session/filter_commands.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/workspace.h"

namespace sorvanta {
namespace {

auto& row(FilterChoice& s, int c) {
    return s.groupSelected[static_cast<size_t>(c)];
}

void afterEdit(Workspace& ws) {
    st(ws).filterSetModified = hasFilters(st(ws).filterSet);
}

}  // namespace

CategoryEditor beginCategoryEdit(Workspace& ws, int c) {
    if (c < 0 || c >= kCategoryCount || !st(ws).catalogue.valid()) return CategoryEditor::None;
    if (!hasFilters(st(ws).filterSet)) st(ws).filterSetTitle = filtermsg::kUntitled;
    if (!st(ws).catalogue.hasDataFor(c)) {
        ws.prompt().inform(filtertext::kOuterInnerMissing);
        return CategoryEditor::None;
    }
    if (c == cat::kWithLastDraw && ws.drawCount() == 0) {
        ws.prompt().inform(filtertext::kNoDrawData);
        return CategoryEditor::None;
    }
    if (isGroupCategory(c)) return CategoryEditor::GroupDialog;
    if (c == cat::kHistory) return CategoryEditor::HistoryDialog;
    return CategoryEditor::NumberView;
}

bool applyGroupSelection(Workspace& ws, int c, const std::array<bool, kMaxGroups>& checked,
                         bool lock) {
    const LinesChange announce(ws);
    if (!isGroupCategory(c)) return false;
    FilterSet& s = st(ws).filterSet;
    bool any = false;
    for (bool b : checked) any = any || b;
    const int mustPass = lock && any ? 1 : 0;
    bool changed = s.mustPass[static_cast<size_t>(c)] != mustPass;
    s.mustPass[static_cast<size_t>(c)] = mustPass;
    for (int g = 0; g < kMaxGroups; ++g) {
        const int want = checked[static_cast<size_t>(g)] && st(ws).catalogue.hasLabel(c, g) ? 1 : 0;
        int& cell = row(s, c)[static_cast<size_t>(g)];
        if ((cell != 0) != (want != 0)) changed = true;
        cell = want;
    }
    if (!changed) return false;
    afterEdit(ws);
    offerFullCategoryRemoval(ws);
    afterEdit(ws);
    st(ws).reductionState = 0;
    st(ws).secondSet.lines.clear();
    return true;
}

bool offerFullCategoryRemoval(Workspace& ws) {
    bool removed = false;
    for (int c = 0; c < kGroupCategoryCount; ++c) {
        if (!st(ws).catalogue.hasLabel(c, 0)) continue;
        bool all = true;
        for (int g = 0; g < kMaxGroups && all; ++g)
            if (st(ws).catalogue.hasLabel(c, g) &&
                !row(st(ws).filterSet, c)[static_cast<size_t>(g)])
                all = false;
        if (!all) continue;
        const std::string name(st(ws).catalogue.categoryName(c));
        if (ws.prompt().askYesNo(strprintf(filtertext::kAllGroupsChosen, name.c_str())) !=
            Answer::Yes)
            continue;
        row(st(ws).filterSet, c).fill(0);
        removed = true;
    }
    return removed;
}

bool removeFilterEntry(Workspace& ws, int itemData) {
    const LinesChange announce(ws);
    FilterSet& s = st(ws).filterSet;
    const int c = entryCategory(itemData), sub = entrySub(itemData);
    if (isGroupCategory(c)) {
        if (sub >= 0 && sub < kMaxGroups) row(s, c)[static_cast<size_t>(sub)] = 0;
    } else if (c == cat::kBankers) {
        s.bankers.fill(0);
    } else if (c == cat::kNumberSets) {
        if (sub >= 1 && sub <= static_cast<int>(s.numberSets.size()))
            s.numberSets.erase(s.numberSets.begin() + (sub - 1));
    } else if (c == cat::kNumberPairs) {
        if (sub >= 1 && sub <= kPairFilterCount) {
            s.pairFilters[static_cast<size_t>(sub - 1)] = PairFilter{};
            row(s, c)[static_cast<size_t>(sub - 1)] = 0;
        }
    } else if (c == cat::kNumberTriads) {
        if (sub >= 1 && sub <= kPairFilterCount) {
            s.triadFilters[static_cast<size_t>(sub - 1)] = TriadFilter{};
            row(s, c)[static_cast<size_t>(sub - 1)] = 0;
        }
    } else if (c == cat::kHistory) {
        row(s, c).fill(0);
        s.historyAccept = 0;
        s.historyMatch.fill(0);
    } else if (c == cat::kBonusBalls) {
        s.bonusCombos.fill(0);
    }
    s.syncNumberFilterSwitches();
    if (!hasFilters(s)) {
        FilterSetCommands(ws).clearFilterSet();
        st(ws).filterSetTitle.clear();
    }
    afterEdit(ws);
    st(ws).lineCount = 0;
    st(ws).currentLineSetTitle.clear();
    st(ws).reductionState = 0;
    return c != cat::kBonusBalls;
}

bool applyHistoryFilter(Workspace& ws, bool accept, const std::array<bool, 7>& match) {
    FilterSet& s = st(ws).filterSet;
    const bool wasInUse = s.historyInUse();
    const int wasAccept = s.historyAccept;
    const std::array<int, 7> wasMatch = s.historyMatch;
    s.historyMatch.fill(0);
    s.historyAccept = accept ? 1 : 0;
    bool inUse = false;
    const int most = st(ws).catalogue.valid() ? st(ws).catalogue.balls() : 6;
    for (int j = 2; j <= most; ++j)
        if (match[static_cast<size_t>(j)]) {
            s.historyMatch[static_cast<size_t>(j)] = 1;
            inUse = true;
        }
    row(s, cat::kHistory).fill(0);
    row(s, cat::kHistory)[0] = inUse ? 1 : 0;
    const bool changed = wasInUse != inUse ||
                         (inUse && (wasAccept != s.historyAccept || wasMatch != s.historyMatch));
    if (changed) afterEdit(ws);
    return changed;
}

bool applyBuildOptionsToCurrentSet(Workspace& ws, const BuildOptions& options) {
    WorkspaceState& s = st(ws);
    const bool changed = applyBuildOptions(s.filterSet, options);
    if (changed && hasFilters(s.filterSet)) s.filterSetModified = true;
    return changed;
}

void replaceFilterChoice(Workspace& ws, const FilterChoice& choice, const std::string& title,
                         bool modified, bool isNew) {
    WorkspaceState& s = st(ws);
    static_cast<FilterChoice&>(s.filterSet) = choice;
    s.filterSetTitle = title;
    s.filterSetModified = modified;
    s.filterSetNew = isNew;
}

}  // namespace sorvanta
