#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "core/base/file_system.h"
#include "core/history/draw_date.h"
#include "core/results/results_import.h"
#include "support/memory_file_system.h"
#include "support/real_data.h"
#include "support/scripted_prompt.h"
#include "support/test_paths.h"

namespace sorvanta {
namespace {

using testing::RealLottery;

constexpr CalendarDate kToday{31, 12, 2030};

// One import of a real file into a lottery: the file, its bonus file and the
// date range of the lottery's era.
struct Step {
    const char* file;
    const char* bonusFile = "";
    const char* from = "";
    const char* to = "";
};

std::optional<CalendarDate> iso(const char* t) {
    if (!*t) return std::nullopt;
    int y = 0, m = 0, d = 0;
    std::sscanf(t, "%d-%d-%d", &y, &m, &d);
    return CalendarDate{d, m, y};
}

// What the importer found, summed over a lottery's steps.
struct Imported {
    DrawList draws;
    int repeats = 0, refused = 0, extra = 0;
    std::vector<std::string> problems;
};

Imported importSteps(const LotteryDefinition& lottery, const std::vector<Step>& steps) {
    DiskFileSystem disk(testing::realDataDir().string());
    MemoryFileSystem memory;
    ScriptedPrompt prompt;
    Imported out;
    for (const Step& s : steps) {
        ResultsImportRequest request;
        request.path = s.file;
        request.bonusPath = s.bonusFile;
        request.layout.from = iso(s.from);
        request.layout.to = iso(s.to);
        request.layout.thisYear = 2030;
        const ResultsPlan plan =
            planResultsImport(disk, request, lottery, kDayFirst, out.draws, kToday);
        if (!plan.problem.empty())
            out.problems.push_back(std::string(s.file) + ": " + plan.problem);
        for (const std::string& q : plan.layout.questions) ADD_FAILURE() << s.file << ": " << q;
        out.repeats += plan.repeats;
        out.refused += static_cast<int>(plan.refused.size());
        out.extra += plan.extraNumbers;
        const ResultsImportResult r =
            commitResultsImport(HistoryImportTarget{memory, prompt, lottery, kDayFirst, out.draws},
                                plan, HistoryMerge::Duplicates::Ask);
        EXPECT_NE(r.outcome, ResultsImportResult::Outcome::Aborted) << s.file;
    }
    EXPECT_TRUE(prompt.log.empty()) << prompt.texts().front();
    return out;
}

// Every real results file, read unaided (a date range only where one file holds
// several eras), gives the draws of the reference conversion.
TEST(RealResultsImport, EveryFileImportsUnaidedIntoItsLottery) {
    if (!testing::realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const char* uk = "uk-lotto/rawdata.csv";
    const char* tx = "texas-lotto/lottotexas.csv";
    const std::map<std::string, std::vector<Step>> steps = {
        {"uk649", {{uk, "", "", "2015-10-09"}}},
        {"uk659", {{uk, "", "2015-10-10", ""}}},
        {"ca649", {{"canada-lotto-649/649.csv"}}},
        {"pl649", {{"polish-lotto/dl.txt"}}},
        {"nytake5", {{"ny-take5/Lottery_Take_5_Winning_Numbers.csv"}}},
        {"ny659", {{"ny-lotto/Lottery_NY_Lotto_Winning_Numbers__Beginning_2001.csv"}}},
        {"ausat645",
         {{"australia-saturday-lotto/winning_numbers.csv",
           "australia-saturday-lotto/supplementary_numbers.csv"}}},
        {"euromill",
         {{"euromillions/euromillions_2004.csv"},
          {"euromillions/euromillions_2011.csv"},
          {"euromillions/euromillions_2014.csv"},
          {"euromillions/euromillions_2016_2.csv"},
          {"euromillions/euromillions_201902.csv"},
          {"euromillions/euromillions_202002.csv"}}},
        {"eurojack", {{"eurojackpot/eurojackpot_draws.csv"}}},
        {"de6aus49", {{"german-lotto-6aus49/lotto_draws.csv"}}},
        {"frloto", {{"french-loto/nouveau_loto_09_05_2016.csv"}, {"french-loto/loto_201911.csv"}}},
        {"frloto49", {{"french-loto/loto.csv"}}},
        {"tx650", {{tx, "", "", "2000-07-15"}}},
        {"tx654", {{tx, "", "2000-07-16", "2003-05-06"}, {tx, "", "2006-04-23", ""}}},
        {"tx544", {{tx, "", "2003-05-07", "2006-04-22"}}},
    };
    std::map<std::string, Imported> all;
    for (const RealLottery& l : testing::convertRealHistories()) {
        SCOPED_TRACE(l.stem);
        ASSERT_TRUE(steps.count(l.stem));
        LotteryDefinition lottery = l.lottery;
        Imported got = importSteps(lottery, steps.at(l.stem));
        EXPECT_TRUE(got.problems.empty()) << got.problems.front();
        ASSERT_EQ(got.draws.size(), l.draws.size());
        for (size_t i = 0; i < l.draws.size(); ++i) {
            const DrawRecord& a = got.draws[i];
            const DrawRecord& b = l.draws[i];
            ASSERT_STREQ(a.date, b.date) << i;
            ASSERT_EQ(a.drawOfDay, b.drawOfDay) << a.date;
            ASSERT_EQ(std::memcmp(a.numbers, b.numbers, sizeof a.numbers), 0) << a.date;
            ASSERT_EQ(std::memcmp(a.bonus, b.bonus, sizeof a.bonus), 0) << a.date;
        }
        // The CSV export reads back unaided into an empty lottery, prizes and all.
        MemoryFileSystem memory;
        memory.files["export.csv"] = resultsCsvText(lottery, got.draws, kDayFirst);
        ResultsImportRequest back;
        back.path = "export.csv";
        back.layout.thisYear = 2030;
        const ResultsPlan plan = planResultsImport(memory, back, lottery, kDayFirst, {}, kToday);
        ASSERT_EQ(plan.problem, "");
        EXPECT_TRUE(plan.refused.empty());
        ScriptedPrompt prompt;
        DrawList again;
        commitResultsImport(HistoryImportTarget{memory, prompt, lottery, kDayFirst, again}, plan,
                            HistoryMerge::Duplicates::Ask);
        ASSERT_EQ(again.size(), got.draws.size());
        for (size_t i = 0; i < again.size(); ++i)
            ASSERT_EQ(std::memcmp(&again[i], &got.draws[i], sizeof(DrawRecord)), 0)
                << again[i].date;
        all[l.stem] = std::move(got);
    }
    // The caveats of the sources, as the importer reports them.
    EXPECT_EQ(all["de6aus49"].repeats, 271);
    EXPECT_EQ(all["nytake5"].repeats, 2);
    EXPECT_EQ(all["nytake5"].extra, 108);
    EXPECT_EQ(all["pl649"].refused, 150);  // the draws before 1960
    // Winners and payouts travel where the files name them.
    for (const char* stem : {"uk659", "euromill", "frloto", "frloto49"}) {
        int paid = 0;
        for (const DrawRecord& d : all[stem].draws)
            for (const PrizePair& p : d.prizes) paid += p.winners > 0 && p.winnings > 0;
        EXPECT_GT(paid, 50) << stem;
    }
}

}  // namespace
}  // namespace sorvanta
