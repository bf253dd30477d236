#include "core/history/history_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/lottery/prize_categories.h"
#include "support/bytes.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

class HistoryFileTest : public ::testing::Test {
protected:
    HistoryFileTest() {
        lot.ballsDrawn = 6;
        lot.highestNumber = 49;
        lot.bonusBallsDrawn = 1;
        lot.bonusSetSize = 49;
        lot.prizeFlags = 0x20 | 0x80 | 0x200 | 0x400 | kJackpot6;
        setFieldText(lot.historyFile, "t649.hst");
    }
    static DrawRecord draw(const char* date, int first = 1, int drawOfDay = 0) {
        DrawRecord r = emptyDrawRecord();
        setFieldText(r.date, date);
        r.drawOfDay = drawOfDay;
        for (int i = 0; i < 6; ++i) r.numbers[i] = static_cast<std::int16_t>(first + i);
        r.bonus[0] = 40;
        r.prizes[prizeSlot(3, 0)] = {1000 + first, 10};
        return r;
    }
    std::string fileOf(std::initializer_list<DrawRecord> records) const {
        std::string bytes;
        for (const DrawRecord& r : records) bytes += serializeDrawRecord(r, false);
        return bytes;
    }
    std::vector<std::string> dates(const DrawList& d) const {
        std::vector<std::string> out;
        for (const DrawRecord& r : d) out.push_back(fieldText(r.date));
        return out;
    }
    LoadHistoryResult load(LoadHistoryOptions options = {}, int order = 1) {
        return loadHistory(fs, prompt, lot, order, options, draws);
    }

    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    LotteryDefinition lot{};
    DrawList draws;
};

std::string damagedText(const char* file, int damaged, int read, const char* copy) {
    const std::string records = damagedRecordsText(damaged);
    return copy ? strprintf(kHistoryDamagedKept, file, records.c_str(), read, copy)
                : strprintf(kHistoryDamaged, file, records.c_str(), read);
}

// A damaged record is left out and every other draw is read, older ones too;
// the message names the file, the count and the copy kept of the file.
TEST_F(HistoryFileTest, ADamagedRecordIsLeftOutAndEveryOtherDrawIsRead) {
    fs.files["t649.hst"] =
        fileOf({draw("07/05/2005"), draw("04/05/2005"), draw("31/04/2005"), draw("27/04/2005")});
    const std::string before = fs.files["t649.hst"];
    const LoadHistoryResult r = load();
    EXPECT_TRUE(r.corrupt);
    EXPECT_EQ(r.damaged, 1);
    EXPECT_EQ(dates(draws), (std::vector<std::string>{"07/05/2005", "04/05/2005", "27/04/2005"}));
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{damagedText("t649.hst", 1, 3, "t649.hst.damaged")});
    EXPECT_EQ(r.keptAs, "t649.hst.damaged");
    EXPECT_EQ(fs.files["t649.hst"], before);  // the file is not touched
    EXPECT_EQ(fs.files["t649.hst.damaged"], before);

    // Without a copy (a reader that writes nothing): the file is said to be unchanged.
    fs.files.erase("t649.hst.damaged");
    ScriptedPrompt reader;
    LoadHistoryOptions noCopy;
    noCopy.keepDamagedCopy = false;
    loadHistory(fs, reader, lot, 1, noCopy, draws);
    EXPECT_EQ(reader.texts(), std::vector<std::string>{damagedText("t649.hst", 1, 3, nullptr)});
    EXPECT_FALSE(fs.exists("t649.hst.damaged"));
    ScriptedPrompt quiet;
    LoadHistoryOptions noReport;
    noReport.reportCorruption = false;
    noReport.keepDamagedCopy = false;
    loadHistory(fs, quiet, lot, 1, noReport, draws);
    EXPECT_TRUE(quiet.log.empty());
    EXPECT_EQ(draws.size(), 3u);
}

