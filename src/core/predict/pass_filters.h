#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"
#include "core/predict/predict_history.h"

namespace sorvanta {

// The kinds of automatic group filters, with the codes the dialogs return:
// groups by their current status, or the current filter set as it stands.
enum class PassKind : int {
    Cold = 242,
    Neutral = 243,
    Overdue = 244,
    LongOverdue = 245,
    Current = 247,
};
inline constexpr int kPassRows = kGroupCategoryCount + 1;  // 0..24 correct categories
using PassCounts = std::array<int, kPassRows>;
using GroupSelection = std::array<std::array<bool, kMaxGroups>, kGroupCategoryCount>;

// "cold", "neutral", "overdue", "long overdue" or "the current".
std::string passKindWord(PassKind kind);
// Parses "cold", "neutral", "overdue", "long-overdue" (the command line's words).
std::optional<PassKind> passKindFromWord(const std::string& word);

// The groups whose current status in `history` is the kind's: Cold, Neutral,
// Overdue (not long overdue) or LongOverdue; With Last Draw, unlabelled groups
// and Outer - Inner without its data are never chosen.
GroupSelection statusGroups(const Catalogue& catalogue, const PredictHistory& history,
                            int overduePercent, PassKind kind);
// Selects the chosen groups in `choice`; returns how many were selected.
int selectStatusGroups(FilterChoice& choice, const GroupSelection& groups);
int selectedGroupCount(const GroupSelection& groups);

// How many past draws fell into exactly k selected categories (the pass-filters
// table's "Jackpots Won"): from the draw `range` places back (the oldest when
// the history is shorter) the newer draws are taken oldest first, each against
// the selection as it stood one draw before it. For the status kinds the
// selection is the kind's groups as of that draw; for Current it is `current`'s
// groupSelected. Categories and groups that the status selections never choose
// are never counted.
PassCounts jackpotsWon(const Catalogue& catalogue, const PredictHistory& history,
                       int overduePercent, PassKind kind, int range,
                       const FilterChoice* current = nullptr);

// The draws a kind looks back over: 100 for the status kinds, statsRange for
// the current set.
int passRange(PassKind kind, int statsRange);

// The pass-filters dialog's texts.
std::string passFiltersCaption(PassKind kind);  // "Statistics for cold filter categories", ...
// "The jackpots won when applying %s filters to each of the past %d draws".
std::string passFiltersLine(PassKind kind, int drawCount, int statsRange);

// The tolerance of the checked rows: passCountAllowed[k] for each checked k up
// to `active`, failTolerance = active - the smallest checked k (0 when none).
struct PassChoice {
    int failTolerance = 0;
    std::array<int, kGroupCategoryCount + 1> passCountAllowed{};
};
PassChoice passChoiceFromRows(const std::array<bool, kPassRows>& checked, int active);
// The rows checked for a filter set's own tolerance (the Current kind).
std::array<bool, kPassRows> rowsOfChoice(const FilterChoice& choice);

// The most successful numbers of correct categories: the `acceptCount` largest
// values of `won` (rows 0..23) are taken; each row, in order, whose value is one
// of those still taken is accepted, and the first accepted row k sets
// failTolerance = selectedGroups - k.
PassChoice acceptMostSuccessful(const PassCounts& won, int acceptCount, int selectedGroups);

// The lines of the lottery that pass `choice` (its own tolerance), counted with
// the build's tests on `threads` threads (0: the machine's). nullopt when
// stopped through `progress`, which receives the per cent and the count so far.
std::optional<std::int64_t> countPassingLines(const FilterChoice& choice,
                                              const Catalogue& catalogue, const DrawList& draws,
                                              int statsRange, const Progress& progress = {},
                                              int threads = 0);

// The "Build Lines" column: for k = 0..active the lines that pass with exactly
// k correct categories (passCountAllowed = {k}, failTolerance = active - k; for
// k = 0 failTolerance = active). `row` is told each finished count. Stops early
// (the rows not counted stay -1) when stopped.
std::vector<std::int64_t> linesBuiltByPassCount(
    const FilterChoice& choice, const Catalogue& catalogue, const DrawList& draws, int statsRange,
    const Progress& progress = {}, const std::function<void(int k, std::int64_t lines)>& row = {},
    int threads = 0);

}  // namespace sorvanta
