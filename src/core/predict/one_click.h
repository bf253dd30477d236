#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/filters/catalogue.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"
#include "core/predict/pass_filters.h"
#include "core/predict/predict_history.h"
#include "core/reduction/minimum_list.h"

namespace sorvanta {

inline constexpr int kOneClickMinimumDraws = 10;
inline constexpr int kOneClickMinTarget = 2;
inline constexpr int kOneClickMaxTarget = 5;

// "You must have data on at least 10 draws before you can use the One Click feature."
std::string oneClickTooFewDrawsText();

// What One Click reads: the lottery, its catalogue and the history (newest
// first) it predicts after.
struct OneClickInput {
    const LotteryDefinition* lottery = nullptr;
    const Catalogue* catalogue = nullptr;
    PredictHistory history;
    int overduePercent = 0;
    int threads = 0;  // 0: the machine's
};

// The bonus numbers One Click plays in a lottery with a separate bonus set: the
// most frequent bonus balls of the newest 100 draws (ties: the lower number),
// about half of the set, ascending. Empty for other lotteries.
std::vector<int> oneClickBonusChoice(const LotteryDefinition& lottery,
                                     const PredictHistory& history);

// One build of the chain.
struct OneClickStage {
    int pass = 0;  // 1..3
    PassKind status = PassKind::Cold;
    int acceptCount = 0;
    int selectedGroups = 0;
    PassChoice tolerance;
    FilterChoice choice;     // the filters the stage built with
    std::int64_t lines = 0;  // lines after the stage
    bool skipped = false;    // no group has the status: the lines stay as they were
};

// The lines of the filter stages: cold groups over every combination, then the
// neutral and the overdue groups over what is left, each accepting the numbers
// of correct categories that won most often over the newest 100 draws; the
// whole chain is repeated (at most three passes) with fewer or more accepted
// counts until the lines are between 0.5 % and 5 % of all combinations.
struct OneClickLines {
    LineList lines;  // sorted; bonus numbers assigned in a separate-bonus lottery
    std::vector<int> bonusChoice;
    std::vector<OneClickStage> stages;
    int passes = 0;
    int acceptCount = 3;
    FilterChoice lastChoice;  // the filters of the last stage that built
};

// The filter stages. nullopt when stopped or when the lines could not be held.
std::optional<OneClickLines> oneClickLines(const OneClickInput& in, const Progress& progress = {});

// How many entries a target needs: the minimum list's level closest to 50 % and
// its last level of 100 %.
struct OneClickRange {
    int correct = 0;  // 2..5
    std::int64_t minEntries = 0;
    std::int64_t maxEntries = 0;
};
// The minimum lists for 2, 3, 4 and 5 correct over `lines` (left unchanged):
// 3 after 2; 4 unless 3 needs more than 100 entries; 5 only for six-ball
// lotteries when 4 needs at most 250. nullopt when stopped.
std::optional<std::vector<OneClickRange>> oneClickRanges(const LineList& lines,
                                                         const LotteryDefinition& lottery,
                                                         const Progress& progress = {},
                                                         int threads = 0);
// "I want to play between %d and %d entries for at least %d correct".
std::string oneClickChoiceText(const OneClickRange& range);

// The minimum list for `correct` over `lines` (left unchanged); the reduced
// list gets the bonus numbers of `bonusChoice`. nullopt when stopped or when
// the counters could not be had.
std::optional<MinimumListResult> oneClickReduce(const LineList& lines, int correct,
                                                const LotteryDefinition& lottery,
                                                const std::vector<int>& bonusChoice,
                                                const Progress& progress = {}, int threads = 0);

// The minimum list's levels read as One Click reads them.
OneClickRange rangeOfLevels(int correct, const std::vector<GuaranteeLevel>& levels);

}  // namespace sorvanta
