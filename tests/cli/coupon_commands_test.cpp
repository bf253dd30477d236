/*
 * Checks `coupon grid` of sorvanta-cli from outside: each test runs the program on the lotteries
 * in a temporary data folder, then looks at its output and at the bytes of the .kel files. One
 * test takes the layout that applyCouponGrid computes in this process as the expected result, and
 * compares it with the JSON shown and with the record saved. The other feeds the program bad grids
 * and expects an error message and untouched files. Both read the files before the first grid run,
 * since those bytes are the baseline for every later comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "core/lottery/lottery_definition.h"
#include "core/print/coupon_grid.h"

namespace sorvanta::testing {
namespace {

class CouponCommands : public CliTest {
protected:
    void SetUp() override {
        // The first run installs the bundled lotteries.
        ASSERT_EQ(cli({"lotteries"}).status, 0);
    }
    std::string kel(const std::string& stem) const { return fileBytes(data() / (stem + ".kel")); }
    // Copies the start of the file into a zeroed record, since a string's bytes can't be relied on
    // to be aligned for the struct. The size check doesn't end the function, so the copy is capped
    // at the bytes there are; a file longer than the record is accepted.
    static LotteryDefinition record(const std::string& bytes) {
        LotteryDefinition l{};
        EXPECT_GE(bytes.size(), sizeof l);
        std::memcpy(&l, bytes.data(), std::min(bytes.size(), sizeof l));
        return l;
    }
};

// EuroMillions: 50 numbers down five rows, 12 stars in two rows of six.
const std::vector<std::string> kEuroGrid = {
    "--rows",          "5",       "--columns",      "10",       "--run",        "down",
    "--first",         "150,300", "--last",         "1050,620", "--bonus-rows", "2",
    "--bonus-columns", "6",       "--bonus-first",  "150, 700", "--bonus-last", "650,780",
    "--boards",        "3",       "--board-offset", "1200,0"};

// Appends `tail` to `head`, so a case can put its own options before a grid shared with others.
std::vector<std::string> args(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(CouponCommands, GridSavesTheLayoutTheCoreComputes) {
    const std::string before = kel("euromill");
    const LotteryDefinition lot = record(before);
    // The bonus half of the grid applies only to a lottery with a separate bonus set.
    ASSERT_EQ(lot.separateBonusSet, 1);

    // The layout the core fills from the same grid.
    CouponGrid grid;
    // The same values as kEuroGrid. That list names no start corner and no run for the bonus
    // boxes, so the test also pins the program's defaults: top left, and across the rows.
    grid.main = {5, 10, GridRun::DownColumns, GridCorner::TopLeft, {150, 300}, {1050, 620}};
    grid.bonus =
        CouponGridBoard{2, 6, GridRun::AcrossRows, GridCorner::TopLeft, {150, 700}, {650, 780}};
    grid.boards = 3;
    grid.boardOffset = {1200, 0};
    // Starts from the stored layout, so whatever the grid doesn't set keeps the file's value and
    // the whole block can be compared after the save.
    CouponLayout expected = lot.coupon;
    ASSERT_EQ(applyCouponGrid(grid, CouponShape{50, 12}, expected), "");

    // Without --save the file stays as it was.
    const CliRun shown = cli(args({"-l", "euromill", "--json", "coupon", "grid"}, kEuroGrid));
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(kel("euromill"), before);
    const auto doc = nlohmann::json::parse(shown.out);
    EXPECT_EQ(doc["saved"], false);
    EXPECT_EQ(doc["boardsPerCoupon"], 3);
    // The sizes must hold before the loops index the arrays: reading past the end of a const JSON
    // array is undefined.
    ASSERT_EQ(doc["main"]["numbers"].size(), 50U);
    ASSERT_EQ(doc["bonus"]["numbers"].size(), 12U);
    for (int j = 0; j < 50; ++j)
        EXPECT_EQ(doc["main"]["numbers"][j],
                  nlohmann::json::array({expected.mainNumbers[j].x, expected.mainNumbers[j].y}));
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(doc["bonus"]["numbers"][j],
                  nlohmann::json::array({expected.bonusNumbers[j].x, expected.bonusNumbers[j].y}));
    // The centres given come back: number 23 is the third of the fifth column, star 8
    // the second of the second row.
    EXPECT_EQ(doc["main"]["centres"][22], nlohmann::json::array({550, 460}));
    // Columns lie (1050 - 150) / 9 = 100 apart and rows (620 - 300) / 4 = 80, so number 23 is at
    // 150 + 4 * 100, 300 + 2 * 80 = 550, 460. Stars are 100 apart, so star 8 is at 250, 780.
    EXPECT_EQ(doc["bonus"]["centres"][7], nlohmann::json::array({250, 780}));
    // Offsets count from the first board: the third lies 2 * 1200 to the right.
    EXPECT_EQ(doc["main"]["boards"][2], nlohmann::json::array({2400, 0}));

    const CliRun saved =
        cli(args({"-l", "euromill", "--json", "coupon", "grid", "--save"}, kEuroGrid));
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(nlohmann::json::parse(saved.out)["saved"], true);
    const std::string after = kel("euromill");
    // Equal sizes keep before[i] in range in the byte loop below.
    ASSERT_EQ(after.size(), before.size());
    const LotteryDefinition written = record(after);
    EXPECT_EQ(std::memcmp(&written.coupon, &expected, sizeof expected), 0);
    // Nothing but the coupon block changed.
    const size_t at = offsetof(LotteryDefinition, coupon);
    EXPECT_TRUE(after.substr(0, at) == before.substr(0, at));
    for (size_t i = at + sizeof(CouponLayout); i < after.size(); ++i)
        ASSERT_EQ(after[i], before[i]) << "byte " << i;

    // The text form lists every number with its centre.
    const CliRun text = cli(args({"-l", "euromill", "coupon", "grid"}, kEuroGrid));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("23      "), std::string::npos);
    EXPECT_NE(text.out.find("550, 460"), std::string::npos);
    EXPECT_NE(text.out.find("board 3"), std::string::npos);
}

TEST_F(CouponCommands, GridRefusesWhatIsNotAGridAndChangesNothing) {
    const std::string euro = kel("euromill");
    const std::string polish = kel("pl649");
    const std::vector<std::string> main = {"--rows",  "5",       "--columns", "10",
                                           "--first", "150,300", "--last",    "1050,620"};
    // Each case breaks one rule. From the bottom right corner the last box must be up and left, so
    // the ordinary `main` grid fails there. Board 3 is shifted by 2 * 60000 = 120000, past 99999.
    // The one-row bonus grid runs from 900 to 0 at equal heights, so its message speaks only of
    // right.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {args({"-l", "pl649", "coupon", "grid", "--save"},
              {"--rows", "0", "--columns", "10", "--first", "150,300", "--last", "1050,620"}),
         "Rows must be a whole number between 1 and 100."},
        {args({"-l", "pl649", "coupon", "grid", "--save"},
              {"--rows", "5", "--columns", "10", "--first", "1050,620", "--last", "150,300"}),
         "pl649: The last box must lie right of and below the first"},
        {args({"-l", "pl649", "coupon", "grid", "--save", "--start", "bottom-right"}, main),
         "pl649: The last box must lie left of and above the first"},
        {args({"-l", "pl649", "coupon", "grid", "--save", "--rows", "4"},
              {"--columns", "10", "--first", "150,300", "--last", "1050,620"}),
         "pl649: A grid of 4 rows and 10 columns holds 40 boxes, fewer than the 49 numbers."},
        {args({"-l", "pl649", "coupon", "grid", "--save", "--last", "100000,5"},
              {"--rows", "5", "--columns", "10", "--first", "150,300"}),
         "Last box: enter \"x, y\" in 0.1 mm, each between 0 and 99999."},
        {args({"-l", "pl649", "coupon", "grid", "--save", "--boards", "15"}, main),
         "Boards must be a whole number between 1 and 14."},
        {args({"-l", "pl649", "coupon", "grid", "--save", "--boards", "3", "--board-offset",
               "60000,0"},
              main),
         "pl649: Board 3 lies beyond the coordinates' limit (-99999 to 99999)."},
        {args({"-l", "pl649", "coupon", "grid", "--save", "--bonus-rows", "1", "--bonus-columns",
               "10", "--bonus-first", "0,0", "--bonus-last", "900,0"},
              main),
         "pl649: The lottery has no separate set of bonus numbers."},
        {args({"-l", "euromill", "coupon", "grid", "--save", "--bonus-rows", "1", "--bonus-columns",
               "12", "--bonus-first", "900,0", "--bonus-last", "0,0"},
              main),
         "euromill: Bonus numbers: The last box must lie right of the first"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 1) << c.message << "\n" << run.out << run.err;
        // Looks for the message anywhere in stderr, so text around it doesn't matter.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Bonus boxes are given whole or not at all.
    const CliRun partial =
        cli(args({"-l", "euromill", "coupon", "grid", "--bonus-rows", "1"}, main));
    EXPECT_NE(partial.status, 0);
    // One comparison after all the runs is enough, as a write by any of them would still show
    // here.
    EXPECT_EQ(kel("euromill"), euro);
    EXPECT_EQ(kel("pl649"), polish);
}

}  // namespace
}  // namespace sorvanta::testing