// A save after a load that left damaged records out: the file as it was is
// kept aside first, once, and the message names the copy.
TEST_F(HistoryFileTest, SavingOverADamagedFileKeepsTheOriginalAside) {
    fs.files["t649.hst"] =
        fileOf({draw("07/05/2005"), draw("31/04/2005"), draw("27/04/2005"), draw("23/04/2005")});
    const std::string original = fs.files["t649.hst"];
    LoadHistoryOptions noCopy;
    noCopy.keepDamagedCopy = false;
    load(noCopy);
    ASSERT_EQ(draws.size(), 3u);
    insertDraw(draws, draw("10/05/2005", 7), 1);
    prompt.log.clear();
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, draws));
    EXPECT_EQ(fs.files["t649.hst.damaged"], original);
    EXPECT_EQ(fs.files["t649.hst"], fileOf({draw("10/05/2005", 7), draw("07/05/2005"),
                                            draw("27/04/2005"), draw("23/04/2005")}));
    ASSERT_EQ(prompt.log.size(), 1u);
    EXPECT_EQ(prompt.log[0].text, strprintf(kDamagedHistoryKept, "t649.hst", "1 damaged record was",
                                            "t649.hst.damaged"));

    // The saved file reads whole: the next save says nothing and copies nothing.
    prompt.log.clear();
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, draws));
    EXPECT_TRUE(prompt.log.empty());
    EXPECT_FALSE(fs.exists("t649.hst.damaged2"));

    // Another damaged file later gets a copy of its own; a cut-off record counts too.
    fs.files["t649.hst"] = original + "abc";
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, draws));
    EXPECT_EQ(fs.files["t649.hst.damaged2"], original + "abc");
    EXPECT_EQ(fs.files["t649.hst.damaged"], original);

    // No copy can be made: nothing is written.
    fs.files["t649.hst"] = original;
    fs.files.erase("t649.hst.damaged");
    fs.failOpen("t649.hst.damaged");
    prompt.log.clear();
    EXPECT_FALSE(succeeded(prompt, saveHistory(fs, prompt, lot, 1, draws)));
    EXPECT_EQ(fs.files["t649.hst"], original);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{strprintf(kDamagedHistoryNotSaved, "t649.hst")});
}

// Records the loader cannot keep are left out, each counted, and the records
// after them are read; a save keeps the file as it was aside.
TEST_F(HistoryFileTest, RecordsThatCannotBeKeptAreReportedNotDropped) {
    struct Case {
        const char* what;
        DrawRecord bad;
    };
    DrawRecord early = draw("01/01/1959", 4);
    DrawRecord hugeDrawOfDay = draw("03/05/2005", 4, 2147483647);
    DrawRecord negativeDrawOfDay = draw("03/05/2005", 4, -1);
    DrawRecord repeated = draw("03/05/2005", 4);
    repeated.numbers[1] = repeated.numbers[0];
    DrawRecord noDate = draw("x3/05/2005", 4);  // the first byte overwritten
    const Case cases[] = {{"a date before 1960", early},
                          {"drawOfDay INT_MAX", hugeDrawOfDay},
                          {"drawOfDay -1", negativeDrawOfDay},
                          {"a number twice", repeated},
                          {"a damaged date", noDate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs.files.clear();
        prompt.log.clear();
        fs.files["t649.hst"] =
            fileOf({c.bad, draw("07/05/2005", 2), draw("04/05/2005", 1), draw("02/05/2005", 5)});
        const std::string original = fs.files["t649.hst"];
        EXPECT_TRUE(load().corrupt);
        EXPECT_EQ(dates(draws),
                  (std::vector<std::string>{"07/05/2005", "04/05/2005", "02/05/2005"}));
        EXPECT_EQ(prompt.texts(),
                  std::vector<std::string>{damagedText("t649.hst", 1, 3, "t649.hst.damaged")});
        ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, draws));
        EXPECT_EQ(fs.files["t649.hst.damaged"], original);
        EXPECT_EQ(fs.files["t649.hst"].size(), 3 * kCompactRecordSize);
    }
    // A trailing partial record ends the file quietly.
    fs.files.clear();
    prompt.log.clear();
    fs.files["t649.hst"] = fileOf({draw("07/05/2005", 2)}) + std::string(50, '\x01');
    EXPECT_FALSE(load().corrupt);
    EXPECT_EQ(draws.size(), 1u);
    EXPECT_TRUE(prompt.log.empty());
}

