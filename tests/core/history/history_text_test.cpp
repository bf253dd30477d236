#include "core/history/history_text.h"

#include <gtest/gtest.h>

#include "core/base/numbered_strings.h"
#include "core/history/history_file.h"
#include "core/lottery/prize_categories.h"
#include "core/session/history_import.h"
#include "support/bytes.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

const CalendarDate kToday{15, 6, 2024};

class HistoryTextTest : public ::testing::Test {
protected:
    HistoryTextTest() : ws(fs, prompt) {
        LotteryDefinition& l = testing::state(ws).lottery;
        l.ballsDrawn = 6;
        l.highestNumber = 49;
        l.bonusBallsDrawn = 1;
        l.bonusSetSize = 49;
        l.prizeFlags = 0x20 | 0x80 | 0x200 | 0x400 | 0x2000;
        setFieldText(l.historyFile, "t649.hst");
        setFieldText(l.name, "T");
    }
    DrawRecord draw(const char* date, std::initializer_list<int> nums, int bonus) {
        DrawRecord r = emptyDrawRecord();
        setFieldText(r.date, date);
        int i = 0;
        for (int v : nums) r.numbers[i++] = static_cast<std::int16_t>(v);
        r.bonus[0] = static_cast<std::int16_t>(bonus);
        return r;
    }
    // Puts draws into the history file and the workspace.
    void history(std::initializer_list<DrawRecord> records) {
        testing::state(ws).drawList = records;
        ASSERT_TRUE(saveHistory(fs, prompt, ws.lottery(), ws.dateOrder(), ws.drawList()));
    }
    HistoryImportResult import(const std::string& text) {
        fs.files["in.txt"] = text;
        prompt.log.clear();
        return shown(importHistoryText(ws, "in.txt", kToday));
    }
    // The import's problem shown as the desktop program shows it.
    HistoryImportResult shown(HistoryImportResult r) {
        if (r.problem) showProblem(prompt, *r.problem);
        return r;
    }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const auto& e : prompt.log) out.push_back(e.kind);
        return out;
    }

    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws;
};

TEST_F(HistoryTextTest, ExportLineLayout) {
    DrawRecord d = draw("17/06/2009", {4, 9, 15, 16, 23, 42}, 7);
    d.prizes[prizeSlot(0, 1)] = {3, 4};
    d.prizes[prizeSlot(3, 0)] = {100000, 10};
    d.prizes[kJackpotSlot] = {1, 2000000};
    EXPECT_EQ(historyTextLine(d, ws.lottery()),
              "17/06/2009 04 09 15 16 23 42 07 3 4 0 0 0 0 0 0 0 0 100000 10 0 0 0 0 0 0 0 0 0 0 "
              "1 2000000\n");
    testing::state(ws).lottery.multipleDailyDraws = 1;
    d.drawOfDay = 2;
    EXPECT_EQ(historyTextLine(d, ws.lottery()).substr(0, 16), "17/06/2009-2 04 ");
    // Two bonus balls from a separate set: all 40 values in record order.
    LotteryDefinition em = ws.lottery();
    em.multipleDailyDraws = 0;
    em.ballsDrawn = 5;
    em.bonusBallsDrawn = 2;
    em.separateBonusSet = 1;
    em.bonusSetSize = 12;
    DrawRecord e = draw("01/01/2020", {1, 2, 3, 4, 50}, 11);
    e.bonus[1] = 12;
    for (int s = 0; s < 20; ++s) e.prizes[s] = {s * 2, s * 2 + 1};
    std::string expected = "01/01/2020 01 02 03 04 50 11 12 ";
    for (int v = 0; v < 40; ++v) expected += std::to_string(v) + (v < 39 ? " " : "\n");
    EXPECT_EQ(historyTextLine(e, em), expected);
}

TEST_F(HistoryTextTest, ExportWritesCrLfAndReportsFailures) {
    testing::state(ws).drawList = {draw("17/06/2009", {1, 2, 3, 4, 5, 6}, 7),
                                   draw("13/06/2009", {1, 2, 3, 4, 5, 7}, 8)};
    ASSERT_TRUE(exportHistoryText(fs, "out.txt", ws.lottery(), ws.drawList()));
    const std::string text = fs.files["out.txt"];
    EXPECT_EQ(text.substr(0, 33), "17/06/2009 01 02 03 04 05 06 07 0");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2);
    fs.failWritesTo("out.txt", 10);
    ASSERT_FALSE(succeeded(prompt, exportHistoryText(fs, "out.txt", ws.lottery(), ws.drawList())));
    EXPECT_EQ(prompt.texts().back(), "out.txt: File error: No space left on device");
    EXPECT_EQ(fs.files["out.txt"], text);
}

