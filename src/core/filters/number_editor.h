#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/filters/filter_set.h"
#include "core/history/draw_record.h"
#include "core/lines/line_list.h"
#include "core/stats/winning_chart.h"
#include "core/stats/winning_sets.h"

namespace sorvanta {

// The winning numbers chart as the editor of the number filters: which bars
// are selected, what a click on a bar does, the summary line and the checks of
// OK. The editor works on its own copy of the filter choice.

enum class NumberEditorKind { Display, Bankers, NumberSet, PairSet, TriadSet, Bonus };

struct NumberEditorContext {
    NumberEditorKind kind = NumberEditorKind::Display;
    int setIndex = 0;  // number set (0-based) or pair/triad filter 0..2
    int highestNumber = 0;
    int ballsDrawn = 6;
    int bonusBallsDrawn = 0;
    int bonusSetSize = 0;
};

// The number set the editor edits, created when it does not exist yet: empty,
// with "no more than" and "at least" both the balls drawn (a line is made of
// the set's numbers until the user widens the limits).
NumberSet& editedNumberSet(FilterChoice& choice, const NumberEditorContext& ctx);

// "A filter set holds at most 32 number sets: ..." — what the editor says when
// "Ne&xt Set" would make one more than a filter set holds, or OK finds more.
std::string numberSetLimitMessage();

// The number sets the editor's OK keeps: the empty ones ("Ne&xt Set" creates
// one after the last) are dropped, the others keep their order.
void dropEmptyNumberSets(FilterChoice& choice);

// Whether a bar (a number, pair or triad) is selected in the edited choice.
bool barSelected(const FilterChoice& choice, const NumberEditorContext& ctx, const ChartBar& bar);
// Marks the bars' `selected` flags. For a pair or triad set the set's pairs
// (triads) that are not among the bars follow at the end, selected, with count
// 0 and no positions; unselected bars are dropped, the last first, so that at
// most 28 remain.
void markSelection(const FilterChoice& choice, const NumberEditorContext& ctx,
                   std::vector<ChartBar>& bars);

// A click on a bar: toggles its selection. Refused (false, nothing changes) in
// a number set applied to ball b for numbers below b or above b + P - K, and
// for bankers when the selection would reach `balls` distinct numbers.
bool toggleBar(FilterChoice& choice, const NumberEditorContext& ctx, const ChartBar& bar);

// The legend buttons: for each class, whether it has bars and all are selected
// (the button shows pressed).
std::array<bool, kRecencyClassCount> legendPressed(const std::vector<ChartBar>& bars, int range);
// A legend button clicked into `pressed`: selects every unselected bar of its
// class (or deselects every selected one). False when no bar changed.
bool applyLegendButton(FilterChoice& choice, const NumberEditorContext& ctx,
                       const std::vector<ChartBar>& bars, int range, RecencyClass cls,
                       bool pressed);

// The number of draws among the newest `range` that the edited filter lets through.
int drawsCovered(const FilterChoice& choice, const NumberEditorContext& ctx, const DrawList& draws,
                 int range);
// The summary line above the chart.
std::string editorSummary(const FilterChoice& choice, const NumberEditorContext& ctx,
                          const DrawList& draws, int range);

// "Set %d has fewer selections than the minimum ..." for the first number set
// holding fewer members than its "at least"; "You must select at least 2 bonus
// balls." for a two-bonus-ball lottery with one chosen. nullopt when OK may go on.
std::optional<std::string> editorCheck(const FilterChoice& choice, const NumberEditorContext& ctx);

// The "Add a Number Pair" / "Add a Number Triad" input: the values must lie in
// 1..highest and differ; sorted, they are added unless the set holds them.
enum class AddPairResult { Added, InvalidValue, SameNumber, AlreadySelected, SetFull };
AddPairResult addPairOrTriad(FilterChoice& choice, const NumberEditorContext& ctx,
                             std::vector<int> values);
std::string addPairMessage(AddPairResult result, bool triad);

// "&Add Lines": every line of `lines` becomes a new number set with the edited
// set's limits and lock; an empty edited set is replaced by the first; at most
// kMaxNumberSets sets, as many as a build can test. Returns the number of sets added.
int addLinesAsSets(FilterChoice& choice, const NumberEditorContext& ctx, const LineList& lines);

// "&Load Set" of the Winning Number Sets list. `replace` clears the edited
// set's members first. Adding that would make the set hold all numbers is
// refused with "You cannot select more than %d numbers ..." (returned).
std::optional<std::string> loadCandidate(FilterChoice& choice, const NumberEditorContext& ctx,
                                         const NumberSetCandidate& candidate, bool replace);

// The "Apply to ball" choice of the number-set editor: the edited set's
// position (0 = the count test); members that cannot be the b-th number are
// deselected.
void applyToBall(FilterChoice& choice, const NumberEditorContext& ctx, int position);

// Count with "," thousands groups.
std::string groupedCount(std::int64_t n);

namespace editortext {
inline constexpr const char* kDisplayHint = "Place the mouse cursor over a bar to display data.";
inline constexpr const char* kEditorHint =
    "Place the mouse cursor over a bar to display more data. Click the left mouse button to "
    "select or deselect the bar.";
inline constexpr const char* kReplaceOrAddSet =
    "You already have some numbers loaded. Do you\nwant to replace these numbers or add to them?";
inline constexpr const char* kLoadNumberSetCaption = "Load Number Set";
}  // namespace editortext

}  // namespace sorvanta
