#include "core/results/results_import.h"

#include <gtest/gtest.h>

#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

constexpr CalendarDate kToday{1, 6, 2024};

struct Fixture {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    LotteryDefinition lottery = testing::makeLottery("uk649", "UK 6/49", 49, 6, 1);
    DrawList draws;

    ResultsPlan plan(const std::string& text, ResultsImportRequest request = {}) {
        fs.files["r.csv"] = text;
        request.path = "r.csv";
        request.layout.thisYear = 2024;
        return planResultsImport(fs, request, lottery, kDayFirst, draws, kToday);
    }
    ResultsImportResult commit(const ResultsPlan& p,
                               HistoryMerge::Duplicates d = HistoryMerge::Duplicates::Ask) {
        return commitResultsImport(HistoryImportTarget{fs, prompt, lottery, kDayFirst, draws}, p,
                                   d);
    }
};

// Files that cannot be results get one clear message, and the history and its
// file stay as they were.
TEST(ResultsImport, BadFilesGetOneMessageAndChangeNothing) {
    const std::string fiftyMb(50u * 1024 * 1024, '1');
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0",
                     18) +
             std::string(200, '\0'),
         "not a text file"},
        {"one column", "12\n13\n14\n15\n", "single value"},
        {"too large", fiftyMb, "larger than 16 MB"},
        {"out of range",
         "date,n1,n2,n3,n4,n5,n6,bonus\n2024-01-06,1,2,3,4,5,60,7\n2024-01-13,1,2,3,4,5,61,7\n",
         "out of range 1-49"},
        {"dates that do not exist",
         "date,n1,n2,n3,n4,n5,n6,bonus\n31/02/2023,1,2,3,4,5,6,7\n30/02/2023,1,2,3,4,5,6,8\n",
         "does not exist"},
        {"no numbers", "date,name\n2024-01-06,Arthur\n2024-01-13,Merlin\n", "was found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.draws = testing::makeDraws(f.lottery, 3);
        const DrawList before = f.draws;
        const ResultsPlan p = f.plan(c.text);
        EXPECT_NE(p.problem.find(c.message), std::string::npos) << p.problem;
        const ResultsImportResult r = f.commit(p);
        EXPECT_EQ(r.outcome, ResultsImportResult::Outcome::Unreadable);
        EXPECT_EQ(r.message, p.problem);
        ASSERT_EQ(f.draws.size(), before.size());
        EXPECT_FALSE(f.fs.exists("uk649.hst"));
    }
}

// Rows are judged one by one: a bad row is refused with its reason and the good
// ones go in; a repeated row is left out; a second draw on a date of a lottery
// that draws once a day is refused.
TEST(ResultsImport, RowsAreRefusedWithTheirReasons) {
    Fixture f;
    const ResultsPlan p = f.plan(
        "Date;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;Ball 6;Bonus\n"
        "02/12/2023;11;12;13;14;15;16;17\n"
        "09/12/2023;21;22;23;24;25;26;27\n"
        "16/12/2023;31;32;33;34;35;36;37\n"
        "23/12/2023;41;42;43;44;45;46;47\n"
        "30/12/2023;1;12;23;34;45;46;7\n"
        "06/01/2024;1;2;3;4;5;6;7\n"
        "13/01/2024;1;2;3;4;5;5;7\n"      // twice the same number
        "20/01/2024;8;9;10;11;12;13;8\n"  // bonus among the main numbers
        "27/01/2024;1;2;3;4;5;6;7\n"
        "27/01/2024;1;2;3;4;5;6;7\n"    // a repeat
        "27/01/2024;1;2;3;4;5;9;7\n"    // another draw that day
        "03/02/2024;1;2;x;4;5;6;7\n"    // no number
        "06/07/2024;1;2;3;4;5;6;7\n");  // after today
    ASSERT_EQ(p.problem, "");
    EXPECT_EQ(p.fresh, 7);
    EXPECT_EQ(p.repeats, 1);
    ASSERT_EQ(p.refused.size(), 5u);
    EXPECT_EQ(p.refused[0].line, 8);
    EXPECT_EQ(p.refused[0].reason, "main number 5 appears twice");
    EXPECT_EQ(p.refused[1].reason, "bonus number 8 is also a main number");
    EXPECT_NE(p.refused[2].reason.find("a second draw on 2024-01-27"), std::string::npos);
    EXPECT_EQ(p.refused[3].reason, "\"x\" in column 4 \"Ball 3\" is no number");
    EXPECT_EQ(p.refused[4].reason, "the date is in the future");
    const ResultsImportResult r = f.commit(p);
    EXPECT_EQ(r.outcome, ResultsImportResult::Outcome::Imported);
    EXPECT_EQ(r.added, 7);
    ASSERT_EQ(f.draws.size(), 7u);
    EXPECT_STREQ(f.draws[0].date, "27/01/2024");
    EXPECT_TRUE(f.fs.exists("uk649.hst"));
}