TEST_F(HistoryTextTest, FormatExplanationByShape) {
    struct Case {
        int balls, bonus, multi, order, id;
    } cases[] = {{6, 0, 0, 1, 243}, {5, 0, 0, 1, 249}, {6, 1, 0, 1, 242},
                 {5, 1, 0, 2, 247}, {6, 2, 1, 1, 245}, {5, 2, 1, 2, 305}};
    for (const Case& c : cases) {
        LotteryDefinition l = ws.lottery();
        l.ballsDrawn = c.balls;
        l.bonusBallsDrawn = c.bonus;
        l.multipleDailyDraws = c.multi;
        const char* pattern = c.order == 1 ? "DD/MM/YYYY" : "MM/DD/YYYY";
        EXPECT_EQ(historyFormatExplanation(l, c.order),
                  formatNumbered(c.id, pattern, c.multi ? "-d" : "", pattern,
                                 c.multi ? "d is the daily draw number,\n" : ""))
            << c.id;
    }
    LotteryDefinition l = ws.lottery();
    l.bonusBallsDrawn = 0;
    EXPECT_EQ(historyFormatExplanation(l, 1),
              "Lottery data can be imported from a text file using the following format:\n\n"
              "DD/MM/YYYY n1 n2 n3 n4 n5 n6\n\nwhere DD/MM/YYYY is the date of the draw,\nand n1, "
              "n2... are the numbers drawn.");
}

TEST_F(HistoryTextTest, ExportedHistoryImportsIntoAnEmptyLotteryByteForByte) {
    DrawRecord a = draw("17/06/2009", {4, 9, 15, 16, 23, 42}, 7);
    a.prizes[prizeSlot(0, 1)] = {3, 0};  // the first prize value is 3
    a.prizes[prizeSlot(4, 1)] = {12, 3456};
    a.prizes[kJackpotSlot] = {2, 1000000};
    DrawRecord b = draw("13/06/2009", {1, 2, 3, 4, 5, 6}, 49);
    const std::string text = historyText({a, b}, ws.lottery());
    const HistoryImportResult r = import(text);
    ASSERT_EQ(r.outcome, HistoryImportResult::Outcome::Imported);
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Imported data  for 2 lottery draws."});
    EXPECT_TRUE(
        testing::sameBytes(fs.files["t649.hst"], serializeHistory(ws.lottery(), 1, {a, b})));
    ASSERT_EQ(ws.drawList().size(), 2u);
    EXPECT_EQ(ws.drawList()[0].bonus[0], 7);
    EXPECT_EQ(ws.drawList()[0].prizes[prizeSlot(0, 1)].winners, 3);
    // Importing the same text again, accepting each duplicate, changes nothing.
    const std::string before = fs.files["t649.hst"];
    const HistoryImportResult again = import(text);
    EXPECT_EQ(again.replaced, 2);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"choose:duplicate-date", "choose:duplicate-date",
                                                 "inform"}));
    EXPECT_TRUE(testing::sameBytes(fs.files["t649.hst"], before));
}

