#include "core/stats/draw_statistics.h"

#include <bit>
#include <cstdint>

#include "core/base/numbered_strings.h"
#include "core/base/user_prompt.h"

namespace sorvanta {

double DrawStatistics::expectedEvery(int c, int g) const {
    return everyFromText(expectation(c, g).expectedEvery);
}

int DrawStatistics::drawsSince(int c, int g) const {
    const int newest = group(c, g).recentDraws[0];
    return newest != 0 ? newest : totalDraws;
}

std::optional<GroupStatus> DrawStatistics::groupStatus(int c, int g) const {
    if (c == kWithLastDrawCategory) return std::nullopt;
    if (c == kOuterInnerCategory && !catalogue.outerInnerAvailable) return std::nullopt;
    const int since = drawsSince(c, g);
    // Cold is a group of the newest draw. In a history of one draw a group that
    // never occurred stands at 1 too (the number of draws); it is judged by its
    // expected interval alone.
    if (since == 1 && group(c, g).recentDraws[0] == 0)
        return intervalStatus(expectedEvery(c, g), since, overduePercent);
    return currentGroupStatus(expectedEvery(c, g), since, overduePercent);
}

namespace {

std::uint64_t mainMask(const DrawRecord& d, int ballsDrawn) {
    std::uint64_t m = 0;
    for (int i = 0; i < ballsDrawn && i < 6; ++i)
        if (d.numbers[i] > 0 && d.numbers[i] < 64) m |= std::uint64_t{1} << d.numbers[i];
    return m;
}

void count(NumberStat& s, int position, bool inRange) {
    if (inRange) ++s.timesDrawn;
    noteOccurrence(s.recentDraws, position);
}

}  // namespace

std::vector<std::array<int, kStatsCategories>> drawsBackToSameGroup(
    const std::vector<DrawGroups>& groups) {
    const int total = static_cast<int>(groups.size());
    std::vector<std::array<int, kStatsCategories>> back(groups.size());
    // Position of the newest draw seen so far (walking from the oldest) per group.
    std::array<std::array<int, kStatsGroups>, kStatsCategories> last{};
    for (int pos = total; pos >= 1; --pos) {
        const auto i = static_cast<size_t>(pos - 1);
        for (size_t c = 0; c < kStatsCategories; ++c) {
            const int g = groups[i][c];
            if (g < 0 || g >= kStatsGroups) {
                back[i][c] = 0;
                continue;
            }
            int& seen = last[c][static_cast<size_t>(g)];
            const int older = total - pos;
            back[i][c] = seen != 0 ? seen - pos : (older > 0 ? older : total);
            seen = pos;
        }
    }
    return back;
}

void computeStatistics(DrawStatistics& s, const StatsInputs& in, UserPrompt* prompt) {
    static const DrawList kNoDraws;
    const DrawList& draws = in.draws ? *in.draws : kNoDraws;
    s.statsRange = in.statsRange;
    s.totalDraws = static_cast<int>(draws.size());
    s.highestNumber = in.highestNumber;
    s.ballsDrawn = in.ballsDrawn;
    s.bonusBallsDrawn = in.bonusBallsDrawn;
    s.overduePercent = in.overduePercent;
    s.numbers = {};
    s.bonusNumbers = {};
    s.groups = {};
    const bool numbers = (in.parts & kPartNumbers) != 0;
    const bool drawStatus = (in.parts & kPartDrawStatus) != 0;
    s.hasGroups = in.catalogue != nullptr && static_cast<bool>(in.classify) &&
                  (in.parts & (kPartGroups | kPartDrawStatus)) != 0;
    s.catalogue = in.catalogue ? *in.catalogue : GroupCatalogueTexts{};
    s.drawGroups.clear();
    s.drawStatus.clear();
    if ((in.parts & kPartPairs) == 0) s.pairs.clear();
    if ((in.parts & kPartTriads) == 0) s.triads.clear();
    if (in.statsRange <= 0) {
        s.statsRange = 0;
        s.pairs.clear();
        s.triads.clear();
        return;
    }

    const int total = s.totalDraws;
    const int range = in.statsRange;
    const int bonusLimit = in.bonusSetSize > 0 ? std::min(in.bonusSetSize, 60) : 60;
    // The groups of every draw are kept for the draws' statuses.
    const bool keepGroups = s.hasGroups && drawStatus;
    if (keepGroups) s.drawGroups.resize(draws.size());
    DrawGroups scratch{};
    for (int pos = 1; pos <= total && (numbers || s.hasGroups); ++pos) {
        const DrawRecord& d = draws[static_cast<size_t>(pos - 1)];
        const bool inRange = pos <= range;
        for (int i = 0; numbers && i < in.ballsDrawn && i < 6; ++i) {
            const int n = d.numbers[i];
            if (n >= 1 && n <= 60) count(s.numbers[static_cast<size_t>(n)], pos, inRange);
        }
        for (int b = 0; numbers && b < in.bonusBallsDrawn && b < 2; ++b) {
            const int n = d.bonus[b];
            if (n >= 1 && n <= bonusLimit)
                count(s.bonusNumbers[static_cast<size_t>(n)], pos, inRange);
        }
        if (!s.hasGroups) continue;
        DrawGroups& g = keepGroups ? s.drawGroups[static_cast<size_t>(pos - 1)] : scratch;
        g.fill(-1);
        in.classify(d, g);
        g[kWithLastDrawCategory] =
            pos < total ? std::popcount(mainMask(d, in.ballsDrawn) &
                                        mainMask(draws[static_cast<size_t>(pos)], in.ballsDrawn))
                        : 0;
        for (size_t c = 0; c < kStatsCategories; ++c) {
            if (g[c] < 0 || g[c] >= kStatsGroups) continue;
            GroupStat& gs = s.groups[c][static_cast<size_t>(g[c])];
            if (inRange) ++gs.times;
            noteOccurrence(gs.recentDraws, pos);
        }
    }
    for (auto& row : s.groups)
        for (GroupStat& gs : row) gs.actualPercent = static_cast<float>(gs.times * 100.0 / range);

    if ((in.parts & kPartPairs) != 0 &&
        !computePairStats(draws, in.highestNumber, in.ballsDrawn, range, s.pairs) && prompt)
        prompt->inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
    if ((in.parts & kPartTriads) != 0 &&
        !computeTriadStats(draws, in.highestNumber, in.ballsDrawn, range, s.triads) && prompt)
        prompt->inform(numberedString(str::kOutOfMemory), MessageIcon::Error);

    if (!s.hasGroups || !drawStatus) return;
    // A past draw's status depends on its draws back only through two
    // thresholds a group (pastDrawStatus grows with the draws back): the first
    // count that is Overdue and the first that is LongOverdue, found once.
    struct Thresholds {
        int overdue = 0;
        int longOverdue = 0;
    };
    std::array<std::array<Thresholds, kStatsGroups>, kStatsCategories> from{};
    for (int c = 0; c < kStatsCategories; ++c)
        for (int g = 0; g < kStatsGroups; ++g) {
            const double every = s.expectedEvery(c, g);
            const auto first = [&](GroupStatus least) {
                int lo = 2, hi = total + 1;  // the answer is in lo..hi (hi: never)
                while (lo < hi) {
                    const int mid = lo + (hi - lo) / 2;
                    if (pastDrawStatus(every, mid, in.overduePercent) >= least)
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                return lo;
            };
            from[static_cast<size_t>(c)][static_cast<size_t>(g)] = {
                first(GroupStatus::Overdue), first(GroupStatus::LongOverdue)};
        }
    // Walking from the oldest draw: the position each group was last seen at
    // (as drawsBackToSameGroup counts the draws back).
    const int shown = std::min(range, total);
    s.drawStatus.resize(static_cast<size_t>(shown));
    std::array<std::array<int, kStatsGroups>, kStatsCategories> last{};
    for (int pos = total; pos >= 1; --pos) {
        const auto i = static_cast<size_t>(pos - 1);
        const bool counted = pos <= shown;
        for (size_t c = 0; c < kStatsCategories; ++c) {
            const int g = s.drawGroups[i][c];
            if (g < 0 || g >= kStatsGroups) continue;
            int& seen = last[c][static_cast<size_t>(g)];
            const int older = total - pos;
            const int back = seen != 0 ? seen - pos : (older > 0 ? older : total);
            seen = pos;
            if (!counted) continue;
            DrawStatusCounts& counts = s.drawStatus[i];
            const Thresholds& t = from[c][static_cast<size_t>(g)];
            if (back == 1)
                ++counts.cold;
            else if (back >= t.longOverdue)
                ++counts.longOverdue;
            else if (back >= t.overdue)
                ++counts.overdue;
            else
                ++counts.neutral;
        }
    }
}

}  // namespace sorvanta
