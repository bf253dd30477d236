#include "core/lines/line_editor.h"

#include <gtest/gtest.h>

#include "core/lines/line_analyser.h"
#include "support/lottery_fixtures.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

Line line(std::initializer_list<int> main, int b0 = 0, int b1 = 0) {
    LineValues v{};
    int i = 0;
    for (int n : main) v[static_cast<size_t>(i++)] = n;
    v[6] = b0;
    v[7] = b1;
    return toLine(v);
}

const LotteryDefinition k649 = testing::makeLottery("uk649", "UK", 49, 6, 1);
// 5 numbers of 50 and two of a separate set of 12.
const LotteryDefinition kEuro = testing::makeLottery("euro", "Euro", 50, 5, 2, true, 12);

TEST(LineEditor, PastedRowsAreReadWhateverTheSeparatorOrPadding) {
    struct Case {
        const char* text;
        const LotteryDefinition* lottery;
        std::vector<Line> lines;
        int notFitting, duplicates;
    };
    const Case cases[] = {
        {"1,2,3,4,5,6\r\n", &k649, {line({1, 2, 3, 4, 5, 6})}, 0, 0},
        {"06-05-04-03-02-01", &k649, {line({1, 2, 3, 4, 5, 6})}, 0, 0},
        {"\"01\";\"02\";\"03\";\"04\";\"05\";\"06\"\n\n  07 | 08 | 09 | 10 | 11 | 12\n",
         &k649,
         {line({1, 2, 3, 4, 5, 6}), line({7, 8, 9, 10, 11, 12})},
         0,
         0},
        // The same line in another order, then one number out of range.
        {"1 2 3 4 5 6\n6 5 4 3 2 1\n1 2 3 4 5 50\n", &k649, {line({1, 2, 3, 4, 5, 6})}, 1, 1},
        // Too few, too many, a repeated number, a word.
        {"1 2 3 4 5\n1 2 3 4 5 6 7\n1 1 2 3 4 5\nDate,N1\n", &k649, {}, 4, 0},
        // Bonus numbers after the main ones; a bonus out of its set.
        {"05,17,23,38,44,11,02\n05 17 23 38 44 13 02\n",
         &kEuro,
         {line({5, 17, 23, 38, 44}, 2, 11)},
         1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LineEditorList e;
        const PasteResult r = e.paste(c.text, *c.lottery, nullptr);
        EXPECT_EQ(e.lines(), c.lines);
        EXPECT_EQ(r.taken, static_cast<int>(c.lines.size()));
        EXPECT_EQ(r.notFitting, c.notFitting);
        EXPECT_EQ(r.duplicates, c.duplicates);
        EXPECT_FALSE(e.modified());  // Paste leaves the flag as it was
    }
}

TEST(LineEditor, LinesWithoutBonusNumbersGetThemOrAreCounted) {
    LineEditorList e;
    const std::string text = "5 17 23 38 44\n1 2 3 4 5\n";
    PasteResult r = e.paste(text, kEuro, [](LineList&) { return false; });
    EXPECT_EQ(r.noBonus, 2);
    EXPECT_EQ(e.count(), 0);
    EXPECT_NE(pasteReportText(r).find("2 pasted lines have no bonus numbers"), std::string::npos);
    r = e.paste(text, kEuro, [](LineList& lines) {
        for (Line& l : lines) l.bonus[0] = 3, l.bonus[1] = 9;
        return true;
    });
    EXPECT_EQ(r.taken, 2);
    EXPECT_EQ(e.lines().front(), line({1, 2, 3, 4, 5}, 3, 9));
}

TEST(LineEditor, CopyWritesEachFormatWithTheBonusNumbersLast) {
    LineEditorList e;
    e.paste("3 1 2 5 4 6\n", k649, nullptr);
    EXPECT_EQ(e.copyText(k649, lineFormatSeparator(LineFormat::Comma)), "01,02,03,04,05,06\r\n");
    EXPECT_EQ(e.copyText(k649, lineFormatSeparator(LineFormat::Dash)), "01-02-03-04-05-06\r\n");
    EXPECT_EQ(e.copyText(k649, lineFormatSeparator(LineFormat::Space)), "01 02 03 04 05 06\r\n");
    const LotteryDefinition fivePlusOne = testing::makeLottery("t", "T", 39, 5, 1, true, 10);
    LineEditorList f;
    f.paste("1 2 3 4 5 7\n", fivePlusOne, nullptr);
    EXPECT_EQ(f.copyText(fivePlusOne, ','), "01,02,03,04,05,07\r\n");
    // What was copied pastes back as the same lines.
    LineEditorList g;
    g.paste(f.copyText(fivePlusOne, '-'), fivePlusOne, nullptr);
    EXPECT_EQ(g.lines(), f.lines());
}

TEST(LineEditor, AddEditDeleteKeepOrderAndRefuseASecondCopy) {
    ScriptedPrompt prompt;
    LineEditorList e;
    EXPECT_EQ(e.add(line({10, 20, 30, 40, 41, 42}), k649, prompt), 0);
    EXPECT_EQ(e.add(line({1, 2, 3, 4, 5, 6}), k649, prompt), 0);
    EXPECT_EQ(e.add(line({1, 2, 3, 4, 5, 6}), k649, prompt), -1);
    EXPECT_EQ(prompt.log.back().text,
              "Entry  1\t 2\t 3\t 4\t 5\t 6\nis already included in the list.");
    EXPECT_TRUE(e.modified());
    // Editing into a line already there keeps the old row.
    EXPECT_EQ(e.replace(1, line({1, 2, 3, 4, 5, 6}), k649, prompt), -1);
    EXPECT_EQ(e.lines()[1], line({10, 20, 30, 40, 41, 42}));
    EXPECT_EQ(e.replace(1, line({1, 2, 3, 4, 5, 7}), k649, prompt), 1);
    EXPECT_EQ(e.remove(1), 0);  // the last row goes: the one before is selected
    EXPECT_EQ(e.remove(0), -1);
}

TEST(LineEditor, OpeningATooLargeListAsksAndLoadHistoryTakesTheNewestDraws) {
    ScriptedPrompt prompt;
    LineList big;
    for (int i = 0; i <= kLineEditorCapacity; ++i)
        big.append(line({1 + i % 40, 42, 43, 44, 45, 46 + i / 40 % 4}));
    LineEditorList e;
    prompt.queue(Answer::No);
    EXPECT_FALSE(e.open(big, prompt));
    EXPECT_EQ(prompt.log.back().text, kLineEditorTooLarge);
    prompt.queue(Answer::Yes);
    EXPECT_TRUE(e.open(big, prompt));
    EXPECT_TRUE(e.tooLarge());
    EXPECT_EQ(e.count(), 0);

    const DrawList draws = testing::makeDraws(k649, 10);
    EXPECT_EQ(e.loadHistory(draws, 4, k649, prompt), 4);
    EXPECT_TRUE(e.historyLoaded());
    EXPECT_NE(e.rowOf(drawLine(k649, draws[0])), -1);
    EXPECT_EQ(e.rowOf(drawLine(k649, draws[5])), -1);
}

TEST(LineAnalyser, FieldsAreCheckedInOrderAndARandomLineFitsTheLottery) {
    ScriptedPrompt prompt;
    struct Case {
        std::array<std::string, 6> texts;
        int failed;
        const char* message;
    };
    const Case cases[] = {
        {{"7", "12", "3", "44", "30", "19"}, -1, nullptr},
        {{"7", "12", "", "44", "30", "19"},
         2,
         "Please enter a value which is valid for this lottery."},
        {{"7", "12", "50", "44", "30", "0"},
         2,
         "Please enter a value which is valid for this lottery."},
        {{"7", "12", "3", "44", "12", "19"}, 4, "The same number cannot be entered twice."},
    };
    for (const Case& c : cases) {
        const LineEntryCheck r = checkAnalyserLine(c.texts, k649, prompt);
        EXPECT_EQ(r.failedField, c.failed);
        if (c.message) {
            EXPECT_EQ(prompt.log.back().text, c.message);
        }
    }
    EXPECT_EQ(toLine(checkAnalyserLine(cases[0].texts, k649, prompt).values),
              line({3, 7, 12, 19, 30, 44}));
    // A 5-ball lottery ignores the sixth field.
    const LotteryDefinition five = testing::makeLottery("t", "T", 39, 5, 0);
    EXPECT_TRUE(checkAnalyserLine({"1", "2", "3", "4", "5", "junk"}, five, prompt).ok());

    std::mt19937 random(11);
    for (int i = 0; i < 200; ++i) {
        const LineValues v = toValues(randomLine(five, random));
        for (int k = 0; k < 5; ++k) {
            EXPECT_GE(v[static_cast<size_t>(k)], 1);
            EXPECT_LE(v[static_cast<size_t>(k)], 39);
            if (k > 0) {
                EXPECT_LT(v[static_cast<size_t>(k - 1)], v[static_cast<size_t>(k)]);
            }
        }
        EXPECT_EQ(v[5], 0);
    }
}

}  // namespace
}  // namespace sorvanta