TEST_F(HistoryTextTest, MessagesForRefusedLines) {
    // The question names the line; its number and the fault follow.
    auto refused = [](int id, const char* line, const char* detail) {
        return formatNumbered(id, line) + "\n\nLine 1: " + detail + ".";
    };
    const std::string line263 =
        refused(263, "01/01/40 1 2 3 4 5 6 7", "the date 01/01/40 is in the future");
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> messages;  // with OK to every question
        int imported;
    } cases[] = {
        {"header and short lines pass silently", "Date n1 n2 n3\n\n1 2 3\n", {}, 0},
        // A line that starts with a number is a draw line, also when its day is 0.
        {"day 0",
         "0/01/2005 1 2 3 4 5 6 7\n",
         {refused(263, "0/01/2005 1 2 3 4 5 6 7", "\"0/01/2005\" is not a valid date")},
         0},
        {"day 00",
         "00/01/2024 1 2 3 4 5 6 7\n",
         {refused(263, "00/01/2024 1 2 3 4 5 6 7", "\"00/01/2024\" is not a valid date")},
         0},
        {"day and month 00",
         "00/00/2024 1 2 3 4 5 6 7\n",
         {refused(263, "00/00/2024 1 2 3 4 5 6 7", "\"00/00/2024\" is not a valid date")},
         0},
        {"31 February",
         "31/02/2024 1 2 3 4 5 6 7\n",
         {refused(263, "31/02/2024 1 2 3 4 5 6 7", "\"31/02/2024\" is not a valid date")},
         0},
        {"a bonus number from the main set that is a main number",
         "01/04/2005 1 2 3 4 5 6 6\n",
         {refused(264, "01/04/2005 1 2 3 4 5 6 6", "bonus number 6 is also a main number")},
         0},
        {"year 40 is 2040, in the future",
         "01/01/40 1 2 3 4 5 6 7\n",
         {"You cannot enter a result for a future date.", line263},
         0},
        {"year 41 is 1941, before 1960",
         "01/01/41 1 2 3 4 5 6 7\n",
         {refused(263, "01/01/41 1 2 3 4 5 6 7", "\"01/01/41\" is not a valid date")},
         0},
        {"31 April",
         "31/04/2005 1 2 3 4 5 6 7\n",
         {refused(263, "31/04/2005 1 2 3 4 5 6 7", "\"31/04/2005\" is not a valid date")},
         0},
        {"dashes",
         "01-04-2005 1 2 3 4 5 6 7\n",
         {refused(263, "01-04-2005 1 2 3 4 5 6 7", "\"01-04-2005\" is not a valid date")},
         0},
        {"number out of range",
         "01/04/2005 1 2 3 4 5 50 7\n",
         {refused(264, "01/04/2005 1 2 3 4 5 50 7", "number 50 is not from 1 to 49")},
         0},
        {"bonus missing",
         "01/04/2005 1 2 3 4 5 6\n",
         {refused(264, "01/04/2005 1 2 3 4 5 6", "it has 6 of the 7 numbers a draw needs")},
         0},
        {"not a number",
         "01/04/2005 1 2 3 4 5 6x 7\n",
         {refused(264, "01/04/2005 1 2 3 4 5 6x 7", "\"6x\" is not a number")},
         0},
        {"some prize values",
         "01/04/2005 1 2 3 4 5 6 7 1 2 3\n",
         {refused(276, "01/04/2005 1 2 3 4 5 6 7 1 2 3", "it has 3 of the 24 prize values")},
         0},
        {"negative payout",
         "01/04/2005 1 2 3 4 5 6 7 0 0 0 0 0 0 0 0 0 0 -5 10 0 0 0 0 0 0 0 0 0 0 0 0\n",
         {refused(276, "01/04/2005 1 2 3 4 5 6 7 0 0 0 0 0 0 0 0 0 0 -5 10 0 0 0 0 0 0 0 0 0 0 0 0",
                  "a prize value is out of range (below 0)")},
         0},
        // Dates and numbers that were read too kindly.
        {"letters after the year",
         "02/02/2025abc 1 2 3 4 5 6 7\n",
         {refused(263, "02/02/2025abc 1 2 3 4 5 6 7", "\"02/02/2025abc\" is not a valid date")},
         0},
        {"a fourth date field",
         "03/02/2025/07 1 2 3 4 5 6 7\n",
         {refused(263, "03/02/2025/07 1 2 3 4 5 6 7", "\"03/02/2025/07\" is not a valid date")},
         0},
        {"signs in the date",
         "+4/+2/+2025 1 2 3 4 5 6 7\n",
         {refused(263, "+4/+2/+2025 1 2 3 4 5 6 7", "\"+4/+2/+2025\" is not a valid date")},
         0},
        {"a draw of the day in a single-draw lottery",
         "05/02/2025-2 1 2 3 4 5 6 7\n",
         {refused(263, "05/02/2025-2 1 2 3 4 5 6 7", "\"05/02/2025-2\" is not a valid date")},
         0},
        {"a negative year",
         "01/01/-12 1 2 3 4 5 6 7\n",
         {refused(263, "01/01/-12 1 2 3 4 5 6 7", "\"01/01/-12\" is not a valid date")},
         0},
        {"a signed number",
         "01/04/2005 1 2 3 4 5 +6 7\n",
         {refused(264, "01/04/2005 1 2 3 4 5 +6 7", "\"+6\" is not a number")},
         0},
        {"a number twice",
         "01/04/2005 05 05 05 05 05 05 05\n",
         {refused(264, "01/04/2005 05 05 05 05 05 05 05", "main number 5 appears twice")},
         0},
        {"numbers only, prize values 0; 2-digit year; any white space",
         "  1/4/05\t6 5 4 3 2 1  7\r\n",
         {"Imported data  for 1 lottery draws."},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::state(ws).drawList.clear();
        fs.files.erase("t649.hst");
        const HistoryImportResult r = import(c.text);
        EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::Imported);
        std::vector<std::string> expected = c.messages;
        if (c.imported == 0) expected.push_back("Imported data  for 0 lottery draws.");
        EXPECT_EQ(prompt.texts(), expected);
        EXPECT_EQ(r.imported, c.imported);
        EXPECT_EQ(r.skipped, static_cast<int>(c.messages.size()) - (c.imported ? 1 : 0) -
                                 (std::string(c.what).find("future") != std::string::npos));
    }
    ASSERT_EQ(ws.drawList().size(), 1u);
    const DrawRecord& d = ws.drawList()[0];
    EXPECT_EQ(fieldText(d.date), "01/04/2005");
    EXPECT_EQ(d.numbers[0], 1);
    EXPECT_EQ(d.numbers[5], 6);
    EXPECT_EQ(d.bonus[0], 7);
}

