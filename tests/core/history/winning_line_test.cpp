#include "core/history/winning_line.h"

#include <gtest/gtest.h>

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"
#include "support/lottery_fixtures.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

using Kind = WinningLineField::Kind;

const CalendarDate kToday{15, 6, 2024};

// A 6/49 lottery with one bonus ball from the main set, paying 3, 4, 5, 5 + 1
// bonus and the jackpot; its history holds three weekly draws up to 2 March 2024.
class WinningLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        lot = testing::makeLottery("uk649", "UK Lotto", 49, 6, 1);
        draws = testing::makeDraws(lot, 3);
    }
    WinningLineTexts good() const {
        WinningLineTexts t = newWinningLineTexts(lot);
        t.date = "09/03/2024";
        t.numbers = {"12", "03", "45", "07", "30", "22"};
        t.bonus = {"8", ""};
        return t;
    }
    WinningLineCheck check(const WinningLineTexts& t, const DrawRecord* edited = nullptr) {
        return checkWinningLine(t, lot, kDayFirst, draws, edited, kToday, prompt);
    }
    std::string lastMessage() const { return prompt.log.empty() ? "" : prompt.log.back().text; }

    LotteryDefinition lot;
    DrawList draws;
    ScriptedPrompt prompt;
};

TEST_F(WinningLineTest, GoodDrawIsSortedAndDated) {
    WinningLineTexts t = good();
    t.date = "9/3/2024";
    t.winners[kJackpotSlot] = "2";
    t.winnings[kJackpotSlot] = "$1,234,567";
    t.winnings[prizeSlot(3, 0)] = "1.234.567";
    const WinningLineCheck c = check(t);
    ASSERT_TRUE(c.ok()) << lastMessage();
    EXPECT_STREQ(c.draw.date, "09/03/2024");
    EXPECT_EQ(c.draw.drawOfDay, 0);
    const std::int16_t sorted[6] = {3, 7, 12, 22, 30, 45};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.draw.numbers[i], sorted[i]);
    EXPECT_EQ(c.draw.bonus[0], 8);
    EXPECT_EQ(c.draw.bonus[1], 0);
    EXPECT_EQ(c.draw.prizes[kJackpotSlot].winners, 2);
    EXPECT_EQ(c.draw.prizes[kJackpotSlot].winnings, 1234567);
    EXPECT_EQ(c.draw.prizes[prizeSlot(3, 0)].winnings, 1234567);
    EXPECT_TRUE(prompt.log.empty());
}