// Two records on one date: neither can be told to be the wrong one, so both
// are kept, side by side, the date is reported, and a save keeps them both.
TEST_F(HistoryFileTest, TwoRecordsOnOneDateAreBothKept) {
    fs.files["t649.hst"] = fileOf({draw("07/05/2005", 2), draw("04/05/2005", 1),
                                   draw("04/05/2005", 3), draw("02/05/2005", 5)});
    const std::string original = fs.files["t649.hst"];
    const LoadHistoryResult r = load();
    EXPECT_FALSE(r.corrupt);
    EXPECT_EQ(r.sharedDates, std::vector<std::string>{"04/05/2005"});
    EXPECT_EQ(dates(draws),
              (std::vector<std::string>{"07/05/2005", "04/05/2005", "04/05/2005", "02/05/2005"}));
    EXPECT_EQ(draws[1].numbers[0], 1);  // in the file's order
    EXPECT_EQ(draws[2].numbers[0], 3);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{strprintf(kHistorySharedDates, "t649.hst", "04/05/2005")});
    prompt.log.clear();
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, draws));
    EXPECT_EQ(fs.files["t649.hst"], original);
    EXPECT_FALSE(fs.exists("t649.hst.damaged"));
    EXPECT_TRUE(prompt.log.empty());
    // The user removes the wrong one; the next load is quiet.
    draws.erase(draws.begin() + 2);
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, draws));
    prompt.log.clear();
    EXPECT_TRUE(load().sharedDates.empty());
    EXPECT_EQ(draws.size(), 3u);
    EXPECT_TRUE(prompt.log.empty());

    // With month-first dates and multiple daily draws the date is shown as the user sees it.
    lot.multipleDailyDraws = 1;
    fs.files["t649.hst"] =
        fileOf({draw("04/05/2005", 1, 2), draw("04/05/2005", 3, 2), draw("04/05/2005", 5, 1)});
    EXPECT_EQ(load({}, 2).sharedDates, std::vector<std::string>{"05/04/2005-2"});
}

// Numbers stored out of order (a file written elsewhere) are put in order at
// load: every reader of the draws counts on ascending numbers.
TEST_F(HistoryFileTest, NumbersOutOfOrderAreSortedAtLoad) {
    DrawRecord shuffled = draw("07/05/2005", 1);
    const std::int16_t numbers[6] = {49, 3, 17, 1, 30, 22};
    std::copy(numbers, numbers + 6, shuffled.numbers);
    fs.files["t649.hst"] = fileOf({shuffled, draw("04/05/2005", 2)});
    EXPECT_FALSE(load().corrupt);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(std::vector<int>(draws[0].numbers, draws[0].numbers + 6),
              (std::vector<int>{1, 3, 17, 22, 30, 49}));
}

// Oldest first or newest first, a file loads newest first.
TEST_F(HistoryFileTest, OrderIsByKeyWhateverTheFileOrder) {
    fs.files["t649.hst"] =
        fileOf({draw("02/05/2005", 1), draw("04/05/2005", 2), draw("03/05/2005", 3)});
    load();
    EXPECT_EQ(dates(draws), (std::vector<std::string>{"04/05/2005", "03/05/2005", "02/05/2005"}));
}

TEST_F(HistoryFileTest, MultipleDailyDrawsAreDistinctDraws) {
    lot.multipleDailyDraws = 1;
    fs.files["t649.hst"] =
        fileOf({draw("04/05/2005", 1, 2), draw("04/05/2005", 2, 1), draw("03/05/2005", 3, 2)});
    load();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].drawOfDay, 2);
    EXPECT_EQ(draws[1].drawOfDay, 1);
}

