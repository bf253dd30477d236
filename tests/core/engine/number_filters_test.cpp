#include "core/engine/number_filters.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/engine/line_tests.h"
#include "engine_fixtures.h"

namespace sorvanta {
namespace {

void setLine(FilterSet& s, std::array<int, 6> x) {
    for (size_t i = 0; i < 6; ++i) s.currentLine[i] = static_cast<std::uint8_t>(x[i]);
}

NumberSet numberSet(std::initializer_list<int> members, int min, int max, int position = 0) {
    NumberSet ns;
    for (int m : members) ns.member[static_cast<size_t>(m)] = 1;
    ns.min = min;
    ns.max = max;
    ns.position = position;
    return ns;
}

TEST(NumberFilters, Bankers) {
    FilterSet s;
    s.bankers[7] = s.bankers[12] = 1;
    s.syncNumberFilterSwitches();
    setLine(s, {1, 7, 12, 20, 30, 40});
    EXPECT_TRUE(testBankers(s));
    setLine(s, {1, 7, 13, 20, 30, 40});
    EXPECT_FALSE(testBankers(s));
    EXPECT_EQ(bankerLineCount(49, 6, 2), binomial(47, 4));
}

TEST(NumberFilters, CountAndPositionSets) {
    FilterSet s;
    s.numberSets.push_back(numberSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 3));
    setLine(s, {1, 2, 3, 20, 30, 40});
    EXPECT_TRUE(testNumberSets(s));
    setLine(s, {1, 2, 3, 4, 30, 40});
    EXPECT_FALSE(testNumberSets(s));

