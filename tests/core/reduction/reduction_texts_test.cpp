#include "core/reduction/reduction_texts.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

ReductionStats makeStats(std::array<std::int64_t, 5> best, std::array<std::int64_t, 5> most,
                         std::array<std::int64_t, 5> guaranteed) {
    ReductionStats s;
    s.bestMatch = best;
    s.mostEntries = most;
    s.guaranteed = guaranteed;
    return s;
}

TEST(ReductionTexts, ProgressDialogTexts) {
    EXPECT_EQ(reductionTargetText(1, 3), "Target: at least 1 line having 3 numbers correct.");
    EXPECT_EQ(reductionTargetText(5, 4), "Target: at least 5 lines having 4 numbers correct.");
    EXPECT_EQ(optimisingForText(OptimiseFor::MaximumReturns), "Optimising for : Maximum return");
    EXPECT_EQ(optimisingForText(OptimiseFor::MinimumEntries), "Optimising for: minimum entries");
    EXPECT_EQ(countText(1234567), "1234567");
    EXPECT_EQ(progressPercentText(42), "42%");
    EXPECT_EQ(minimumListCaption(3), "Minimum List - 3 Correct");
    EXPECT_EQ(guaranteeLevelRow({97.5, 12}), "\t 12\t  97.50%");
    EXPECT_EQ(guaranteeLevelRow({100.0, 1234}), "\t1234\t 100.00%");
}

TEST(ReductionTexts, ResultsRowsAndSummary) {
    ResultsInput in;
    in.fullCount = 13983816;
    in.reducedCount = 250;
    in.ballsDrawn = 6;
    // 2: none at best, up to 40 lines; 3: best for 90 %, 1..7 lines; 4: best for some,
    // guaranteed 0 -> range from 1; 5: a single line at most; 6: none.
    in.stats = makeStats({0, 12585434, 1300000, 98382, 0}, {40, 7, 2, 1, 0}, {12, 1, 0, 0, 0});
    const ResultsTexts t = resultsTexts(in);
    EXPECT_EQ(t.title, "List Reduction Results");
    EXPECT_EQ(t.fullCount, "13,983,816");
    EXPECT_EQ(t.reducedCount, "250");
    EXPECT_EQ(t.ratioLabel, "Reduction ratio:");
    EXPECT_EQ(t.ratio, "100.00%");
    ASSERT_EQ(t.rows.size(), 5u);
    struct Row {
        const char* percentage;
        const char* text;
        const char* label;
    } expected[] = {
        {"", "and also 12 - 40 entries having", "2 correct."},
        {"90.00%", "of lines give 1 - 7 entries having", "3 correct."},
        {"9.30%", "of lines give 1 - 2 entries having", "4 correct."},
        {"0.70%", "of lines give 1 entry having", "5 correct."},
        {"", "No entries found with", "6 correct."},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t.rows[i].percentage, expected[i].percentage) << i;
        EXPECT_EQ(t.rows[i].text, expected[i].text) << i;
        EXPECT_EQ(t.rows[i].label, expected[i].label) << i;
    }
    EXPECT_EQ(t.summary, "Guaranteed minimum win: 1 entry with 3 correct");
    EXPECT_FALSE(t.reducedGuaranteeEnabled);

    in.stats.guaranteed = {12, 3, 0, 0, 0};
    EXPECT_EQ(resultsTexts(in).summary, "Guaranteed minimum win: 3 entries with 3 correct");
    EXPECT_EQ(resultsTexts(in).rows[1].text, "of lines give 3 - 7 entries having");
}

TEST(ReductionTexts, OptimumResultsAndTheProbabilityLine) {
    ResultsInput in;
    in.fullCount = 1000;
    in.reducedCount = 5;
    in.ballsDrawn = 5;
    in.optimumResult = true;
    in.numbersCorrect = 3;
    in.level = GuaranteeLevel{65.4321, 5};
    in.stats = makeStats({300, 654, 0, 0, 0}, {2, 1, 0, 0, 0}, {0, 0, 0, 0, 0});
    ResultsTexts t = resultsTexts(in);
    ASSERT_EQ(t.rows.size(), 4u);  // no "6 correct." row for five numbers
    EXPECT_EQ(t.rows[1].text, "of lines give 1 entry having");
    EXPECT_EQ(t.summary, "  65.43% probability of getting at least 3 correct");
    EXPECT_TRUE(t.reducedGuaranteeEnabled);
    EXPECT_EQ(t.ratio, "99.50%");

    in.probabilityAllowed = false;
    EXPECT_EQ(resultsTexts(in).summary, "");
    in.probabilityAllowed = true;
    in.level.reset();  // a stopped run: no level, no Reduced Guarantee
    t = resultsTexts(in);
    EXPECT_EQ(t.summary, "");
    EXPECT_FALSE(t.reducedGuaranteeEnabled);
    in.level = GuaranteeLevel{100, 1};
    in.reducedCount = 1;
    EXPECT_FALSE(resultsTexts(in).reducedGuaranteeEnabled);

    // Statistics that Stop left out are not shown as counted figures.
    in.level.reset();
    in.reducedCount = 5;
    in.levelsRecorded = true;
    in.statsCounted = false;
    t = resultsTexts(in);
    for (const ResultsRow& row : t.rows) {
        EXPECT_EQ(row.percentage, "");
        EXPECT_EQ(row.text, "Not counted:");
    }
    EXPECT_EQ(t.summary, kStatsNotCountedText);
    EXPECT_EQ(t.reducedCount, "5");
    EXPECT_EQ(t.ratio, "99.50%");
    EXPECT_TRUE(t.reducedGuaranteeEnabled);  // a level reached can still be chosen
}