// A history longer than the reader's block, with a short record at its end:
// every whole record is read, in order, and the short end is not a draw.
TEST_F(HistoryFileTest, ALongFileIsReadRecordByRecord) {
    std::string bytes;
    DrawList written;
    int day = dayNumber({1, 1, 2020});
    for (int i = 0; i < 1500; ++i, --day) {
        DrawRecord r = draw(formatDate(dateOfDayNumber(day), kDayFirst).c_str(), 1 + i % 40);
        written.push_back(r);
        bytes += serializeDrawRecord(r, false);
    }
    for (const size_t tail : {size_t{0}, size_t{77}}) {
        SCOPED_TRACE(tail);
        fs.files["t649.hst"] = bytes + std::string(tail, '\x01');
        const LoadHistoryResult r = load();
        EXPECT_FALSE(r.corrupt);
        ASSERT_EQ(draws.size(), written.size());
        for (size_t i = 0; i < draws.size(); ++i)
            ASSERT_EQ(serializeDrawRecord(draws[i], false), serializeDrawRecord(written[i], false))
                << i;
    }
}

TEST_F(HistoryFileTest, MissingFileIsCreatedEmptyUnlessAskedNotTo) {
    LoadHistoryOptions noCreate;
    noCreate.createMissing = false;
    EXPECT_FALSE(load(noCreate).created);
    EXPECT_FALSE(fs.exists("t649.hst"));
    EXPECT_TRUE(load().created);
    EXPECT_EQ(fs.files["t649.hst"], "");
    EXPECT_TRUE(draws.empty());
}

TEST_F(HistoryFileTest, PlayDaysFilterTheViewAndSavingKeepsEveryWeekday) {
    // 02/05/2005 Monday, 04/05/2005 Wednesday, 07/05/2005 Saturday.
    fs.files["t649.hst"] =
        fileOf({draw("07/05/2005", 1), draw("04/05/2005", 2), draw("02/05/2005", 3)});
    lot.playDays() = 8 | 64;
    load();
    EXPECT_EQ(dates(draws), (std::vector<std::string>{"07/05/2005", "04/05/2005"}));
    // Edit the view: change a shown draw and add a newer one, then save.
    draws[1].numbers[0] = 1;  // 1 3 4 5 6 7, still in order
    insertDraw(draws, draw("11/05/2005", 4), 1);
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, draws));
    LoadHistoryOptions all;
    all.ignorePlayDays = true;
    load(all);
    EXPECT_EQ(dates(draws),
              (std::vector<std::string>{"11/05/2005", "07/05/2005", "04/05/2005", "02/05/2005"}));
    EXPECT_EQ(draws[2].numbers[0], 1);
    EXPECT_EQ(draws[3].numbers[0], 3);
}

TEST_F(HistoryFileTest, MonthFirstDatesInMemoryDayFirstInTheFile) {
    const std::string bytes = fileOf({draw("07/05/2005", 1), draw("04/05/2005", 2)});
    fs.files["t649.hst"] = bytes;
    load({}, 2);
    EXPECT_EQ(dates(draws), (std::vector<std::string>{"05/07/2005", "05/04/2005"}));
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 2, draws));
    EXPECT_TRUE(testing::sameBytes(fs.files["t649.hst"], bytes));
}

TEST_F(HistoryFileTest, FullFormForTwoBonusBallsFromASeparateSet) {
    lot.ballsDrawn = 5;
    lot.bonusBallsDrawn = 2;
    lot.separateBonusSet = 1;
    lot.bonusSetSize = 12;
    DrawRecord a = draw("07/05/2005", 1);
    a.numbers[5] = 0;
    a.bonus[0] = 3;
    a.bonus[1] = 12;
    a.prizes[prizeSlot(4, 2)] = {7, 777};
    ASSERT_TRUE(saveHistory(fs, prompt, lot, 1, {a}));
    EXPECT_TRUE(testing::sameBytes(fs.files["t649.hst"], serializeDrawRecord(a, true)));
    load();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].prizes[prizeSlot(4, 2)].winnings, 777);
    const auto newest = newestDrawOf(fs, lot);
    ASSERT_TRUE(newest);
    EXPECT_EQ(fieldText(newest->date), "07/05/2005");
}