    const NumberSet first = numberSet({1, 2, 3}, 0, 0, 1);
    const std::uint8_t passes[6] = {2, 5, 9, 20, 30, 40}, fails[6] = {4, 5, 9, 20, 30, 40};
    EXPECT_TRUE(numberSetPasses(first, passes, 6));
    EXPECT_FALSE(numberSetPasses(first, fails, 6));
    EXPECT_EQ(setLineCount(first, 49, 6), binomial(48, 5) + binomial(47, 5) + binomial(46, 5));
    // Ball 6 of a 5-number line is the 0, which is never a member.
    const std::uint8_t five[6] = {1, 2, 3, 4, 5, 0};
    EXPECT_FALSE(numberSetPasses(numberSet({1, 2, 3, 4, 5}, 0, 0, 6), five, 5));
}

// setLineCount against counting every line of a small lottery.
TEST(NumberFilters, SetLineCountMatchesEnumeration) {
    const NumberSet sets[] = {numberSet({1, 4, 9, 16, 25}, 1, 2), numberSet({2, 3, 5, 7}, 0, 0),
                              numberSet({3, 10, 11, 20}, 0, 0, 2),
                              numberSet({20, 21, 22, 23}, 0, 0, 5)};
    for (const NumberSet& ns : sets) {
        std::int64_t n = 0;
        testing::forEachCombination(25, 5,
                                    [&](const std::uint8_t* x) { n += numberSetPasses(ns, x, 5); });
        EXPECT_EQ(setLineCount(ns, 25, 5), n);
    }
}

TEST(NumberFilters, TolerantSetsNeedTheirFailures) {
    FilterSet s;
    s.numberSets = {numberSet({1, 2}, 1, 1), numberSet({3, 4}, 1, 1), numberSet({5, 6}, 1, 1)};
    s.setFailMax = 1;
    s.setFailMin = 1;
    s.setPassBudget = 3 - s.setFailMin;
    setLine(s, {1, 3, 5, 20, 30, 40});
    EXPECT_FALSE(testNumberSetsTolerant(s));  // one failure is required
    setLine(s, {1, 3, 7, 20, 30, 40});
    EXPECT_TRUE(testNumberSetsTolerant(s));
    setLine(s, {1, 7, 8, 20, 30, 40});
    EXPECT_FALSE(testNumberSetsTolerant(s));  // two failures are too many
    s.numberSets[2].mustPass = 1;
    setLine(s, {1, 3, 7, 20, 30, 40});
    EXPECT_FALSE(testNumberSetsTolerant(s));
}

TEST(NumberFilters, PreparationOrdersByPassingLinesAndKeepsTheList) {
    FilterSet s;
    s.numberSets = {numberSet({1, 2, 3, 4, 5, 6, 7, 8}, 0, 6), numberSet({50, 51}, 1, 1),
                    numberSet({1, 2}, 2, 2), numberSet({3, 4}, 2, 2)};
    s.numberSets[3].mustPass = 1;
    prepareNumberSets(s, 49, 6);
    ASSERT_EQ(s.numberSets.size(), 3u);  // the set with no member in 1..49 is gone
    EXPECT_EQ(s.numberSets[0].passingLines, binomial(49, 6));
    EXPECT_EQ(s.numberSets[1].passingLines, binomial(47, 4));
    EXPECT_EQ(s.numberSetOrder, (std::vector<int>{1, 2, 0}));  // equal counts keep list order
    s.setFailMax = 1;
    prepareNumberSets(s, 49, 6);
    EXPECT_EQ(s.numberSetOrder, (std::vector<int>{2, 1, 0}));  // must-pass first
    restoreNumberSets(s);
    EXPECT_TRUE(s.numberSetOrder.empty());
}

TEST(NumberFilters, PairsAndTriads) {
    FilterSet s;
    PairFilter& p = s.pairFilters[0];
    p.first = {1, 3, 5};
    p.second = {2, 4, 6};
    p.min = 1;
    p.max = 2;
    s.groupSelected[cat::kNumberPairs][0] = 1;
    setLine(s, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(testPairs(s));  // three pairs
    setLine(s, {1, 2, 3, 7, 8, 9});
    EXPECT_TRUE(testPairs(s));
    setLine(s, {1, 3, 5, 7, 8, 9});
    EXPECT_FALSE(testPairs(s));  // none

    TriadFilter& t = s.triadFilters[2];
    t.numbers[0] = {1, 2};
    t.numbers[1] = {2, 3};
    t.numbers[2] = {3, 4};
    t.min = 0;
    t.max = 0;
    s.groupSelected[cat::kNumberTriads][2] = 1;
    setLine(s, {1, 2, 3, 7, 8, 9});
    EXPECT_FALSE(testTriads(s));
    setLine(s, {1, 2, 4, 7, 8, 9});
    EXPECT_TRUE(testTriads(s));
}

TEST(NumberFilters, HistoryLooksAtTheNewestDrawsInUse) {
    std::mt19937 rng(1);
    DrawList draws = testing::randomDraws(rng, 49, 6, 20);
    for (int d = 0; d < 10; ++d)
        for (int i = 0; i < 6; ++i)
            draws[static_cast<size_t>(d)].numbers[i] = static_cast<std::int16_t>(40 + i);
    for (int i = 0; i < 6; ++i) draws[10].numbers[i] = static_cast<std::int16_t>(1 + i);
    FilterSet s;
    s.draws = &draws;
    s.statsRange = 10;
    s.historyAccept = 0;  // reject
    s.historyMatch[3] = 1;
    setLine(s, {1, 2, 3, 20, 30, 39});  // three numbers of the 11th newest draw only
    EXPECT_TRUE(testHistory(s));
    s.statsRange = 11;
    EXPECT_FALSE(testHistory(s));
    s.historyAccept = 1;
    EXPECT_TRUE(testHistory(s));
    setLine(s, {1, 2, 20, 21, 22, 23});  // shares two: no match counts
    EXPECT_FALSE(testHistory(s));
}

// The build's history test takes a shortcut when every count from 2 up to the
// balls drawn matches ("any pair drawn together"). With 2..k-1 chosen and k
// not, the shortcut must not fire: one draw in range, and its own line (k
// shared numbers) matches nothing, while k-1 or 2 shared numbers match.
TEST(NumberFilters, HistoryMatchesUpToOneBelowTheBallsLeaveTheDrawsOwnLineOut) {
    for (int k : {5, 6}) {
        SCOPED_TRACE(k);
        DrawList draws(1, emptyDrawRecord());
        for (int i = 0; i < k; ++i) draws[0].numbers[i] = static_cast<std::int16_t>(10 + i);
        const auto lineOf = [](std::initializer_list<int> numbers) {
            std::uint64_t mask = 0;
            for (int n : numbers) mask |= std::uint64_t{1} << n;
            return mask;
        };
        const std::uint64_t own =
            k == 5 ? lineOf({10, 11, 12, 13, 14}) : lineOf({10, 11, 12, 13, 14, 15});
        const std::uint64_t oneBelow =
            k == 5 ? lineOf({10, 11, 12, 13, 40}) : lineOf({10, 11, 12, 13, 14, 40});
        const std::uint64_t two = lineOf({10, 11, 40, 41, 42, 43});
        const std::uint64_t one = lineOf({10, 40, 41, 42, 43, 44});
        std::array<bool, 7> upToOneBelow{};
        for (int j = 2; j < k; ++j) upToOneBelow[static_cast<size_t>(j)] = true;
        const HistoryTest below(draws, 1, k, upToOneBelow, true);
        EXPECT_FALSE(below.matches(own));
        EXPECT_TRUE(below.matches(oneBelow));
        EXPECT_TRUE(below.matches(two));
        EXPECT_FALSE(below.matches(one));
        std::array<bool, 7> all = upToOneBelow;
        all[static_cast<size_t>(k)] = true;
        const HistoryTest every(draws, 1, k, all, true);
        EXPECT_TRUE(every.matches(own));
        EXPECT_TRUE(every.matches(two));
        EXPECT_FALSE(every.matches(one));
    }
}

TEST(NumberFilters, OneBonusBallCycles) {
    LineList lines;
    for (int i = 0; i < 5; ++i) lines.append(toLine({1, 2, 3, 4, 5, 6 + i, 0, 0}));
    FilterChoice c;
    EXPECT_EQ(assignBonusNumbers(lines, c, 1), BonusAssignment::NeedChoice);
    c.bonusCombos[0] = 4;
    EXPECT_EQ(assignBonusNumbers(lines, c, 2), BonusAssignment::NeedChoice);  // no pair to give
    c.bonusCombos[1] = 9;
    EXPECT_EQ(assignBonusNumbers(lines, c, 1), BonusAssignment::Assigned);
    std::vector<int> got;
    for (const Line& l : lines) got.push_back(l.bonus[0]);
    EXPECT_EQ(got, (std::vector<int>{4, 9, 4, 9, 4}));
}

}  // namespace
}  // namespace sorvanta