// Each failing field with its message, in the order of the checks.
TEST_F(WinningLineTest, ValidationMessages) {
    struct Case {
        const char* what;
        void (*change)(WinningLineTexts&);
        int message;
        WinningLineField field;
    };
    const Case cases[] = {
        {"two-digit year", [](WinningLineTexts& t) { t.date = "01/03/05"; }, 186, {Kind::Date, 0}},
        {"year 1959", [](WinningLineTexts& t) { t.date = "31/12/1959"; }, 57, {Kind::Date, 0}},
        {"year before 1960 beats bad day",
         [](WinningLineTexts& t) { t.date = "32/12/1959"; },
         57,
         {Kind::Date, 0}},
        {"no year", [](WinningLineTexts& t) { t.date = "01/03"; }, 36, {Kind::Date, 0}},
        {"empty date", [](WinningLineTexts& t) { t.date = ""; }, 36, {Kind::Date, 0}},
        {"dashes", [](WinningLineTexts& t) { t.date = "01-03-2024"; }, 36, {Kind::Date, 0}},
        {"month 13", [](WinningLineTexts& t) { t.date = "01/13/2024"; }, 36, {Kind::Date, 0}},
        {"31 April", [](WinningLineTexts& t) { t.date = "31/04/2024"; }, 36, {Kind::Date, 0}},
        {"29 Feb 2023", [](WinningLineTexts& t) { t.date = "29/02/2023"; }, 36, {Kind::Date, 0}},
        {"year 2039", [](WinningLineTexts& t) { t.date = "01/01/2039"; }, 36, {Kind::Date, 0}},
        {"tomorrow", [](WinningLineTexts& t) { t.date = "16/06/2024"; }, 269, {Kind::Date, 0}},
        {"number 0", [](WinningLineTexts& t) { t.numbers[2] = "0"; }, 272, {Kind::Number, 2}},
        {"number 50", [](WinningLineTexts& t) { t.numbers[5] = "50"; }, 272, {Kind::Number, 5}},
        {"empty number", [](WinningLineTexts& t) { t.numbers[0] = ""; }, 272, {Kind::Number, 0}},
        {"bonus 50", [](WinningLineTexts& t) { t.bonus[0] = "50"; }, 272, {Kind::Bonus, 0}},
        {"range before twice",
         [](WinningLineTexts& t) {
             t.numbers[1] = "12";
             t.bonus[0] = "0";
         },
         272,
         {Kind::Bonus, 0}},
        {"number twice", [](WinningLineTexts& t) { t.numbers[4] = "03"; }, 35, {Kind::Number, 4}},
        {"bonus equals number",
         [](WinningLineTexts& t) { t.bonus[0] = "45"; },
         35,
         {Kind::Bonus, 0}},
        {"winners too many",
         [](WinningLineTexts& t) { t.winners[prizeSlot(3, 0)] = "2,000,000,001"; },
         34,
         {Kind::Winners, prizeSlot(3, 0)}},
        {"jackpot too high",
         [](WinningLineTexts& t) { t.winnings[kJackpotSlot] = "2.000.000.001"; },
         34,
         {Kind::Winnings, kJackpotSlot}},
        {"money order",
         [](WinningLineTexts& t) {
             t.winnings[kJackpotSlot] = "3,000,000,000";
             t.winnings[prizeSlot(5, 1)] = "3,000,000,000";
         },
         34,
         {Kind::Winnings, prizeSlot(5, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.log.clear();
        WinningLineTexts t = good();
        c.change(t);
        const WinningLineCheck r = check(t);
        EXPECT_EQ(r.failed, c.field);
        ASSERT_EQ(prompt.log.size(), 1u);
        EXPECT_EQ(lastMessage(), numberedString(c.message));
    }
}

TEST_F(WinningLineTest, TodayAndTheMoneyLimitAreAccepted) {
    WinningLineTexts t = good();
    t.date = "15/06/2024";
    t.winnings[kJackpotSlot] = "2,000,000,000";
    t.winners[prizeSlot(3, 0)] = "2000000000";
    const WinningLineCheck c = check(t);
    ASSERT_TRUE(c.ok()) << lastMessage();
    EXPECT_EQ(c.draw.prizes[kJackpotSlot].winnings, 2000000000);
}

TEST_F(WinningLineTest, DuplicateDateExceptTheDrawBeingEdited) {
    WinningLineTexts t = good();
    t.date = "24/02/2024";  // the second draw of the list
    EXPECT_EQ(check(t).failed, (WinningLineField{Kind::Date, 0}));
    EXPECT_EQ(lastMessage(), "An entry for 24/02/2024 already exists.");

    // Saving the edited draw unchanged, and moving it to a free date, pass;
    // moving it onto another draw's date does not.
    prompt.log.clear();
    const WinningLineTexts same = winningLineTexts(draws[1], lot);
    EXPECT_TRUE(check(same, &draws[1]).ok()) << lastMessage();
    WinningLineTexts moved = same;
    moved.date = "25/02/2024";
    EXPECT_TRUE(check(moved, &draws[1]).ok());
    moved.date = "02/03/2024";
    EXPECT_FALSE(check(moved, &draws[1]).ok());
    EXPECT_EQ(lastMessage(), "An entry for 02/03/2024 already exists.");
}

TEST_F(WinningLineTest, MonthFirstDates) {
    for (DrawRecord& d : draws) setFieldText(d.date, toOtherDateOrder(d.date));
    WinningLineTexts t = good();
    t.date = "3/9/2024";
    WinningLineCheck c = checkWinningLine(t, lot, kMonthFirst, draws, nullptr, kToday, prompt);
    ASSERT_TRUE(c.ok()) << lastMessage();
    EXPECT_STREQ(c.draw.date, "03/09/2024");
    t.date = "02/24/2024";
    c = checkWinningLine(t, lot, kMonthFirst, draws, nullptr, kToday, prompt);
    EXPECT_EQ(lastMessage(), "An entry for 02/24/2024 already exists.");
    t.date = "24/02/2024";
    c = checkWinningLine(t, lot, kMonthFirst, draws, nullptr, kToday, prompt);
    EXPECT_EQ(lastMessage(), numberedString(36));
}

TEST_F(WinningLineTest, SeparateBonusSetAllowsABonusEqualToANumber) {
    lot = testing::makeLottery("euro", "Euro", 50, 5, 2, true, 12);
    WinningLineTexts t = good();
    t.numbers = {"12", "03", "45", "07", "10", ""};
    t.bonus = {"10", "3"};
    WinningLineCheck c = check(t);
    ASSERT_TRUE(c.ok()) << lastMessage();
    EXPECT_EQ(c.draw.numbers[5], 0);
    EXPECT_EQ(c.draw.bonus[0], 10);  // drawing order kept
    EXPECT_EQ(c.draw.bonus[1], 3);
    t.bonus = {"10", "10"};
    EXPECT_EQ(check(t).failed, (WinningLineField{Kind::Bonus, 1}));
    t.bonus = {"10", "13"};
    EXPECT_EQ(check(t).failed, (WinningLineField{Kind::Bonus, 1}));
    EXPECT_EQ(lastMessage(), numberedString(272));
}

TEST_F(WinningLineTest, MultipleDailyDraws) {
    lot.multipleDailyDraws = 1;
    for (DrawRecord& d : draws) d.drawOfDay = 1;
    WinningLineTexts t = good();
    EXPECT_EQ(t.drawOfDay, "1");
    t.date = "02/03/2024";
    EXPECT_FALSE(check(t).ok());
    EXPECT_EQ(lastMessage(), "An entry for 02/03/2024-1 already exists.");
    t.drawOfDay = "2";
    WinningLineCheck c = check(t);
    ASSERT_TRUE(c.ok()) << lastMessage();
    EXPECT_EQ(c.draw.drawOfDay, 2);
    for (const char* bad : {"0", "", "x", "10"}) {
        t.drawOfDay = bad;
        EXPECT_EQ(check(t).failed, (WinningLineField{Kind::DrawOfDay, 0})) << bad;
    }
}

TEST_F(WinningLineTest, EditedDrawShowsItsValuesAndKeepsHiddenPairs) {
    DrawRecord d = draws[1];
    d.prizes[kJackpotSlot] = {0, 0};
    d.prizes[prizeSlot(5, 1)] = {3, 250000};  // paid: a rollover
    d.prizes[prizeSlot(3, 1)] = {1500, 25};   // not paid by this lottery
    const WinningLineTexts t = winningLineTexts(d, lot);
    EXPECT_EQ(t.date, "24/02/2024");
    EXPECT_EQ(t.numbers[0], "03");
    EXPECT_EQ(t.winnings[kJackpotSlot], "Rollover");
    EXPECT_EQ(t.winners[kJackpotSlot], "");  // 0: not known
    EXPECT_EQ(t.winners[prizeSlot(5, 1)], "3");
    EXPECT_EQ(t.winnings[prizeSlot(5, 1)], "$250,000");
    EXPECT_EQ(t.winners[prizeSlot(3, 1)], "");
    const WinningLineCheck c = check(t, &d);
    ASSERT_TRUE(c.ok()) << lastMessage();
    EXPECT_EQ(c.draw.prizes[kJackpotSlot].winnings, 0);
    EXPECT_EQ(c.draw.prizes[prizeSlot(5, 1)].winnings, 250000);
    EXPECT_EQ(c.draw.prizes[prizeSlot(3, 1)].winners, 1500);
    EXPECT_EQ(c.draw.prizes[prizeSlot(3, 1)].winnings, 25);
}

TEST(WinningLineLayoutTest, FieldsByShape) {
    LotteryDefinition lot = testing::makeLottery("ca", "Canada", 49, 5, 0);
    WinningLineLayout l = winningLineLayout(lot);
    EXPECT_EQ(l.numberFields, 5);
    EXPECT_EQ(l.bonusFields, 0);
    EXPECT_FALSE(l.drawOfDay);
    EXPECT_TRUE(l.slotEnabled[kJackpotSlot]);
    EXPECT_TRUE(l.slotEnabled[static_cast<size_t>(prizeSlot(3, 0))]);
    EXPECT_FALSE(l.slotEnabled[static_cast<size_t>(prizeSlot(3, 1))]);
    lot = testing::makeLottery("euro", "Euro", 50, 5, 2, true, 12);
    lot.multipleDailyDraws = 1;
    l = winningLineLayout(lot);
    EXPECT_EQ(l.bonusFields, 2);
    EXPECT_TRUE(l.drawOfDay);
}

TEST(MoneyText, ParseAndReformat) {
    EXPECT_EQ(parseMoneyText(""), 0);
    EXPECT_EQ(parseMoneyText("Rollover"), 0);
    EXPECT_EQ(parseMoneyText("1.234.567"), 1234567);
    EXPECT_EQ(parseMoneyText("1,234,567"), 1234567);
    EXPECT_EQ(parseMoneyText("$ 12 000"), 12000);
    EXPECT_EQ(parseMoneyText("abc"), std::nullopt);
    // Only the first 18 characters count.
    EXPECT_EQ(parseMoneyText("1,000,000,000,000,999"), 1000000000000);

    LotteryDefinition lot = testing::makeLottery("uk649", "UK Lotto", 49, 6, 1);
    EXPECT_EQ(reformatMoneyText("1.234.567", lot, true), "$1,234,567");
    EXPECT_EQ(reformatMoneyText("1.234.567", lot, false), "1,234,567");
    EXPECT_EQ(reformatMoneyText("none", lot, true), "");
    EXPECT_EQ(reformatMoneyText("Rollover", lot, true), "Rollover");
    EXPECT_EQ(reformatMoneyText("", lot, true), "");
    setFieldText(lot.currencySign, "kr");
    lot.currencyBefore = 0;
    setFieldText(lot.historyFile, "skr645.hst");  // amounts stored in hundreds
    EXPECT_EQ(reformatMoneyText("123,456", lot, true), "123,400 kr");
    EXPECT_EQ(reformatMoneyText("123,456", lot, false), "123,456");
}

TEST(MoneyText, AmountsInHundredsAreCheckedAsStored) {
    LotteryDefinition lot = testing::makeLottery("skr645", "Sweden", 45, 6, 0);
    ScriptedPrompt prompt;
    WinningLineTexts t = newWinningLineTexts(lot);
    t.date = "01/03/2024";
    t.numbers = {"1", "2", "3", "4", "5", "6"};
    t.winnings[kJackpotSlot] = "200,000,000,000";
    WinningLineCheck c = checkWinningLine(t, lot, kDayFirst, {}, nullptr, kToday, prompt);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.draw.prizes[kJackpotSlot].winnings, 2000000000);
    t.winnings[kJackpotSlot] = "200,000,000,100";
    c = checkWinningLine(t, lot, kDayFirst, {}, nullptr, kToday, prompt);
    EXPECT_EQ(c.failed, (WinningLineField{Kind::Winnings, kJackpotSlot}));
}

TEST(DateTypingAid, SlashesAndMovingOn) {
    // Typing 0, 1, 0, 3, 2, 0, 2, 4 one character at a time.
    std::string text;
    int slashes = 0;
    bool movedOn = false;
    std::vector<std::string> shown;
    for (char c : std::string("01032024")) {
        const DateTypingResult r = applyDateTypingAid(text, text + c, slashes);
        text = r.text;
        slashes = r.slashesInserted;
        movedOn = r.moveOn;
        shown.push_back(text);
    }
    EXPECT_EQ(shown[3], "01/03/");
    EXPECT_EQ(text, "01/03/2024");
    EXPECT_TRUE(movedOn);
    EXPECT_EQ(slashes, 2);

    // Deleting back over a slash does not put it back; at most two per date.
    DateTypingResult r = applyDateTypingAid("01/", "01", 1);
    EXPECT_EQ(r.text, "01");
    r = applyDateTypingAid("0", "01", 2);
    EXPECT_EQ(r.text, "01");
    // A typed slash is not doubled; an emptied field starts again.
    r = applyDateTypingAid("1", "1/", 0);
    EXPECT_EQ(r.text, "1/");
    EXPECT_EQ(r.slashesInserted, 0);
    EXPECT_EQ(applyDateTypingAid("01/03/2024", "", 2).slashesInserted, 0);
}

// Typing a date with its separators gives the same date as typing its digits;
// a one-digit day or month ends at its separator.
TEST(DateTypingAid, TypedSeparatorsAreAcceptedNotDoubled) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"12/31/2024", "12/31/2024"},
        {"12312024", "12/31/2024"},
        {"1/5/2024", "1/5/2024"},
        {"01-05-2024", "01/05/2024"},
        {"1.12.2024", "1/12/2024"},
        {"12//31", "12/31/"},
        {"/12", "12/"},
    };
    for (const auto& c : cases) {
        std::string text;
        int slashes = 0;
        bool movedOn = false;
        for (char ch : std::string(c.typed)) {
            ASSERT_FALSE(movedOn) << c.typed << ": moved on before the end";
            const DateTypingResult r = applyDateTypingAid(text, text + ch, slashes);
            text = r.text;
            slashes = r.slashesInserted;
            movedOn = r.moveOn;
        }
        EXPECT_EQ(text, c.shown) << c.typed;
        EXPECT_EQ(movedOn, std::string(c.shown).size() >= 8) << c.typed;
    }
}

}  // namespace
}  // namespace sorvanta