TEST_F(HistoryFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    const std::string bytes = fileOf({draw("07/05/2005", 1), draw("04/05/2005", 2)});
    fs.files["t649.hst"] = bytes;
    load();
    insertDraw(draws, draw("11/05/2005", 4), 1);
    fs.failWritesTo("t649.hst", 200);
    EXPECT_FALSE(succeeded(prompt, saveHistory(fs, prompt, lot, 1, draws)));
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"t649.hst: File error: No space left on device"});
    EXPECT_EQ(prompt.beeps, 1);
    EXPECT_TRUE(testing::sameBytes(fs.files["t649.hst"], bytes));
    EXPECT_EQ(draws.size(), 3u);  // the draws in memory stay
}

// The file is read before it is written (its hidden weekdays are kept): a read
// that fails partway, or a failing rename of the new file, saves nothing, and
// the file keeps every draw.
TEST_F(HistoryFileTest, ARenameOrAReadThatFailsLosesNoDraw) {
    // 02/05/2005 Monday (hidden by the play days), 04/05 Wednesday, 07/05 Saturday.
    const std::string bytes =
        fileOf({draw("07/05/2005", 1), draw("04/05/2005", 2), draw("02/05/2005", 3)});
    lot.playDays() = 8 | 64;
    struct Case {
        const char* what;
        void (*fail)(MemoryFileSystem&, size_t recordSize);
        const char* message;
    };
    const Case cases[] = {
        {"rename", [](MemoryFileSystem& f, size_t) { f.failRenameTo("t649.hst"); },
         "t649.hst: File error: Device or resource busy"},
        {"read", [](MemoryFileSystem& f, size_t size) { f.failReadsOf("t649.hst", size + 10); },
         "t649.hst: File error: Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs.clearFailures();
        fs.files["t649.hst"] = bytes;
        load();
        ASSERT_EQ(draws.size(), 2u);
        insertDraw(draws, draw("11/05/2005", 4), 1);
        c.fail(fs, bytes.size() / 3);
        ScriptedPrompt p;
        EXPECT_FALSE(succeeded(p, saveHistory(fs, p, lot, 1, draws)));
        EXPECT_EQ(p.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(testing::sameBytes(fs.files["t649.hst"], bytes));
        EXPECT_EQ(draws.size(), 3u);
    }
}

TEST_F(HistoryFileTest, InsertDrawKeepsStrictlyDecreasingKeys) {
    std::mt19937 rng(3);
    DrawList list;
    std::vector<int> days;
    for (int i = 0; i < 200; ++i)
        days.push_back(dayNumber({1, 1, 2000}) + static_cast<int>(rng() % 3000));
    for (int day : days) {
        DrawRecord r = draw(formatDate(dateOfDayNumber(day), 1).c_str());
        const bool known = std::any_of(list.begin(), list.end(), [&](const DrawRecord& d) {
            return dateKey(d.date, 0, 1) == day * 10;
        });
        EXPECT_EQ(insertDraw(list, r, 1) < 0, known);
    }
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_GT(dateKey(list[i - 1].date, 0, 1), dateKey(list[i].date, 0, 1));
    EXPECT_EQ(insertDraw(list, draw("01/01/1950"), 1), -1);
}

TEST_F(HistoryFileTest, NewestDrawOfAnotherLottery) {
    EXPECT_FALSE(newestDrawOf(fs, lot));
    fs.files["t649.hst"] = fileOf({draw("07/05/2005", 1), draw("04/05/2005", 2)});
    EXPECT_EQ(fieldText(newestDrawOf(fs, lot)->date), "07/05/2005");
    fs.files["t649.hst"] = std::string(100, '\0');
    EXPECT_FALSE(newestDrawOf(fs, lot));
}

}  // namespace
}  // namespace sorvanta
