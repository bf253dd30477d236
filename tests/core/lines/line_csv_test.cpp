#include "core/lines/line_csv.h"

#include <gtest/gtest.h>

#include <atomic>

#include "core/lines/line_space.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"

namespace sorvanta {
namespace {

using testing::lotteryShape;

LineList listOf(std::initializer_list<LineValues> values) {
    LineList out;
    for (const LineValues& v : values) out.append(toLine(v));
    return out;
}

// The whole text for each shape of lottery: the main numbers in their columns,
// bonus columns only where lines carry bonus numbers of a separate set (empty
// for a line without), LF line ends.
TEST(LinesCsv, BytesForEachShape) {
    struct Case {
        const char* name;
        LotteryDefinition lottery;
        LineList lines;
        const char* text;
    };
    Case cases[] = {
        {"6/49", lotteryShape(6, 49),
         listOf({{1, 2, 3, 4, 5, 6, 0, 0}, {7, 12, 23, 34, 45, 49, 0, 0}}),
         "n1,n2,n3,n4,n5,n6\n1,2,3,4,5,6\n7,12,23,34,45,49\n"},
        // A bonus ball drawn from the main numbers is no number of a line.
        {"6/59 with a bonus ball", lotteryShape(6, 59, 1), listOf({{3, 9, 17, 28, 41, 59, 0, 0}}),
         "n1,n2,n3,n4,n5,n6\n3,9,17,28,41,59\n"},
        {"5/39", lotteryShape(5, 39), listOf({{2, 11, 20, 29, 39, 0, 0, 0}}),
         "n1,n2,n3,n4,n5\n2,11,20,29,39\n"},
        {"5/35 + 1 of 10", lotteryShape(5, 35, 1, 1, 10),
         listOf({{1, 5, 9, 20, 35, 0, 10, 0}, {4, 8, 15, 16, 23, 0, 0, 0}}),
         "n1,n2,n3,n4,n5,bonus 1\n1,5,9,20,35,10\n4,8,15,16,23,\n"},
        {"5/50 + 2 of 12", lotteryShape(5, 50, 2, 1, 12), listOf({{10, 20, 30, 40, 50, 0, 3, 12}}),
         "n1,n2,n3,n4,n5,bonus 1,bonus 2\n10,20,30,40,50,3,12\n"},
        {"no lines", lotteryShape(6, 49), LineList{}, "n1,n2,n3,n4,n5,n6\n"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesCsvText(c.lines, c.lottery), c.text);
        MemoryFileSystem fs;
        const LinesCsvResult r = writeLinesCsv(fs, "out.csv", c.lines, c.lottery);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.lines, c.lines.count());
        EXPECT_EQ(fs.files["out.csv"], c.text);
    }
}

// A large list through the buffer gives the text of the small writer; a write
// error or a Stop leaves the file that was there.
TEST(LinesCsv, LargeListsFailuresAndStop) {
    const LotteryDefinition lottery = lotteryShape(6, 30);
    LineList lines;
    ASSERT_TRUE(appendEveryLine(lines, 6, 30));  // 593,775 lines, several buffers
    MemoryFileSystem fs;
    ASSERT_TRUE(writeLinesCsv(fs, "all.csv", lines, lottery).ok);
    const std::string text = linesCsvText(lines, lottery);
    EXPECT_EQ(fs.files["all.csv"], text);
    EXPECT_EQ(text.substr(text.size() - 18), "25,26,27,28,29,30\n");

    fs.files["all.csv"] = "old";
    fs.failWritesTo("all.csv", 3 << 20);
    LinesCsvResult r = writeLinesCsv(fs, "all.csv", lines, lottery);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(fs.files["all.csv"], "old");
    fs.clearFailures();

    std::atomic<bool> running{false};
    Progress progress;
    progress.running = &running;
    r = writeLinesCsv(fs, "all.csv", lines, lottery, progress);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(fs.files["all.csv"], "old");
}

}  // namespace
}  // namespace sorvanta