TEST(ReductionTexts, LineStatisticsWording) {
    ResultsInput in;
    in.fromReduction = false;
    in.fullCount = 2000;
    in.reducedCount = 50;
    const ResultsTexts t = resultsTexts(in);
    EXPECT_EQ(t.title, "Line Statistics Results");
    EXPECT_EQ(t.fullLabel, "Lines in filter set:");
    EXPECT_EQ(t.reducedLabel, "Test lines:");
    EXPECT_EQ(t.ratioLabel, "Test lines/filter lines:");
    EXPECT_EQ(t.ratio, "2.50%");
    EXPECT_EQ(t.fullCount, "2,000");
}

TEST(ReductionRequest, CodesAndValidation) {
    ReductionRequest r;
    r.numbersCorrect = 4;
    EXPECT_EQ(reductionCode(r, 6), 4);
    r.mode = ReductionMode::Optimum;
    EXPECT_EQ(reductionCode(r, 6), 10);
    const ReductionRequest d = decodeReductionCode(10, 6);
    EXPECT_EQ(d.mode, ReductionMode::Optimum);
    EXPECT_EQ(d.numbersCorrect, 4);
    EXPECT_EQ(decodeReductionCode(5, 6).mode, ReductionMode::Standard);
    EXPECT_EQ(decodeReductionCode(7, 5).numbersCorrect, 2);

    ReductionRequest v;
    EXPECT_TRUE(isValidRequest(v, 6));
    v.numbersCorrect = 5;
    EXPECT_TRUE(isValidRequest(v, 6));
    EXPECT_FALSE(isValidRequest(v, 5));
    v.numbersCorrect = 3;
    v.winningEntries = 4;
    EXPECT_FALSE(isValidRequest(v, 6));
    v.winningEntries = 2;
    v.mode = ReductionMode::Optimum;
    EXPECT_FALSE(isValidRequest(v, 6));
}

}  // namespace
}  // namespace sorvanta

#include "core/reduction/reduction_setup.h"

namespace sorvanta {
namespace {

TEST(ReductionSetup, OptimumAndStandardChoices) {
    ReductionSetup s = ReductionSetup::initial(6, false);
    EXPECT_EQ(s.request.mode, ReductionMode::Standard);
    EXPECT_EQ(s.request.numbersCorrect, 3);
    EXPECT_EQ(s.request.passes, 100);
    EXPECT_TRUE(s.fiveCorrectEnabled);
    s.request.numbersCorrect = 5;
    s.request.winningEntries = 3;
    s.request.optimiseFor = OptimiseFor::MaximumReturns;
    s.chooseOptimum();
    EXPECT_EQ(s.request.winningEntries, 1);
    EXPECT_EQ(s.request.numbersCorrect, 4);
    EXPECT_EQ(s.request.optimiseFor, OptimiseFor::MinimumEntries);
    EXPECT_FALSE(s.severalEntriesEnabled);
    EXPECT_FALSE(s.passesEnabled);
    EXPECT_FALSE(s.fiveCorrectEnabled);  // no memory for the counters
    EXPECT_EQ(s.code(), 10);
    s.chooseStandard();
    EXPECT_TRUE(s.severalEntriesEnabled && s.passesEnabled && s.fiveCorrectEnabled);
    EXPECT_EQ(s.code(), 4);

    ReductionSetup five = ReductionSetup::initial(5, true);
    EXPECT_FALSE(five.fiveCorrectEnabled);
    five.chooseOptimum();
    five.chooseStandard();
    EXPECT_FALSE(five.fiveCorrectEnabled);
    ReductionSetup roomy = ReductionSetup::initial(6, true);
    roomy.chooseOptimum();
    EXPECT_TRUE(roomy.fiveCorrectEnabled);
}

}  // namespace
}  // namespace sorvanta
