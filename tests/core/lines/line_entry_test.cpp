#include "core/lines/line_entry.h"

#include <gtest/gtest.h>

#include "core/base/numbered_strings.h"
#include "support/lottery_fixtures.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using Texts = std::array<std::string, 8>;

TEST(LineEntry, FieldsByShape) {
    using Enabled = std::array<bool, 8>;
    EXPECT_EQ(lineEntryFieldsEnabled(testing::makeLottery("a", "A", 49, 6, 1)),
              (Enabled{true, true, true, true, true, true, false, false}));
    EXPECT_EQ(lineEntryFieldsEnabled(testing::makeLottery("b", "B", 50, 5, 2, true, 12)),
              (Enabled{true, true, true, true, true, false, true, true}));
    EXPECT_EQ(lineEntryFieldsEnabled(testing::makeLottery("c", "C", 39, 5, 1, true, 20)),
              (Enabled{true, true, true, true, true, false, true, false}));
}

TEST(LineEntry, SavesSortedValues) {
    ScriptedPrompt prompt;
    const LotteryDefinition euro = testing::makeLottery("b", "B", 50, 5, 2, true, 12);
    const LineEntryCheck c =
        checkLineEntry({"40", "2", "17", "09", "33", "99", "11", "4"}, euro, prompt);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.values, (LineValues{2, 9, 17, 33, 40, 0, 4, 11}));
    EXPECT_TRUE(prompt.log.empty());

    const LotteryDefinition uk = testing::makeLottery("a", "A", 49, 6, 1);
    const LineEntryCheck u = checkLineEntry({"6", "5", "4", "3", "2", "1", "7", "8"}, uk, prompt);
    ASSERT_TRUE(u.ok());
    EXPECT_EQ(u.values, (LineValues{1, 2, 3, 4, 5, 6, 0, 0}));
}

TEST(LineEntry, Failures) {
    const LotteryDefinition euro = testing::makeLottery("b", "B", 50, 5, 2, true, 12);
    struct Case {
        Texts texts;
        int field;
        int message;
    };
    const Case cases[] = {
        {{"1", "2", "3", "4", "51", "", "1", "2"}, 4, 272},
        {{"1", "2", "", "4", "5", "", "1", "2"}, 2, 272},
        {{"1", "2", "3", "4", "5", "", "13", "2"}, 6, 272},
        {{"1", "2", "3", "4", "5", "", "1", "0"}, 7, 272},
        {{"1", "2", "3", "2", "1", "", "1", "2"}, 3, 35},
        {{"1", "2", "3", "4", "5", "", "7", "7"}, 6, 35},
        {{"1", "2", "3", "4", "5", "", "5", "6"}, -1, 0},  // a bonus may equal a number
    };
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        const LineEntryCheck r = checkLineEntry(c.texts, euro, prompt);
        EXPECT_EQ(r.failedField, c.field) << c.texts[0] << c.texts[6];
        if (c.message) {
            ASSERT_EQ(prompt.log.size(), 1u);
            EXPECT_EQ(prompt.log[0].text, numberedString(c.message));
        }
    }
}

}  // namespace
}  // namespace sorvanta
