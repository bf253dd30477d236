#include "core/session/number_filter_edits.h"

#include "core/base/numbered_strings.h"
#include "core/engine/number_filters.h"
#include "core/filters/filter_messages.h"
#include "core/filters/number_set_counts.h"
#include "core/session/current_lottery.h"
#include "core/session/filter_commands.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/workspace.h"

namespace sorvanta {

NumberEditorContext numberEditorContext(const Workspace& ws, NumberEditorKind kind, int setIndex) {
    NumberEditorContext ctx;
    ctx.kind = kind;
    ctx.setIndex = setIndex;
    ctx.highestNumber = ws.lottery().highestNumber;
    ctx.ballsDrawn = ws.lottery().ballsDrawn;
    ctx.bonusBallsDrawn = ws.lottery().bonusBallsDrawn;
    ctx.bonusSetSize = ws.lottery().bonusSetSize;
    return ctx;
}

bool applyNumberFilterEdit(Workspace& ws, NumberEditorKind kind, const FilterChoice& edited) {
    const LinesChange announce(ws);
    FilterSet& s = st(ws).filterSet;
    const FilterChoice before = s.choice();
    const int highest = ws.lottery().highestNumber;
    const int balls = ws.lottery().ballsDrawn;
    switch (kind) {
        case NumberEditorKind::Bankers:
            s.bankers = edited.bankers;
            break;
        case NumberEditorKind::NumberSet:
            s.numberSets = edited.numberSets;
            for (NumberSet& ns : s.numberSets) ns.passingLines = setLineCount(ns, highest, balls);
            break;
        case NumberEditorKind::PairSet:
            s.pairFilters = edited.pairFilters;
            s.groupSelected[cat::kNumberPairs] = edited.groupSelected[cat::kNumberPairs];
            break;
        case NumberEditorKind::TriadSet:
            s.triadFilters = edited.triadFilters;
            s.groupSelected[cat::kNumberTriads] = edited.groupSelected[cat::kNumberTriads];
            break;
        case NumberEditorKind::Bonus:
            s.bonusCombos = edited.bonusCombos;
            if (s.bonusCount() == 0)
                for (int b = 1; b <= ws.lottery().bonusSetSize && b <= 100; ++b)
                    s.bonusCombos[static_cast<size_t>(b - 1)] = b;
            // The current lines (a build that asked for the choice) get them.
            if (ws.lottery().separateBonusSet && ws.lottery().bonusBallsDrawn > 0 &&
                !s.lines.empty())
                assignBonusNumbers(s.lines, s, ws.lottery().bonusBallsDrawn);
            break;
        case NumberEditorKind::Display:
            return false;
    }
    // A pair or triad filter without pairs (triads) is not in use.
    for (size_t f = 0; f < static_cast<size_t>(kPairFilterCount); ++f) {
        if (s.pairFilters[f].pairCount() == 0) s.groupSelected[cat::kNumberPairs][f] = 0;
        if (s.triadFilters[f].triadCount() == 0) s.groupSelected[cat::kNumberTriads][f] = 0;
    }
    s.syncNumberFilterSwitches();
    const bool changed = !(before == s.choice());
    if (hasFilters(s) && changed) st(ws).filterSetModified = true;
    if (!hasFilters(s)) st(ws).filterSetModified = false;
    if (kind != NumberEditorKind::Bonus) {
        st(ws).reductionState = 0;
        st(ws).lineCount = 0;
        st(ws).currentLineSetTitle.clear();
        s.lines.clear();
        st(ws).secondSet.lines.clear();
    }
    return true;
}

HotSetsOutcome proposeHotNumberSets(Workspace& ws, const std::optional<std::string>& text,
                                    std::vector<NumberSet>& sets, bool tellProblems) {
    sets.clear();
    const LotteryDefinition& lot = ws.lottery();
    if (text) {
        const HotTextResult r = readHotNumberSets(*text, historyStem(lot.historyFile),
                                                  lot.highestNumber, lot.ballsDrawn);
        if (r.status == HotTextStatus::WrongLottery) {
            if (tellProblems) {
                Choice choice;
                choice.id = hottext::kWrongLotteryCaption;
                choice.text = hottext::kWrongLottery;
                choice.options = {"OK"};
                ws.prompt().choose(choice);
            }
            return HotSetsOutcome::WrongLottery;
        }
        if (r.status == HotTextStatus::Read) {
            sets = r.sets;
            return HotSetsOutcome::Loaded;
        }
        if (r.status == HotTextStatus::NoSets && tellProblems)
            ws.prompt().inform(strprintf(hottext::kUnreadable, r.problem.c_str()),
                               MessageIcon::Warning);
    }
    sets = hotSetsFromHistory(ws.drawList(), lot.highestNumber, lot.ballsDrawn,
                              recencyThresholdsOf(lot));
    return HotSetsOutcome::Loaded;
}

HotSetsOutcome loadHotNumberSets(Workspace& ws, FilterSetCommands& commands,
                                 const std::optional<std::string>& text) {
    std::vector<NumberSet> sets;
    if (proposeHotNumberSets(ws, text, sets) == HotSetsOutcome::WrongLottery)
        return HotSetsOutcome::WrongLottery;
    // Replace asks to save a changed set with Yes/No/Cancel; Cancel ends the command.
    if (st(ws).filterSetModified && !commands.replaceOrAdd(true)) return HotSetsOutcome::Cancelled;
    FilterSet& s = st(ws).filterSet;
    const int highest = ws.lottery().highestNumber;
    const int balls = ws.lottery().ballsDrawn;
    size_t taken = 0;
    for (NumberSet ns : sets) {
        if (s.numberSets.size() >= static_cast<size_t>(kMaxNumberSets))
            break;  // what a build can test
        ns.passingLines = setLineCount(ns, highest, balls);
        s.numberSets.push_back(ns);
        ++taken;
    }
    if (taken < sets.size())
        ws.prompt().inform(numberSetLimitMessage() +
                               strprintf(" %d of the %d hot number sets were loaded.",
                                         static_cast<int>(taken), static_cast<int>(sets.size())),
                           MessageIcon::Warning);
    s.syncNumberFilterSwitches();
    st(ws).filterSetTitle = filtermsg::kUntitled;
    st(ws).filterSetModified = true;
    return HotSetsOutcome::Loaded;
}

}  // namespace sorvanta
