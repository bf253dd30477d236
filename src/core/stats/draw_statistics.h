#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/history/draw_record.h"
#include "core/stats/group_status.h"
#include "core/stats/pair_stats.h"
#include "core/stats/recent_draws.h"

namespace sorvanta {

class UserPrompt;

inline constexpr int kStatsCategories = 24;  // the group categories 0..23
inline constexpr int kStatsGroups = 11;      // group indexes 0..10
inline constexpr int kWithLastDrawCategory = 8;
inline constexpr int kOuterInnerCategory = 2;

// The group of a draw in each group category; -1 = none.
using DrawGroups = std::array<int, kStatsCategories>;

// How often and how recently a number was drawn.
struct NumberStat {
    int timesDrawn = 0;         // draws of the range holding it
    RecentDraws recentDraws{};  // over the whole history
};

// What the catalogue says of one group: its label (empty: the group is not
// offered) and the three expected texts.
struct GroupExpectation {
    std::string label;
    std::string expectedLines;    // combination count, "," thousands groups
    std::string expectedPercent;  // "%5.1f%%"
    std::string expectedEvery;    // "%7.1f", or "     -"
};

// The catalogue side of the group statistics of one lottery.
struct GroupCatalogueTexts {
    std::array<std::string, kStatsCategories> categoryNames;
    std::array<std::array<GroupExpectation, kStatsGroups>, kStatsCategories> groups;
    bool outerInnerAvailable = false;
};

struct GroupStat {
    int times = 0;              // draws of the range in this group
    RecentDraws recentDraws{};  // over the whole history
    float actualPercent = 0;    // times * 100 / statsRange
};

// Counts of a past draw's categories by the status its group had at the time.
struct DrawStatusCounts {
    int cold = 0;
    int neutral = 0;
    int overdue = 0;
    int longOverdue = 0;
};

// Classifies the main numbers of a draw into its group of every category (the
// With Last Draw entry is filled by the statistics themselves).
using DrawClassifier = std::function<void(const DrawRecord&, DrawGroups&)>;

// The parts of the statistics a computation fills (a report needs some of them).
enum StatsPart : unsigned {
    kPartNumbers = 1u << 0,     // numbers and bonus numbers
    kPartGroups = 1u << 1,      // groups
    kPartDrawStatus = 1u << 2,  // the groups of every draw, the status counts of those in range
    kPartPairs = 1u << 3,
    kPartTriads = 1u << 4,
    kPartAll = (1u << 5) - 1,
};

struct StatsInputs {
    const DrawList* draws = nullptr;  // newest first
    int highestNumber = 0;
    int ballsDrawn = 6;
    int bonusBallsDrawn = 0;
    int bonusSetSize = 0;
    int statsRange = 0;  // the newest draws counted (already clamped)
    int overduePercent = 0;
    const GroupCatalogueTexts* catalogue = nullptr;  // none: no group statistics
    DrawClassifier classify;
    unsigned parts = kPartAll;  // StatsPart bits: what is computed; the rest is left empty
};

// The statistics of the draws in use: read-only between recomputations.
struct DrawStatistics {
    int statsRange = 0;
    int totalDraws = 0;
    int highestNumber = 0;
    int ballsDrawn = 0;
    int bonusBallsDrawn = 0;
    int overduePercent = 0;

    std::array<NumberStat, 61> numbers{};       // by number, 1..60
    std::array<NumberStat, 61> bonusNumbers{};  // by bonus number (with bonus balls)

    GroupCatalogueTexts catalogue;  // labels and expected texts, copied at recomputation
    bool hasGroups = false;
    std::array<std::array<GroupStat, kStatsGroups>, kStatsCategories> groups{};

    std::vector<PairStat> pairs;   // at most 2000, times descending
    std::vector<PairStat> triads;  // at most 2000

    // The groups of every draw of the history (With Last Draw included), newest first.
    std::vector<DrawGroups> drawGroups;
    // The status counts of every draw of the range, newest first.
    std::vector<DrawStatusCounts> drawStatus;

    bool hasBonus() const { return bonusBallsDrawn > 0; }
    const GroupStat& group(int c, int g) const {
        return groups[static_cast<size_t>(c)][static_cast<size_t>(g)];
    }
    const GroupExpectation& expectation(int c, int g) const {
        return catalogue.groups[static_cast<size_t>(c)][static_cast<size_t>(g)];
    }
    // The expected interval of a group, read from its text (0 for "     -").
    double expectedEvery(int c, int g) const;
    // The newest occurrence's position; the number of draws when it never occurred.
    int drawsSince(int c, int g) const;
    // The current status of a group; none for With Last Draw, and for Outer - Inner
    // without inner/outer data.
    std::optional<GroupStatus> groupStatus(int c, int g) const;
};

// Recomputes everything from scratch, in place. With statsRange 0 every count
// stays empty. When a pair or triad counter array cannot be allocated,
// "Out of memory." is shown through `prompt` (when given) and that list keeps
// its previous contents.
void computeStatistics(DrawStatistics& stats, const StatsInputs& in, UserPrompt* prompt = nullptr);

// The D of a past draw's group: draws back to the previous draw in the same group
// (1 = the draw just before); the number of older draws when none is; the total
// number of draws when there is no older draw. For every draw of `groups`
// (newest first) and category.
std::vector<std::array<int, kStatsCategories>> drawsBackToSameGroup(
    const std::vector<DrawGroups>& groups);

}  // namespace sorvanta
