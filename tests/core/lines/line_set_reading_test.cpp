#include <gtest/gtest.h>

#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/lines/line_text.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using testing::lotteryShape;

constexpr const char* kBom = "\xEF\xBB\xBF";

// A byte order mark before the first header hid that section from every reader.
TEST(LineSetReading, AByteOrderMarkBeforeTheFirstHeaderIsSkipped) {
    const LotteryDefinition lottery = lotteryShape(6, 49, 1);
    for (const std::string lead : {"", "\r\n"}) {
        SCOPED_TRACE(lead.empty() ? "header first" : "empty line first");
        MemoryFileSystem fs;
        fs.files["Kellines.649"] = kBom + lead +
                                   "[S]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n"
                                   "[T]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n";
        const LineSetFileRead read = readLineSetTitles(fs, "Kellines.649");
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.scan.titles, (std::vector<std::string>{"S", "T"}));

        LineList fromFile;
        const ReadLineSetResult r = readLineSetSection(fs, "Kellines.649", "S", lottery, fromFile);
        EXPECT_TRUE(r.found);
        EXPECT_EQ(fromFile.toVector(), (std::vector<Line>{toLine({1, 2, 3, 4, 5, 6, 0, 0})}));

        const std::vector<std::string> lines = splitTextLines(fs.files["Kellines.649"]);
        EXPECT_EQ(lineSetTitles(lines), (std::vector<std::string>{"S", "T"}));
        ScriptedPrompt prompt;
        LineList fromText;
        EXPECT_TRUE(readLineSetSection(lines, "S", lottery, prompt, fromText).found);
        EXPECT_EQ(fromText.count(), 1);

        // Delete rewrites the file from its lines: without the mark.
        std::string title;
        LineSetContext ctx{fs, prompt, lottery, "Kellines.649", title};
        prompt.queueChoice(1);
        prompt.queue(Answer::Ok);
        ASSERT_TRUE(deleteLineSet(ctx));
        EXPECT_EQ(fs.files["Kellines.649"], lead + "[S]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n");
    }
}

// The Windows program's Save after a check wrote each line's win counts after its
// numbers; its reader ignored them. The numbers stay as strictly read as ever.
TEST(LineSetReading, TextAfterTheNumbersIsIgnoredWhenBlanksSeparateIt) {
    const auto plain = lotteryShape(6, 49);
    const auto mainBonus = lotteryShape(6, 49, 1);
    const auto sep2 = lotteryShape(5, 50, 2, 1, 12);
    struct Case {
        LotteryDefinition lottery;
        const char* text;
        LineValues values;  // all 0: refused
    };
    const Case cases[] = {
        {plain, " 1\t 2\t 3\t 4\t 5\t 6\t\t  3", {1, 2, 3, 4, 5, 6, 0, 0}},
        {plain, " 1\t 2\t 3\t 4\t 5\t 6 0 0 1", {1, 2, 3, 4, 5, 6, 0, 0}},
        {plain, "1 2 3 4 5 6 anything after", {1, 2, 3, 4, 5, 6, 0, 0}},
        {mainBonus, " 1\t 2\t 3\t 4\t 5\t 6\t\t  3", {1, 2, 3, 4, 5, 6, 0, 0}},
        {mainBonus, " 1\t 2\t 3\t 4\t 5\t 6\t+ 7\t\t  3", {1, 2, 3, 4, 5, 6, 7, 0}},
        {sep2, " 3\t 8\t 9\t21\t24\t+ 4,11\t\t  2", {3, 8, 9, 21, 24, 0, 4, 11}},
        {sep2, " 3\t 8\t 9\t21\t24\t+ 4\t\t  2", {3, 8, 9, 21, 24, 0, 4, 0}},
        // Text that touches the last number, and faults in the numbers, still refuse.
        {plain, " 1\t 2\t 3\t 4\t 5\t 6x", {}},
        {plain, " 1\t 2\t 3\t 4\t 5\t612\t\t  3", {}},
        {plain, " 1\t 1\t 3\t 4\t 5\t 6\t\t  3", {}},
        {plain, " 1\t 2\t 3\t 4\t 5\t50\t\t  3", {}},
        {plain, "001\t 2\t 3\t 4\t 5\t 6\t\t  3", {}},
        {mainBonus, " 1\t 2\t 3\t 4\t 5\t 6\t+50\t\t  3", {}},
        {sep2, " 3\t 8\t 9\t21\t24\t\t  2", {}},  // the bonus part is still required
        {sep2, " 3\t 8\t 9\t21\t24\t+ 4,13\t\t  2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LineValues v{};
        const bool read = readLineText(c.text, c.lottery, v, LineTail::Ignored);
        EXPECT_EQ(read, c.values != LineValues{});
        if (read) {
            EXPECT_EQ(v, c.values);
        }
        // The line editor, the clipboard and the checks accept nothing after the numbers.
        if (std::string_view(c.text).find("\t\t") != std::string_view::npos ||
            std::string_view(c.text).find("after") != std::string_view::npos) {
            EXPECT_FALSE(validateLineText(c.text, c.lottery));
        }
    }
}

// A file the Windows program saved after a check loads, and saving the set again
// writes its lines without the counts.
TEST(LineSetReading, ASetWithWinCountsLoadsAndIsWrittenBackClean) {
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    const LotteryDefinition lottery = lotteryShape(6, 49, 1);
    std::string title;
    fs.files["Kellines.649"] =
        "\r\n[Checked]\r\n 1\t 2\t 3\t 4\t 5\t 6\t\t  3\r\n 7\t 8\t 9\t10\t11\t12\t\t  0\r\n\r\n";
    LineSetContext ctx{fs, prompt, lottery, "Kellines.649", title};
    LineList current, full;
    const LoadLineSetResult loaded = loadLineSet(ctx, current, full);
    ASSERT_TRUE(loaded.loaded);
    EXPECT_EQ(current.toVector(), (std::vector<Line>{toLine({1, 2, 3, 4, 5, 6, 0, 0}),
                                                     toLine({7, 8, 9, 10, 11, 12, 0, 0})}));
    EXPECT_FALSE(prompt.saw("Line set \"Checked\" is corrupt (line 1)."));

    ASSERT_EQ(title, "Checked");
    ASSERT_TRUE(
        succeeded(ctx.prompt, saveLineSet(ctx, current, [](const SaveLineSetQuery&) {
                      return std::optional<SaveLineSetAnswer>(SaveLineSetAnswer{"Checked", true});
                  })));
    EXPECT_EQ(fs.files["Kellines.649"],
              "\r\n[Checked]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 7\t 8\t 9\t10\t11\t12\r\n\r\n");
}

}  // namespace
}  // namespace sorvanta