TEST_F(HistoryTextTest, CancelAbortsAndChangesNothing) {
    history({draw("07/05/2005", {1, 2, 3, 4, 5, 6}, 7)});
    const std::string before = fs.files["t649.hst"];
    for (const char* bad :
         {"01/13/2005 1 2 3 4 5 6 7", "01/04/2005 1 2 3 4 5 99 7", "01/04/2005 1 2 3 4 5 6 7 1"}) {
        SCOPED_TRACE(bad);
        prompt.queue(Answer::Cancel);
        const HistoryImportResult r = import(std::string("02/04/2005 1 2 3 4 5 6 7\n") + bad +
                                             "\n03/04/2005 1 2 3 4 5 6 7\n");
        EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::Aborted);
        EXPECT_EQ(r.abortLine, 2);
        EXPECT_EQ(prompt.log.size(), 1u);
        EXPECT_EQ(ws.drawList().size(), 1u);
        EXPECT_EQ(fs.files["t649.hst"], before);
    }
}

TEST_F(HistoryTextTest, TheSameDateTwiceInTheFileAborts) {
    history({draw("07/05/2005", {1, 2, 3, 4, 5, 6}, 7)});
    const std::string before = fs.files["t649.hst"];
    const HistoryImportResult r =
        import("02/04/2005 1 2 3 4 5 6 7\n03/04/2005 1 2 3 4 5 6 7\n2/4/2005 9 8 7 6 5 4 3\n");
    EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::Aborted);
    EXPECT_EQ(r.abortLine, 3);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                  "File in.txt contains two entries for\n\n02/04/2005\n\nPlease "
                                  "correct this error and then try again."});
    EXPECT_EQ(ws.drawList().size(), 1u);
    EXPECT_EQ(fs.files["t649.hst"], before);
}

