/*
 * Tests the arithmetic that turns two measured boxes of a board, the first and the last, into a
 * centre for each number, and the way those centres reach the stored coupon record. The centres
 * are checked on their own first, then through applyCouponGrid, which takes off half a mark and
 * the margins, and back again through couponBoxCentre, suggestedCouponGrid and markRectangle. A
 * refusal comes back as a text for the user and must leave the caller's record unchanged. The last
 * test takes a grid to its text form and back.
 */
#include "core/print/coupon_grid.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sorvanta {
namespace {

// Centre of number n (1-based) worked out by hand for each case.
struct Expected {
    int number;
    CouponPoint centre;
};

// A step is the distance from the first to the last box divided by one fewer than the columns or
// rows: 900 / 9 = 100 across and 320 / 4 = 80 down. Number 23 has index 22, so it lies 22 / 5 = 4
// columns on and 2 rows down, at 150 + 400 and 300 + 160. Rounding has to come last: in the 7x7
// case the step is 10 / 6, and number 4 belongs at 5, while adding a rounded step of 2 three times
// would give 6.
TEST(CouponGrid, CentresOfEachShapeAndDirection) {
    const struct {
        const char* name;
        CouponGridBoard board;
        int count;
        std::vector<Expected> expected;
    } cases[] = {
        // 5 rows x 10 columns, down the columns from the top left; 100 across, 80 down.
        {"5x10 down from top left",
         {5, 10, GridRun::DownColumns, GridCorner::TopLeft, {150, 300}, {1050, 620}},
         49,
         {{1, {150, 300}},
          {2, {150, 380}},
          {5, {150, 620}},
          {6, {250, 300}},
          {23, {550, 460}},
          {45, {950, 620}},
          {46, {1050, 300}},
          {49, {1050, 540}}}},
        // The same board running down from the bottom right: number 1 bottom right.
        {"5x10 down from bottom right",
         {5, 10, GridRun::DownColumns, GridCorner::BottomRight, {1050, 620}, {150, 300}},
         50,
         {{1, {1050, 620}}, {2, {1050, 540}}, {6, {950, 620}}, {50, {150, 300}}}},
        // 5 x 10 across the rows from the top right: 1..10 right to left.
        {"5x10 across from top right",
         {5, 10, GridRun::AcrossRows, GridCorner::TopRight, {1050, 300}, {150, 620}},
         49,
         {{1, {1050, 300}}, {10, {150, 300}}, {11, {1050, 380}}, {49, {250, 620}}}},
        // Seven across, seven down from the bottom left; 10 / 3 steps round.
        {"7x7 across from bottom left, uneven steps",
         {7, 7, GridRun::AcrossRows, GridCorner::BottomLeft, {0, 20}, {10, 0}},
         49,
         {{1, {0, 20}},
          {2, {2, 20}},
          {3, {3, 20}},
          {4, {5, 20}},
          {7, {10, 20}},
          {8, {0, 17}},
          {49, {10, 0}}}},
        // One row: the last box's height is not used.
        {"1x12 stars",
         {1, 12, GridRun::AcrossRows, GridCorner::TopLeft, {100, 50}, {1200, 55}},
         12,
         {{1, {100, 50}}, {2, {200, 50}}, {12, {1200, 50}}}},
        // One column running down.
        {"10x1 down",
         {10, 1, GridRun::DownColumns, GridCorner::TopLeft, {40, 100}, {40, 1000}},
         10,
         {{1, {40, 100}}, {10, {40, 1000}}}},
    };
    for (const auto& c : cases) {
        std::string problem;
        const std::vector<CouponPoint> centres = couponGridCentres(c.board, c.count, problem);
        ASSERT_EQ(problem, "") << c.name;
        // Must stop the test on failure, because the loop below indexes the vector by number - 1.
        ASSERT_EQ(centres.size(), static_cast<size_t>(c.count)) << c.name;
        for (const Expected& e : c.expected)
            EXPECT_EQ(centres[static_cast<size_t>(e.number - 1)], e.centre)
                << c.name << ", number " << e.number;
    }
}

TEST(CouponGrid, RefusesWhatIsNotAGrid) {
    // A valid board with 50 boxes for 49 numbers. The cases below break it in one respect each, so
    // the expected text can only come from that change.
    const CouponGridBoard good{5,          10,         GridRun::DownColumns, GridCorner::TopLeft,
                               {150, 300}, {1050, 620}};
    // Works on a copy, so a change made for one case does not carry over to the next.
    auto with = [&](auto change) {
        CouponGridBoard b = good;
        change(b);
        return b;
    };
    const struct {
        CouponGridBoard board;
        int count;
        std::string problem;
    } cases[] = {
        {with([](auto& b) { b.rows = 0; }), 49, "A board has 1 to 100 rows and 1 to 100 columns."},
        {with([](auto& b) { b.columns = 101; }), 49,
         "A board has 1 to 100 rows and 1 to 100 columns."},
        {good, 51, "A grid of 5 rows and 10 columns holds 50 boxes, fewer than the 51 numbers."},
        {with([](auto& b) { std::swap(b.first, b.last); }), 49,
         "The last box must lie right of and below the first: the numbers start at the top "
         "left corner."},
        {with([](auto& b) { b.last.y = b.first.y; }), 49,
         "The last box must lie right of and below the first: the numbers start at the top "
         "left corner."},
        {with([](auto& b) { b.start = GridCorner::BottomLeft; }), 49,
         "The last box must lie right of and above the first: the numbers start at the bottom "
         "left corner."},
        {with([](auto& b) {
             // With a single row only the horizontal direction counts, so the text says nothing of
             // above or below although the two heights differ. Fifty columns keep 50 boxes for the
             // 49 numbers; fewer than 49 would bring in the capacity refusal as well.
             b.rows = 1;
             b.columns = 50;
             b.start = GridCorner::TopRight;
         }),
         49, "The last box must lie left of the first: the numbers start at the top right corner."},
    };
    for (const auto& c : cases) {
        std::string problem;
        // A refusal has two signs that must agree: no centres at all, and the exact text.
        EXPECT_TRUE(couponGridCentres(c.board, c.count, problem).empty()) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

// The stored positions are the marks' top-left corners inside the board, the
// margins taken off; the boards lie one offset apart; the mark rectangle of the
// printed coupon is then centred on the measured centre.
TEST(CouponGrid, FillsTheLayoutRecordSoMarksCentreOnTheBoxes) {
    CouponLayout layout{};
    // A mark is 40 across and 20 down, so its top-left corner lies 20 left of and 10 above its
    // centre.
    layout.solidBlockFirst = 40;
    layout.solidBlockSecond = 20;
    layout.mainMargins = {10, 6};
    layout.bonusMargins = {0, 0};
    layout.dimensions = {1900, 820};
    layout.mainNumbers[60] = {7, 7};  // beyond the numbers: kept
    CouponGrid grid;
    grid.main = {5, 10, GridRun::DownColumns, GridCorner::TopLeft, {150, 300}, {1050, 620}};
    grid.bonus =
        CouponGridBoard{1, 10, GridRun::AcrossRows, GridCorner::TopLeft, {150, 700}, {1050, 700}};
    grid.boards = 3;
    grid.boardOffset = {1200, 0};
    ASSERT_EQ(applyCouponGrid(grid, CouponShape{49, 10}, layout), "");
    EXPECT_EQ(layout.boardsPerCoupon, 3);
    // Number 23: centre (550, 460) - (20, 10) - (10, 6).
    EXPECT_EQ(layout.mainNumbers[22], (CouponPoint{520, 444}));
    // Number 1: 150 - 20 - 10 = 120 across and 300 - 10 - 6 = 284 down.
    EXPECT_EQ(layout.mainNumbers[0], (CouponPoint{120, 284}));
    EXPECT_EQ(layout.mainNumbers[60], (CouponPoint{7, 7}));
    // Bonus number 10 has its centre at (1050, 700). The bonus margins are zero, so only half a
    // mark comes off.
    EXPECT_EQ(layout.bonusNumbers[9], (CouponPoint{1030, 690}));
    for (int b = 0; b < 3; ++b) {
        // Main and bonus boards share one offset, counted from board 0, which stays at the origin:
        // 0, 1200, 2400.
        EXPECT_EQ(layout.mainBoards[b], (CouponPoint{1200 * b, 0}));
        EXPECT_EQ(layout.bonusBoards[b], (CouponPoint{1200 * b, 0}));
    }
    // The margins are read to work out the positions but are not themselves rewritten.
    EXPECT_EQ(layout.mainMargins, (CouponPoint{10, 6}));
    // The centres come back from the stored positions, and Fill from grid
    // starts from them the next time.
    EXPECT_EQ(couponBoxCentre(layout, BoardType::Main, 22), (CouponPoint{550, 460}));
    // The index is 0-based, so 9 is bonus number 10: 1030 + 20 + 0 = 1050 and 690 + 10 + 0 = 700.
    EXPECT_EQ(couponBoxCentre(layout, BoardType::Bonus, 9), (CouponPoint{1050, 700}));
    const CouponGrid again = suggestedCouponGrid(layout, CouponShape{49, 10});
    EXPECT_EQ(again.main.first, (CouponPoint{150, 300}));
    // The height comes back as 540 and not the 620 given above. Only 49 positions are stored, and
    // number 49 is the fourth box of the last column: 300 + 3 * 80 = 540.
    EXPECT_EQ(again.main.last, (CouponPoint{1050, 540}));
    ASSERT_TRUE(again.bonus.has_value());
    EXPECT_EQ(again.bonus->last, (CouponPoint{1050, 700}));
    EXPECT_EQ(again.boards, 3);
    EXPECT_EQ(again.boardOffset, (CouponPoint{1200, 0}));

    // Landscape, printer margins S = 30, T = 40: number 23 on board 2 is a mark
    // around 1200 + 550 - 30 across and 40 - 460 down.
    const CouponPrintSettings mode{true, false, 30, 40};
    // Board and number are both 0-based here: 1 is the second board, 22 is number 23.
    const PageRect m = markRectangle(layout, BoardType::Main, 1, 22, mode);
    EXPECT_EQ((m.left + m.right) / 2, 1200 + 550 - 30);
    // The printed vertical coordinate falls as the position on the coupon moves down, hence 40 -
    // 460 = -420.
    EXPECT_EQ((m.top + m.bottom) / 2, 40 - 460);
}

TEST(CouponGrid, RefusalsLeaveTheLayoutAsItWas) {
    CouponLayout layout{};
    layout.solidBlockFirst = 40;
    layout.solidBlockSecond = 20;
    layout.mainNumbers[0] = {1, 2};
    layout.boardsPerCoupon = 2;
    // Snapshot for the memcmp below, which compares the whole record, so a write to any field
    // before the refusal would show.
    const CouponLayout before = layout;
    CouponGrid grid;
    grid.main = {5, 10, GridRun::DownColumns, GridCorner::TopLeft, {150, 300}, {1050, 620}};
    grid.boards = 3;
    // Board 3 starts two offsets along, at 2 * 50000 = 100000, just over the limit, while board 2
    // at 50000 is still inside it.
    grid.boardOffset = {50000, 0};
    const struct {
        CouponGrid grid;
        CouponShape shape;
        std::string problem;
    } cases[] = {
        {grid, {49, 0}, "Board 3 lies beyond the coordinates' limit (-99999 to 99999)."},
        {[&] {
             CouponGrid g = grid;
             // The far offset is still set in this case, so the expected text also fixes the order
             // of the checks: the number of boards is refused before their positions are.
             g.boards = 15;
             return g;
         }(),
         {49, 0},
         "Invalid value for boards per coupon (15)."},
        {[&] {
             CouponGrid g = grid;
             // Brings the boards back within the limit, so that the bonus board is what gets
             // refused.
             g.boardOffset = {1200, 0};
             g.bonus = g.main;
             return g;
         }(),
         {49, 0},
         "The lottery has no separate set of bonus numbers."},
        {[&] {
             CouponGrid g = grid;
             g.boardOffset = {1200, 0};
             g.bonus =
                 CouponGridBoard{1, 5, GridRun::AcrossRows, GridCorner::TopLeft, {0, 0}, {400, 0}};
             return g;
         }(),
         {49, 10},
         "Bonus numbers: A grid of 1 rows and 5 columns holds 5 boxes, fewer than the "
         "10 numbers."},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so one case cannot hide or cause a change seen in another.
        CouponLayout l = layout;
        EXPECT_EQ(applyCouponGrid(c.grid, c.shape, l), c.problem);
        EXPECT_EQ(std::memcmp(&l, &before, sizeof l), 0) << c.problem;
    }
    // Margins that take a box's stored place beyond the limit.
    CouponLayout farMargins = layout;
    // Taking off a negative margin adds it: number 1 would be stored at 150 - 20 + 99999 = 100129,
    // over the limit, although its centre is an ordinary one.
    farMargins.mainMargins = {-99999, 0};
    const CouponLayout beforeFar = farMargins;
    grid.boardOffset = {1200, 0};
    EXPECT_EQ(applyCouponGrid(grid, CouponShape{49, 0}, farMargins),
              "Coordinates must lie between -99999 and 99999.");
    EXPECT_EQ(std::memcmp(&farMargins, &beforeFar, sizeof farMargins), 0);
}

TEST(CouponGrid, ReadsTheTextsOfTheDialogAndTheCommand) {
    CouponGrid grid;
    // From a bottom corner the first box has the larger height, 620 against 300. Together with the
    // negative offset below, this checks that order and sign survive the texts.
    grid.main = {5, 10, GridRun::DownColumns, GridCorner::BottomLeft, {150, 620}, {1050, 300}};
    grid.bonus =
        CouponGridBoard{2, 6, GridRun::AcrossRows, GridCorner::TopLeft, {10, 20}, {510, 120}};
    grid.boards = 4;
    grid.boardOffset = {-1200, 35};
    CouponGrid read;
    ASSERT_EQ(readCouponGridTexts(couponGridTexts(grid), read), "");
    EXPECT_EQ(read.main, grid.main);
    EXPECT_EQ(read.bonus, grid.bonus);
    EXPECT_EQ(read.boards, 4);
    EXPECT_EQ(read.boardOffset, (CouponPoint{-1200, 35}));

    const CouponGridTexts good = couponGridTexts(grid);
    auto with = [&](auto change) {
        CouponGridTexts t = good;
        change(t);
        return t;
    };
    // Box positions start at 0, so "-5, 5" is refused, while the offset may be negative, as the
    // -1200 read above shows.
    const struct {
        CouponGridTexts texts;
        std::string problem;
    } cases[] = {
        {with([](auto& t) { t.main.rows = "0"; }),
         "Rows must be a whole number between 1 and 100."},
        {with([](auto& t) { t.main.columns = "5x"; }),
         "Columns must be a whole number between 1 and 100."},
        {with([](auto& t) { t.bonus.rows = ""; }),
         "Bonus rows must be a whole number between 1 and 100."},
        {with([](auto& t) { t.main.first = "150"; }),
         "First box: enter \"x, y\" in 0.1 mm, each between 0 and 99999."},
        {with([](auto& t) { t.main.last = "100000, 5"; }),
         "Last box: enter \"x, y\" in 0.1 mm, each between 0 and 99999."},
        {with([](auto& t) { t.main.last = "-5, 5"; }),
         "Last box: enter \"x, y\" in 0.1 mm, each between 0 and 99999."},
        {with([](auto& t) { t.boards = "15"; }), "Boards must be a whole number between 1 and 14."},
        {with([](auto& t) { t.boardOffset = "12"; }),
         "Offset to the next board: enter \"x, y\" in 0.1 mm, each between -99999 and 99999."},
    };
    for (const auto& c : cases) {
        // Starts from the grid read above, so the count of 4 must survive each refusal, including
        // the one where the text asks for 15 boards.
        CouponGrid g = read;
        EXPECT_EQ(readCouponGridTexts(c.texts, g), c.problem);
        EXPECT_EQ(g.boards, 4) << c.problem;
    }
    // Without bonus boxes their texts are not read.
    CouponGridTexts noBonus = with([](auto& t) { t.bonus.rows = "x"; });
    noBonus.withBonus = false;
    ASSERT_EQ(readCouponGridTexts(noBonus, read), "");
    // The earlier reading had put a bonus board into this same grid, so it must have been cleared
    // and not just left alone.
    EXPECT_FALSE(read.bonus.has_value());
}

}  // namespace
}  // namespace sorvanta