// Dates the history holds: identical draws are left alone without a question,
// other draws follow the duplicates choice; Cancel changes nothing.
TEST(ResultsImport, DatesHeldAlreadyFollowTheDuplicatesChoice) {
    const std::string file =
        "date,n1,n2,n3,n4,n5,n6,bonus 1\n"
        "2024-02-03,1,2,3,4,5,6,7\n"
        "2024-02-10,11,12,13,14,15,16,17\n"
        "2024-02-17,21,22,23,24,25,26,27\n";
    Fixture base;
    base.commit(base.plan(file));
    ASSERT_EQ(base.draws.size(), 3u);
    const std::string changed =
        "date,n1,n2,n3,n4,n5,n6,bonus 1\n"
        "2024-02-03,1,2,3,4,5,6,7\n"          // identical
        "2024-02-10,11,12,13,14,15,19,17\n"   // corrected
        "2024-02-24,31,32,33,34,35,36,37\n";  // new
    for (auto d : {HistoryMerge::Duplicates::AcceptAll, HistoryMerge::Duplicates::RejectAll}) {
        Fixture f;
        f.draws = base.draws;
        const ResultsPlan p = f.plan(changed);
        EXPECT_EQ(p.fresh, 1);
        EXPECT_EQ(p.inHistory, 1);
        EXPECT_EQ(p.unchanged, 1);
        const ResultsImportResult r = f.commit(p, d);
        EXPECT_TRUE(f.prompt.log.empty());
        EXPECT_EQ(r.added, 1);
        ASSERT_EQ(f.draws.size(), 4u);
        const bool accepted = d == HistoryMerge::Duplicates::AcceptAll;
        EXPECT_EQ(r.replaced, accepted ? 1 : 0);
        EXPECT_EQ(f.draws[2].numbers[5], accepted ? 19 : 16);
    }
    Fixture f;
    f.draws = base.draws;
    f.prompt.queueChoice(kDuplicateCancel);
    const ResultsImportResult r = f.commit(f.plan(changed));
    EXPECT_EQ(r.outcome, ResultsImportResult::Outcome::Aborted);
    EXPECT_EQ(f.prompt.log.size(), 1u);
    ASSERT_EQ(f.draws.size(), 3u);
    EXPECT_EQ(f.draws[1].numbers[5], 16);
}

// Options the user sets where detection cannot: a date format and the columns.
TEST(ResultsImport, UserColumnsAndDateFormatOverrideDetection) {
    Fixture f;
    // Dates that read both ways; numbers in columns the header does not name.
    const std::string text =
        "01/02/2024 x 3 9 14 22 31 40 41\n"
        "01/03/2024 x 2 8 15 21 33 44 45\n";
    ResultsImportRequest r;
    std::string error;
    r.layout.dateFormat = DateFormat::MDY;
    r.layout.columns = parseColumnList("date:1,main:3-8,bonus:9", f.lottery, error);
    ASSERT_TRUE(r.layout.columns) << error;
    const ResultsPlan p = f.plan(text, r);
    ASSERT_EQ(p.problem, "");
    ASSERT_EQ(p.draws.size(), 2u);
    EXPECT_STREQ(p.draws[0].date, "02/01/2024");  // 2 January, day first in memory
    EXPECT_EQ(p.draws[1].bonus[0], 45);
    EXPECT_FALSE(parseColumnList("main:0", f.lottery, error));
    EXPECT_FALSE(error.empty());

    // A year column without its day and month: no date, said as a question (the
    // layout's description read a day column that was not there: found by fuzzing).
    ResultsImportRequest y;
    y.layout.columns = parseColumnList("year:1,main:2-7,bonus:6", f.lottery, error);
    ASSERT_TRUE(y.layout.columns) << error;
    const ResultsPlan q = f.plan("2024;1;6;10;24;30;42;7\n2025;3;9;14;22;31;40;41\n", y);
    EXPECT_TRUE(q.draws.empty());
}

}  // namespace
}  // namespace sorvanta
