/*
 * Tests how draws are fetched from publishers' result files and how the list of those sources is
 * kept. planResultsFetch downloads the sources through a fake HTTP client, reads their rows and
 * compares them with the draws already held; it gives a plan and changes nothing. The merge helper
 * then commits that plan through the history merge, so a test can fetch again and see what is
 * still new. The later tests cover the sources file in the data folder, the checks on a source and
 * the publisher text shown for it. Tests that need real draw histories are skipped where these are
 * not available.
 */
#include "core/session/results_fetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "core/history/draw_date.h"
#include "core/session/bundled_lotteries.h"
#include "core/session/results_sources.h"
#include "support/fake_http_client.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/real_data.h"
#include "support/scripted_prompt.h"
#include "support/test_paths.h"
#include "support/zip_archive.h"

namespace sorvanta {
namespace {

using testing::FakeHttpClient;

// A fixed day keeps the results independent of the machine's date. It is later than the newest row
// written out in these tests, 2 January 2027.
constexpr CalendarDate kToday{31, 12, 2030};

// Read as binary so that the line ends reach the parser as they are in the file. A file that
// cannot be opened gives an empty string and no error of its own.
std::string realFile(const std::string& relative) {
    std::ifstream in(testing::realDataDir() / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the address of each source is filled in. With no date range, columns, date format or header
// given, the fetch has to work out the layout from the file itself.
ResultsFetchOptions optionsFor(std::vector<std::string> urls) {
    ResultsFetchOptions o;
    for (std::string& u : urls)
        o.sources.push_back(ResultsSource{std::move(u), {}, {}, {}, {}, {}, {}});
    o.today = kToday;
    o.thisYear = 2030;
    return o;
}

// Merges a fetch into `draws` as the commit does, through the history merge.
int merge(const LotteryDefinition& lottery, const ResultsFetch& fetch, DrawList& draws) {
    // Each call has a file system of its own, so what carries over from one merge to the next is
    // the caller's list of draws alone.
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    const ResultsImportResult r =
        commitResultsImport(HistoryImportTarget{fs, prompt, lottery, kDayFirst, draws}, fetch.plan,
                            HistoryMerge::Duplicates::RejectAll);
    return r.added;
}

// Each real results file, served as its publisher serves it (Canada's as a zip
// archive), gives the draws of its lottery; a second fetch adds nothing, one
// new row adds one draw.
TEST(ResultsFetch, RealFilesGiveTheirDraws) {
    if (!testing::realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    // A first date of "" is not checked. With -1 draws the expected number is worked out in the
    // loop.
    struct Case {
        const char* stem;
        const char* file;
        bool zip;
        int draws;  // -1: as many as the reference conversion
        int refused;
        const char* firstDate;
    };
    const std::vector<Case> cases = {
        {"ca649", "canada-lotto-649/649.csv", true, 4210, 0, "1982-06-12"},
        {"ny659", "ny-lotto/Lottery_NY_Lotto_Winning_Numbers__Beginning_2001.csv", false, 2513, 0,
         "2001-09-12"},
        {"pl649", "polish-lotto/dl.txt", false, 6184, 150, "1960-01-03"},
        {"euromill", "euromillions/euromillions_202002.csv", false, -1, 0, ""},
        {"uk659", "uk-lotto/rawdata.csv", false, -1, 0, "2015-10-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        const auto real = testing::realLottery(c.stem);
        ASSERT_TRUE(real);
        const LotteryDefinition& lottery = real->lottery;
        std::string body = realFile(c.file);
        const std::string url = std::string("http://127.0.0.1/") + c.file + (c.zip ? ".zip" : "");
        FakeHttpClient http;
        // For the zipped case the file is packed here under the name 649.csv, so the fetch has to
        // unpack the body before it can read rows.
        http.serve(url, c.zip ? testing::makeZip({{"649.csv", body, ""}}) : body);

        DrawList draws;
        ResultsFetch fetch = planResultsFetch(lottery, kDayFirst, draws, http, optionsFor({url}));
        ASSERT_EQ(fetch.outcome, ResultsFetch::Outcome::Ready) << fetch.problem;
        // A number in the table is used as it is. For uk659 the row count would be too high, since
        // the file also has the 6/49 era, so the reference conversion gives the number. What is
        // left, euromill, expects one draw for each row.
        int expected = c.draws;
        if (expected < 0 && std::string(c.stem) == "uk659")
            expected = static_cast<int>(real->draws.size());
        if (expected < 0) expected = fetch.sources[0].rows;  // one era: every row
        EXPECT_EQ(merge(lottery, fetch, draws), expected);
        EXPECT_EQ(static_cast<int>(draws.size()), expected);
        EXPECT_EQ(fetch.refusedCount, c.refused);
        // The 150 rows refused for pl649 have to be refused for their date. Another reason would
        // mean that the reader failed on them.
        for (const FetchRefusal& r : fetch.refusals)
            EXPECT_NE(r.reason.find("before 1960"), std::string::npos) << r.reason;
        if (*c.firstDate) {
            EXPECT_EQ(isoDateText(fetch.plan.first), c.firstDate);
        }
        if (std::string(c.stem) == "uk659") {
            // The 6/49 era is left out and said so.
            EXPECT_NE(fetch.sources[0].leftOut.find("2015-10-10"), std::string::npos);
            EXPECT_NE(fetch.sources[0].leftOut.find("1994-11-19"), std::string::npos);
        }

        // The list now holds the merged draws, so the same file has nothing new. That is still a
        // successful fetch: the outcome is Ready, the plan is empty and the rows are counted as
        // held.
        fetch = planResultsFetch(lottery, kDayFirst, draws, http, optionsFor({url}));
        ASSERT_EQ(fetch.outcome, ResultsFetch::Outcome::Ready) << fetch.problem;
        EXPECT_TRUE(fetch.plan.draws.empty());
        EXPECT_EQ(fetch.heldCount(), expected);
        EXPECT_EQ(merge(lottery, fetch, draws), 0);
    }
}

TEST(ResultsFetch, ANewRowAddsOneDraw) {
    if (!testing::realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const auto real = testing::realLottery("ny659");
    ASSERT_TRUE(real);
    const std::string url = "https://data.example/ny.csv";
    std::string body = realFile("ny-lotto/Lottery_NY_Lotto_Winning_Numbers__Beginning_2001.csv");
    FakeHttpClient http;
    http.serve(url, body);
    DrawList draws;
    merge(real->lottery, planResultsFetch(real->lottery, kDayFirst, draws, http, optionsFor({url})),
          draws);
    ASSERT_EQ(draws.size(), 2513u);
    // Without a line end the added row would run on from the last row of the file and neither
    // would be read properly.
    if (body.back() != '\n') body += "\n";
    // The file has month first, and 15 cannot be a month. The draw must come out day first, as
    // 15/10/2025.
    http.serve(url, body + "10/15/2025,01 02 03 04 05 06,07,\n");
    const ResultsFetch fetch =
        planResultsFetch(real->lottery, kDayFirst, draws, http, optionsFor({url}));
    ASSERT_EQ(fetch.outcome, ResultsFetch::Outcome::Ready) << fetch.problem;
    // The whole file is read again, 2514 draws in all: 2513 are held and one is fresh.
    EXPECT_EQ(fetch.plan.fresh, 1);
    EXPECT_EQ(fetch.heldCount(), 2513);
    EXPECT_EQ(merge(real->lottery, fetch, draws), 1);
    // After the merge the newest draw is in front, although its row was the last one in the file.
    EXPECT_STREQ(draws.front().date, "15/10/2025");
}

// The UK National Lottery's own file: a header of its own, dates with month
// names, newest first, with ball set, machine and raffle columns beside.
TEST(ResultsFetch, ReadsTheNationalLotteryLayout) {
    const BundledLottery* uk = nullptr;
    for (const BundledLottery& b : bundledLotteries())
        if (std::string(b.stem) == "uk659") uk = &b;
    ASSERT_NE(uk, nullptr);
    // The definition comes from the bundled list, so this test runs without the real draw
    // histories.
    const LotteryDefinition lottery = bundledLotteryRecord(*uk);
    // The first row has a quoted raffle field with a comma inside. It has to be read as one field,
    // or the columns after it would shift.
    const std::string body =
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,Raffles,"
        "DrawNumber\n"
        "02-Jan-2027,3,15,22,37,41,58,9,7,Lancelot,\"JSLS12345,JSLT67890\",3120\n"
        "30-Dec-2026,1,12,19,27,44,59,33,5,Arthur,\"JSKP11111\",3119\n"
        "26-Dec-2026,8,9,24,35,50,52,2,7,Lancelot,\"JSKN22222\",3118\n"
        "23-Dec-2026,4,6,17,29,30,47,55,3,Arthur,\"JSKM33333\",3117\n"
        "19-Dec-2026,11,20,21,38,49,56,14,5,Lancelot,\"JSKL44444\",3116\n";
    FakeHttpClient http;
    const std::string url = "https://www.national-lottery.co.uk/results/lotto/draw-history/csv";
    http.serve(url, body);
    const ResultsFetch fetch = planResultsFetch(lottery, kDayFirst, {}, http, optionsFor({url}));
    ASSERT_EQ(fetch.outcome, ResultsFetch::Outcome::Ready) << fetch.problem;
    ASSERT_EQ(fetch.plan.draws.size(), 5u);
    EXPECT_EQ(fetch.refusedCount, 0);
    // The plan runs from the oldest draw to the newest, the reverse of this file, so the first row
    // of the file is at the back.
    const DrawRecord& newest = fetch.plan.draws.back();
    EXPECT_STREQ(newest.date, "02/01/2027");
    EXPECT_EQ(std::vector<int>(newest.numbers, newest.numbers + 6),
              (std::vector<int>{3, 15, 22, 37, 41, 58}));
    // The bonus is 9; the 7 next to it in the row is the ball set and must not be taken for a
    // number.
    EXPECT_EQ(newest.bonus[0], 9);
}

// Several sources: a draw two of them hold is taken once; a source's date range
// is kept; one failing source fails the whole fetch with nothing planned.
TEST(ResultsFetch, SeveralSourcesAndTheirRanges) {
    const BundledLottery* pl = nullptr;
    for (const BundledLottery& b : bundledLotteries())
        if (std::string(b.stem) == "pl649") pl = &b;
    ASSERT_NE(pl, nullptr);
    const LotteryDefinition lottery = bundledLotteryRecord(*pl);
    FakeHttpClient http;
    // The two files share the draw of 8 January 2020. The first has 1, 4 and 8 January, the second
    // 8, 11 and 15 January.
    http.serve("http://a.example/old.csv",
               "2020-01-01,1,2,3,4,5,6\n2020-01-04,7,8,9,10,11,12\n2020-01-08,1,9,17,25,33,41\n");
    http.serve("http://b.example/new.csv",
               "2020-01-08,1,9,17,25,33,41\n2020-01-11,2,4,6,8,10,12\n2020-01-15,3,6,9,12,15,18\n");
    ResultsFetchOptions o = optionsFor({"http://a.example/old.csv", "http://b.example/new.csv"});
    // The end of a range belongs to it: the draw of 11 January is kept and that of 15 January is
    // left out. The plan is then 1, 4, 8 and 11 January, four draws.
    o.sources[1].to = CalendarDate{11, 1, 2020};
    ResultsFetch fetch = planResultsFetch(lottery, kDayFirst, {}, http, o);
    ASSERT_EQ(fetch.outcome, ResultsFetch::Outcome::Ready) << fetch.problem;
    EXPECT_EQ(fetch.plan.draws.size(), 4u);
    EXPECT_EQ(isoDateText(fetch.plan.first), "2020-01-01");
    EXPECT_EQ(isoDateText(fetch.plan.last), "2020-01-11");
    ASSERT_EQ(fetch.sources.size(), 2u);
    // No draws were passed in, so the one held here is the draw of 8 January, already taken from
    // the first source.
    EXPECT_EQ(fetch.sources[1].held, 1);
    EXPECT_EQ(fetch.sources[1].outsideRange, 1);

    // Nothing is served at this address, so it answers with 404. The four draws of the sound
    // sources must not be planned either, since a partial result could pass for a complete one.
    o.sources.push_back(ResultsSource{"http://c.example/gone.csv", {}, {}, {}, {}, {}, {}});
    fetch = planResultsFetch(lottery, kDayFirst, {}, http, o);
    EXPECT_EQ(fetch.outcome, ResultsFetch::Outcome::Failed);
    EXPECT_TRUE(fetch.plan.draws.empty());
    // The problem names the address that failed, which matters when a lottery has several sources.
    EXPECT_NE(fetch.problem.find("http://c.example/gone.csv: the server answered with status 404"),
              std::string::npos)
        << fetch.problem;
    EXPECT_NE(fetch.problem.find(kChangeSourceHint), std::string::npos);

    // Stop: nothing planned.
    std::atomic<bool> stop{true};
    o.stop = &stop;
    fetch = planResultsFetch(lottery, kDayFirst, {}, http, o);
    EXPECT_EQ(fetch.outcome, ResultsFetch::Outcome::Stopped);
    EXPECT_TRUE(fetch.plan.draws.empty());

    // No source: says so.
    fetch = planResultsFetch(lottery, kDayFirst, {}, http, optionsFor({}));
    EXPECT_EQ(fetch.outcome, ResultsFetch::Outcome::NoSource);
}

// Until the data folder's file is written, the bundled lotteries have the
// publishers' addresses; afterwards the file alone says.
TEST(ResultsFetch, BundledSourcesUntilTheFileIsWritten) {
    MemoryFileSystem fs;
    ResultsSourceList list;
    // The file system is empty here. Loading without a sources file succeeds and gives the bundled
    // entries.
    ASSERT_TRUE(loadResultsSources(fs, list));
    for (const BundledLottery& b : bundledLotteries()) {
        const std::string stem = b.stem;
        if (stem == kDemoLotteryStem) continue;
        // An assertion that ends the test, because the lines below use the pointer.
        ASSERT_NE(list.find(stem), nullptr) << stem;
        // These three have an entry but no address, which is a valid state and differs from having
        // no entry.
        const bool none = stem == "de6aus49" || stem == "eurojack" || stem == "ausat645";
        EXPECT_EQ(list.find(stem)->sources.empty(), none) << stem;
        for (const ResultsSource& s : list.find(stem)->sources)
            EXPECT_EQ(sourceProblem(s), "") << s.url;
    }
    list.entry("ny659").sources.clear();
    ASSERT_TRUE(saveResultsSources(fs, list));
    ResultsSourceList back;
    ASSERT_TRUE(loadResultsSources(fs, back));
    // An emptied entry must stay empty after loading. If the bundled address were filled in again,
    // the user could not remove a source for good.
    EXPECT_TRUE(back.find("ny659")->sources.empty());
    EXPECT_FALSE(back.find("uk659")->sources.empty());
}

// The desktop program's edits of one lottery's entry: the rest of the file,
// the publisher and the answer about checking on open are kept; a source that
// is not sound writes nothing.
TEST(ResultsFetch, EditingOneLotterysSources) {
    MemoryFileSystem fs;
    // The fields set are the address, a first day with no last day, the date format and the header
    // flag. All of them have to survive being written and read back.
    ResultsSource mine{
        "https://example.org/uk.csv", CalendarDate{10, 10, 2015}, {}, "", "d/m/y", true, ""};
    ASSERT_TRUE(setLotterySources(fs, "uk659", {mine}));
    // Called after the sources are set, so the checks below also show that neither edit drops what
    // the other one wrote.
    ASSERT_TRUE(setCheckOnOpen(fs, "uk659", true));
    LotterySources uk;
    ASSERT_TRUE(loadLotterySources(fs, "uk659", uk));
    ASSERT_EQ(uk.sources.size(), 1u);
    EXPECT_EQ(uk.sources[0].url, mine.url);
    // The fallback date makes a lost first day fail the comparison instead of reading an empty
    // optional.
    EXPECT_EQ(isoDateText(uk.sources[0].from.value_or(CalendarDate{})), "2015-10-10");
    EXPECT_EQ(uk.sources[0].dateFormat, "d/m/y");
    EXPECT_EQ(uk.sources[0].header, std::optional<bool>(true));
    EXPECT_EQ(uk.publisher, "The National Lottery");
    EXPECT_EQ(uk.checkOnOpen, std::optional<bool>(true));
    LotterySources ny;
    ASSERT_TRUE(loadLotterySources(fs, "ny659", ny));
    EXPECT_EQ(ny.sources.size(), 1u);  // the bundled entries were written along
    // This tests whether there is an answer, not whether the answer is no: for ny659 the question
    // is still open.
    EXPECT_FALSE(ny.checkOnOpen);

    // Emptied: the entry stays, with its answer; an unknown stem has an empty entry.
    ASSERT_TRUE(setLotterySources(fs, "uk659", {}));
    ASSERT_TRUE(loadLotterySources(fs, "uk659", uk));
    EXPECT_TRUE(uk.sources.empty());
    EXPECT_EQ(uk.checkOnOpen, std::optional<bool>(true));
    LotterySources none;
    // A stem the file does not know is no error. The caller gets an entry with that stem and can
    // fill it in.
    ASSERT_TRUE(loadLotterySources(fs, "mine", none));
    EXPECT_EQ(none.stem, "mine");
    EXPECT_TRUE(none.sources.empty());

    std::string before;
    ASSERT_TRUE(readWholeFile(fs, kResultsSourcesFile, before));
    FileError error;
    ResultsSource unsound;
    unsound.url = "file:///etc/passwd";
    // The first source is sound and the second is not. The call must refuse both, and the
    // comparison of the whole file below shows that not even the sound one was written.
    EXPECT_FALSE(setLotterySources(fs, "uk659", {mine, unsound}, &error));
    EXPECT_FALSE(error.errorText.empty());
    std::string after;
    ASSERT_TRUE(readWholeFile(fs, kResultsSourcesFile, after));
    EXPECT_EQ(after, before);
}

TEST(ResultsFetch, SourceProblemsForALottery) {
    // A lottery with six numbers and one bonus, which the columns main:2-7 and bonus:8 of the
    // first case fit.
    const LotteryDefinition lottery = testing::makeLottery("uk659", "UK Lotto", 59, 6, 1);
    struct Case {
        const char* url;
        const char* columns;
        const char* dateFormat;
        const char* problem;  // a part of it; "" for none
    };
    const Case cases[] = {
        {"https://example.org/a.csv", "date:1,main:2-7,bonus:8", "m/d/y", ""},
        {"https://example.org/a.csv", "", "", ""},
        {"ftp://example.org/a.csv", "", "", "not an http or https address"},
        {"https://example.org/a.csv", "date:0,main:2-7", "", "columns: "},
        {"https://example.org/a.csv", "colour:1", "", "columns: "},
        {"https://example.org/a.csv", "", "d/y", "date format d/y: use d/m/y"},
        {"https://example.org/a.csv", "", "auto", "date format auto: use d/m/y"},
    };
    for (const Case& c : cases) {
        ResultsSource s;
        s.url = c.url;
        s.columns = c.columns;
        s.dateFormat = c.dateFormat;
        // Empty columns and an empty date format are accepted and leave the layout to be detected.
        // The word auto is not another way to write this and is refused.
        const std::string p = sourceProblemFor(s, lottery);
        // A sound source has to give an empty text exactly. For the others only a part is
        // compared, so the rest of the wording may change.
        if (*c.problem == 0)
            EXPECT_EQ(p, "") << c.url << " " << c.columns << " " << c.dateFormat;
        else
            EXPECT_NE(p.find(c.problem), std::string::npos)
                << c.columns << c.dateFormat << ": " << p;
    }
}

TEST(ResultsFetch, WhoTheDrawsComeFrom) {
    // Builds an entry with just a publisher and addresses, the two things the text is made from.
    const auto text = [](const char* publisher, std::vector<std::string> urls) {
        LotterySources l;
        l.publisher = publisher;
        for (const std::string& u : urls) {
            l.sources.emplace_back();
            l.sources.back().url = u;
        }
        return sourcePublisherText(l);
    };
    EXPECT_EQ(text("FDJ", {"https://media.fdj.fr/x.zip"}), "FDJ");
    // With no publisher named, the host of the first source stands for it and the second source is
    // not mentioned.
    EXPECT_EQ(text("", {"https://data.ny.gov/api/rows.csv?x=1", "http://b.org/"}), "data.ny.gov");
    // The user part and the query are dropped and the port is kept. There is no slash after the
    // host here, so the question mark has to end it.
    EXPECT_EQ(text("", {"http://user@example.org:8080?q"}), "example.org:8080");
    EXPECT_EQ(text("", {}), "");
}

}  // namespace
}  // namespace sorvanta