TEST_F(HistoryTextTest, DuplicateDateChoices) {
    auto existing = [&] {
        history({draw("09/04/2005", {1, 2, 3, 4, 5, 6}, 7),
                 draw("08/04/2005", {1, 2, 3, 4, 5, 6}, 7),
                 draw("07/04/2005", {1, 2, 3, 4, 5, 6}, 7)});
    };
    const std::string text =
        "09/04/2005 11 12 13 14 15 16 17\n08/04/2005 11 12 13 14 15 16 17\n"
        "07/04/2005 11 12 13 14 15 16 17\n10/04/2005 11 12 13 14 15 16 17\n";
    auto firstNumbers = [&] {
        std::vector<int> out;
        for (const DrawRecord& d : ws.drawList()) out.push_back(d.numbers[0]);
        return out;
    };

    existing();  // 1: accept this one, asked again each time
    prompt.queueChoice(kDuplicateAcceptThis);
    prompt.queueChoice(kDuplicateAcceptThis);
    prompt.queueChoice(kDuplicateAcceptThis);
    HistoryImportResult r = import(text);
    EXPECT_EQ(r.replaced, 3);
    EXPECT_EQ(r.imported, 4);
    EXPECT_EQ(firstNumbers(), (std::vector<int>{11, 11, 11, 11}));
    EXPECT_EQ(prompt.log[0].text, "An entry for 09/04/2005 already exists.");

    existing();  // 2: accept all, asked once
    prompt.queueChoice(kDuplicateAcceptAll);
    r = import(text);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"choose:duplicate-date", "inform"}));
    EXPECT_EQ(firstNumbers(), (std::vector<int>{11, 11, 11, 11}));

    existing();  // 3: reject all, asked once
    prompt.queueChoice(kDuplicateRejectAll);
    r = import(text);
    EXPECT_EQ(r.skipped, 3);
    EXPECT_EQ(r.imported, 1);
    EXPECT_EQ(firstNumbers(), (std::vector<int>{11, 1, 1, 1}));

    for (int cancel : {kDuplicateCancel, -1}) {  // 4 and Cancel: abort
        existing();
        const std::string before = fs.files["t649.hst"];
        prompt.queueChoice(kDuplicateAcceptThis);
        prompt.queueChoice(cancel);
        r = import(text);
        EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::Aborted);
        EXPECT_EQ(firstNumbers(), (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(fs.files["t649.hst"], before);
    }
}

TEST_F(HistoryTextTest, AnAcceptedDuplicateOnARefusedLineKeepsTheExistingDraw) {
    history({draw("09/04/2005", {1, 2, 3, 4, 5, 6}, 7)});
    prompt.queueChoice(kDuplicateAcceptThis);
    const HistoryImportResult r = import("09/04/2005 1 2 3 4 5 77 7\n");  // then OK on 264
    EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::Imported);
    EXPECT_EQ(r.replaced, 0);
    ASSERT_EQ(ws.drawList().size(), 1u);
    EXPECT_EQ(ws.drawList()[0].numbers[5], 6);
    EXPECT_EQ(fs.files["t649.hst"].size(), 128u);
}

TEST_F(HistoryTextTest, MultipleDailyDrawsAndMonthFirstDates) {
    testing::state(ws).lottery.multipleDailyDraws = 1;
    testing::state(ws).dateOrder = 2;
    const HistoryImportResult r = import(
        "04/09/2005-1 1 2 3 4 5 6 7\n04/09/2005-2 1 2 3 4 5 6 8\n04/09/2005 1 2 3 4 5 6 9\n"
        "04/09/2005-0 1 2 3 4 5 6 9\n");
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(r.skipped, 2);
    ASSERT_EQ(ws.drawList().size(), 2u);
    EXPECT_EQ(fieldText(ws.drawList()[0].date), "04/09/2005");  // month first in memory
    EXPECT_EQ(ws.drawList()[0].drawOfDay, 2);
    EXPECT_EQ(fs.files["t649.hst"].substr(0, 10), "09/04/2005");  // day first on disk
    EXPECT_EQ(historyTextLine(ws.drawList()[1], ws.lottery()).substr(0, 13), "04/09/2005-1 ");
}

TEST_F(HistoryTextTest, LongLinesAreReadWhole) {
    // Two bonus balls from a separate set with large figures: far beyond 240 characters.
    LotteryDefinition& l = testing::state(ws).lottery;
    l.ballsDrawn = 5;
    l.bonusBallsDrawn = 2;
    l.separateBonusSet = 1;
    l.bonusSetSize = 12;
    DrawRecord d = draw("01/01/2020", {1, 2, 3, 4, 49}, 11);
    d.bonus[1] = 12;
    for (int s = 0; s < 20; ++s) d.prizes[s] = {1234567 + s, 2000000000 + s};
    const std::string text = historyText({d}, l);
    ASSERT_GT(text.size(), 400u);
    const HistoryImportResult r = import(text);
    EXPECT_EQ(r.imported, 1);
    EXPECT_TRUE(testing::sameBytes(fs.files["t649.hst"], serializeDrawRecord(d, true)));
}

TEST_F(HistoryTextTest, PlayDaysHideImportedDrawsButTheFileKeepsThem) {
    testing::state(ws).lottery.playDays() = 64;            // Saturday
    history({draw("09/04/2005", {1, 2, 3, 4, 5, 6}, 7)});  // a Saturday
    const HistoryImportResult r = import("06/04/2005 1 2 3 4 5 6 7\n16/04/2005 1 2 3 4 5 6 7\n");
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(ws.drawList().size(), 2u);  // the Wednesday is not shown
    EXPECT_EQ(fs.files["t649.hst"].size(), 3u * 128u);
}

