#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/filters/catalogue.h"
#include "core/lines/check_categories.h"
#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"
#include "core/predict/pass_filters.h"
#include "core/predict/predict_history.h"

namespace sorvanta {

enum class BacktestMethod { OneClick, HotCold, WinningFilters };
std::optional<BacktestMethod> backtestMethodFromWord(const std::string& word);
std::string backtestMethodName(BacktestMethod method);  // "One Click", ...

struct BacktestSettings {
    BacktestMethod method = BacktestMethod::OneClick;
    int draws = 10;  // the newest draws tested (positions 1 .. draws)
    // Instead of `draws`, when firstPosition > 0: the draws at positions
    // firstPosition .. lastPosition (1 = the newest), so that a long back-test can
    // be split across processes; each draw's result depends only on its position
    // and the seed.
    int firstPosition = 0;
    int lastPosition = 0;
    int target = 2;                    // One Click: the numbers correct the list is built for
    PassKind status = PassKind::Cold;  // Hot and cold: the status played
    int acceptCount = 3;     // Hot and cold: how many most successful pass counts are accepted
    int basis = 50;          // Winning filters: the draws searched
    std::uint32_t seed = 1;  // the random lines
    int overduePercent = 0;
    double linePrice = 0;  // cost of one line in the lottery's money; 0 = not known
    int threads = 0;
};

// What a list of lines won in one draw.
struct BacktestTally {
    std::int64_t lines = 0;
    std::array<std::int64_t, kCheckCategoryCount> hits{};  // by check category
    double won = 0;                 // the draw's recorded prizes for those hits
    std::int64_t unvaluedWins = 0;  // hits whose prize the draw does not record
    void add(const BacktestTally& other);
};

struct BacktestDraw {
    int position = 0;  // 1 = the newest draw of the history
    std::string date;
    std::string numbers;  // the draw's main numbers (and bonus)
    bool played = false;  // false: the history before it was too short, or nothing was built
    std::string note;     // why nothing was played
    BacktestTally method;
    BacktestTally random;  // as many random lines
};

struct BacktestReport {
    BacktestMethod method = BacktestMethod::OneClick;
    std::vector<BacktestDraw> draws;  // oldest tested draw first
    BacktestTally methodTotal, randomTotal;
    int drawsPlayed = 0;
    bool stopped = false;
    bool pricesRecorded = false;  // some tested draw records a prize amount
    double linePrice = 0;
};

// Counts the wins of `lines` in `draw`: the category of each line and the
// draw's recorded prize for it.
BacktestTally tallyLines(const LotteryDefinition& lottery, const LineList& lines,
                         const DrawRecord& draw);

// `count` different random lines of the lottery (all of them when count is at
// least the number of combinations), from `seed`; bonus numbers random too in a
// lottery with a separate bonus set. The same seed gives the same lines with
// every standard library (only the Mersenne Twister's bit sequence is used).
LineList randomLines(const LotteryDefinition& lottery, std::int64_t count, std::uint32_t seed);

// The lines a method plays after `history` (the draws before the tested one):
// nullopt when stopped; an empty list with `note` set when it cannot play.
std::optional<LineList> linesOfMethod(const BacktestSettings& settings,
                                      const LotteryDefinition& lottery, const Catalogue& catalogue,
                                      const PredictHistory& history, std::string& note,
                                      const Progress& progress = {});

// Called with each tested draw as soon as it is done.
using BacktestDrawDone = std::function<void(const BacktestDraw&)>;

// For each of the newest `settings.draws` draws, or the positions given (oldest
// first): the method run on the history before that draw, its lines checked
// against the draw, next to as many random lines (seed + position). Stopped:
// the draws done so far.
BacktestReport runBacktest(const LotteryDefinition& lottery, const Catalogue& catalogue,
                           const DrawList& draws, const BacktestSettings& settings,
                           const Progress& progress = {}, const BacktestDrawDone& drawDone = {});

// The report as text rows: the head and one row per draw, then the totals.
std::vector<std::string> backtestHeader(const LotteryDefinition& lottery);
std::string backtestHits(const BacktestTally& tally, const LotteryDefinition& lottery);
std::vector<std::string> backtestRow(const BacktestDraw& draw, const LotteryDefinition& lottery,
                                     double linePrice);
std::string backtestSummary(const BacktestReport& report, const LotteryDefinition& lottery);

}  // namespace sorvanta