// Line ends of any system and a UTF-8 byte order mark are read; UTF-16 is
// refused with a message (it imported nothing and said so as a success).
TEST_F(HistoryTextTest, EncodingsAndLineEnds) {
    const std::string three =
        "03/04/2005 1 2 3 4 5 6 7|02/04/2005 1 2 3 4 5 6 7|"
        "01/04/2005 1 2 3 4 5 6 7|";
    auto with = [&](const std::string& end, const std::string& start = {}) {
        std::string text = start + three;
        for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|'))
            text.replace(at, 1, end);
        return text;
    };
    for (const auto& [what, text] : std::vector<std::pair<std::string, std::string>>{
             {"LF", with("\n")},
             {"CR LF", with("\r\n")},
             {"CR alone", with("\r")},
             {"UTF-8 byte order mark", with("\r\n", "\xEF\xBB\xBF")}}) {
        SCOPED_TRACE(what);
        testing::state(ws).drawList.clear();
        fs.files.erase("t649.hst");
        const HistoryImportResult r = import(text);
        EXPECT_EQ(r.imported, 3);
        EXPECT_EQ(r.skipped, 0);
    }
    std::string utf16 = "\xFF\xFE";
    for (char c : with("\r\n")) utf16 += std::string{c, '\0'};
    testing::state(ws).drawList.clear();
    fs.files.erase("t649.hst");
    const HistoryImportResult r = import(utf16);
    EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::Aborted);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{strprintf(kUnreadableEncoding, "in.txt")});
    EXPECT_FALSE(fs.exists("t649.hst"));
}

// A draw of the file on a day that is not a play day is not shown, yet it is
// in the history: an import of its date is a duplicate like any other.
TEST_F(HistoryTextTest, PlayDaysHiddenDrawsAreDuplicatesToo) {
    testing::state(ws).lottery.playDays() = 64;  // Saturday
    testing::state(ws).drawList = {draw("09/04/2005", {1, 2, 3, 4, 5, 6}, 7),
                                   draw("06/04/2005", {1, 2, 3, 4, 5, 6}, 7)};
    ASSERT_TRUE(saveHistory(fs, prompt, ws.lottery(), ws.dateOrder(), ws.drawList()));
    testing::state(ws).drawList = {draw("09/04/2005", {1, 2, 3, 4, 5, 6}, 7)};
    const std::string before = fs.files["t649.hst"];
    prompt.queueChoice(kDuplicateRejectAll);
    HistoryImportResult r = import("06/04/2005 11 12 13 14 15 16 17\n");
    EXPECT_EQ(kinds(), (std::vector<std::string>{"choose:duplicate-date", "inform"}));
    EXPECT_EQ(r.skipped, 1);
    EXPECT_EQ(r.replaced, 0);
    EXPECT_EQ(fs.files["t649.hst"], before);
    prompt.queueChoice(kDuplicateAcceptThis);
    r = import("06/04/2005 11 12 13 14 15 16 17\n");
    EXPECT_EQ(r.replaced, 1);
    ASSERT_EQ(fs.files["t649.hst"].size(), 2u * 128u);
    EXPECT_EQ(fs.files["t649.hst"][128 + 16], 11);  // the Wednesday, replaced
}

TEST_F(HistoryTextTest, UnreadableFileOrFailedSaveChangesNothing) {
    history({draw("09/04/2005", {1, 2, 3, 4, 5, 6}, 7)});
    const std::string before = fs.files["t649.hst"];
    prompt.log.clear();
    HistoryImportResult r = shown(importHistoryText(ws, "missing.txt", kToday));
    EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::CannotOpen);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"missing.txt: File error: No such file or directory"});

    fs.failWritesTo("t649.hst", 10);
    r = import("02/04/2005 1 2 3 4 5 6 7\n");
    EXPECT_EQ(r.outcome, HistoryImportResult::Outcome::SaveFailed);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"t649.hst: File error: No space left on device"});
    EXPECT_EQ(ws.drawList().size(), 1u);
    fs.clearFailures();
    EXPECT_EQ(fs.files["t649.hst"], before);
}

}  // namespace
}  // namespace sorvanta
