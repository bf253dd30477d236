#include "core/print/coupon_geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/print/documents.h"
#include "support/lottery_fixtures.h"
#include "support/memory_settings_store.h"

namespace sorvanta {
namespace {

// A 6/49 slip: boards 1000 apart across, numbers ten to a row, 50 across and
// 60 down; marks 40 x 25; a coupon of 1900 x 820.
CouponLayout gridLayout(int numbers, int boards) {
    CouponLayout l{};
    for (int j = 0; j < numbers; ++j) l.mainNumbers[j] = {100 + 50 * (j % 10), 200 + 60 * (j / 10)};
    for (int b = 0; b < boards; ++b) l.mainBoards[b] = {1000 * b, 0};
    l.mainMargins = {20, 30};
    l.dimensions = {1900, 820};
    l.solidBlockFirst = 40;
    l.solidBlockSecond = 25;
    l.boardsPerCoupon = boards;
    return l;
}

TEST(CouponGeometry, MarkRectangleInEveryPrintMode) {
    // Number 13 on board 2: X = 1000 + 200 + 20 = 1220, Y = 0 + 260 + 30 = 290.
    const CouponLayout l = gridLayout(49, 2);
    const struct {
        bool landscape, reverse;
        PageRect expected;
    } cases[] = {
        {true, false, {1190, -250, 1230, -275}},
        {false, false, {475, -1180, 500, -1220}},
        {true, true, {610, -465, 650, -490}},
        {false, true, {260, -600, 285, -640}},
    };
    for (const auto& c : cases) {
        const CouponPrintSettings mode{c.landscape, c.reverse, 30, 40};
        EXPECT_EQ(markRectangle(l, BoardType::Main, 1, 12, mode), c.expected)
            << c.landscape << c.reverse;
    }
}

TEST(CouponGeometry, EveryBoardAndNumberOfALayout) {
    const CouponLayout l = gridLayout(49, 3);
    const CouponPrintSettings landscape{true, false, 30, 30};
    for (int b = 0; b < 3; ++b)
        for (int j = 0; j < 49; ++j) {
            const int left = 1000 * b + 100 + 50 * (j % 10) + 20 - 30;
            const int top = 30 - (200 + 60 * (j / 10) + 30);
            EXPECT_EQ(markRectangle(l, BoardType::Main, b, j, landscape),
                      (PageRect{left, top, left + 40, top - 25}))
                << b << " " << j;
        }
}

// Positions, margins and sizes may hold any value (a lottery file, a typed
// text, the settings file): the edges are the exact ones, held within int.
TEST(CouponGeometry, ExtremeValuesGiveEdgesHeldWithinInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    CouponLayout l = gridLayout(49, 2);
    l.mainNumbers[0] = {kMax, kMin};
    l.mainBoards[1] = {kMax, kMin};
    l.mainMargins = {kMax, 5};
    l.solidBlockFirst = kMax;
    l.solidBlockSecond = kMax;
    l.dimensions = {kMin, kMin};
    const struct {
        bool landscape, reverse;
        PageRect expected;
    } cases[] = {
        // X = 3 kMax, Y = 2 kMin + 5, S = kMin, T = kMax.
        {true, false, {kMax, kMax, kMax, kMax}},
        {false, false, {kMax - 3, kMin, kMax, kMin}},  // right 2^32 - 5, left that - kMax
        {true, true, {kMin, kMax, kMin, 4}},           // bottom Y + T - kMin = 4
        {false, true, {kMin + 5, kMax, 4, kMax}},
    };
    for (const auto& c : cases) {
        const CouponPrintSettings mode{c.landscape, c.reverse, kMin, kMax};
        EXPECT_EQ(markRectangle(l, BoardType::Main, 1, 0, mode), c.expected)
            << c.landscape << c.reverse;
    }
}

TEST(CouponGeometry, BonusBoxesUseTheirOwnBoardsAndMargins) {
    CouponLayout l = gridLayout(35, 2);
    l.bonusNumbers[1] = {10, 500};  // bonus 2
    l.bonusBoards[1] = {900, 0};
    l.bonusMargins = {5, 6};
    const CouponPrintSettings mode{true, false, 0, 0};
    EXPECT_EQ(markRectangle(l, BoardType::Bonus, 1, 1, mode), (PageRect{915, -506, 955, -531}));
}

TEST(CouponGeometry, CouponPagesOfA5NumberLotteryWithBonusBoxes) {
    CouponJob job;
    job.layout = gridLayout(35, 2);
    for (int j = 0; j < 10; ++j) job.layout.bonusNumbers[j] = {100 + 50 * j, 700};
    job.layout.bonusBoards[1] = {1000, 0};
    job.shape = CouponShape{35, 10};
    job.settings = CouponPrintSettings{true, false, 0, 0};
    const std::vector<Line> lines = {{{1, 2, 3, 4, 5, 0}, {7, 0}},
                                     {{31, 32, 33, 34, 35, 0}, {10, 0}}};
    job.lineCount = 2;
    job.line = [&](std::int64_t i) { return lines[static_cast<size_t>(i)]; };
    CouponDocument doc(job);
    ASSERT_EQ(doc.layout(a4Metrics()), 1);
    const PrintPage page = doc.page(0, true);
    ASSERT_EQ(page.rects.size(), 12u);  // 5 main and 1 bonus mark on each board
    // Board 1: bonus 7 first, then the main numbers.
    EXPECT_EQ(page.rects[0], (PageRect{400, -700, 440, -725}));
    EXPECT_EQ(page.rects[1], (PageRect{120, -230, 160, -255}));
    // Board 2: bonus 10 at x = 1000 + 550 - 0.
    EXPECT_EQ(page.rects[6], (PageRect{1550, -700, 1590, -725}));
    EXPECT_EQ(page.rects[7].left, 1000 + 100 + 20);  // number 31: column 0 of row 3
    EXPECT_EQ(page.rects[7].top, -(200 + 180 + 30));
}

TEST(CouponGeometry, TestCouponMarksEveryNumberAndTheCouponNumber) {
    CouponJob job;
    job.layout = gridLayout(49, 2);
    job.layout.printCouponNumber = 1;
    job.layout.couponNumberX = 1500;
    job.layout.couponNumberY = 700;
    job.shape = CouponShape{49, 0};
    job.testMode = true;
    job.firstCoupon = 4;
    job.lastCoupon = 9;
    CouponDocument doc(job);
    ASSERT_EQ(doc.layout(a4Metrics()), 1);
    const PrintPage page = doc.page(0, true);
    EXPECT_EQ(page.rects.size(), 98u);
    ASSERT_EQ(page.texts.size(), 1u);
    EXPECT_EQ(page.texts[0], (PageText{1500, -700, "1", true, false}));
    EXPECT_EQ(doc.pageLabel(0), "Coupon  1");
}

TEST(CouponGeometry, MarkCharacterPrintsAtTheTopLeftCorner) {
    CouponJob job;
    job.layout = gridLayout(49, 1);
    job.layout.solidBlockChar = 'X';
    job.layout.solidBlockFirst = job.layout.solidBlockSecond = 0;
    job.shape = CouponShape{49, 0};
    const Line line{{1, 2, 3, 4, 5, 6}, {0, 0}};
    job.lineCount = 1;
    job.line = [&](std::int64_t) { return line; };
    CouponDocument doc(job);
    doc.layout(a4Metrics());
    const PrintPage page = doc.page(0, true);
    EXPECT_TRUE(page.rects.empty());
    ASSERT_EQ(page.texts.size(), 6u);
    EXPECT_EQ(page.texts[0], (PageText{90, -200, "X", true, false}));
}

TEST(CouponGeometry, CouponsAndTheirLines) {
    EXPECT_EQ(couponCount(25, 4), 7);
    EXPECT_EQ(couponCount(24, 4), 6);
    EXPECT_EQ(couponCount(5, 0), 0);
    EXPECT_EQ(couponTotalText(7), "Total: 7 coupons.");
    // Coupon 3 of 4 boards holds lines 9..12, whatever was printed before.
    CouponJob job;
    job.layout = gridLayout(49, 4);
    job.shape = CouponShape{49, 0};
    std::vector<Line> lines;
    for (int i = 0; i < 25; ++i)
        lines.push_back(Line{{static_cast<std::uint8_t>(i % 44 + 1), 45, 46, 47, 48, 49}, {0, 0}});
    job.lineCount = 25;
    job.line = [&](std::int64_t i) { return lines[static_cast<size_t>(i)]; };
    job.firstCoupon = 3;
    job.lastCoupon = 7;
    CouponDocument doc(job);
    ASSERT_EQ(doc.layout(a4Metrics()), 5);
    const PrintPage third = doc.page(0, false);
    ASSERT_EQ(third.rects.size(), 24u);
    // Board 1 of coupon 3 carries line 9: number 9 is its first mark.
    EXPECT_EQ(third.rects[0], markRectangle(job.layout, BoardType::Main, 0, 8, job.settings));
    const PrintPage seventh = doc.page(4, true);
    EXPECT_EQ(seventh.rects.size(), 6u);  // one line on board 1
    EXPECT_EQ(doc.pageLabel(4), "Coupon  7");
}

TEST(CouponGeometry, PrintSettingsDefaultsAndRoundTrip) {
    MemorySettingsStore store;
    EXPECT_EQ(readCouponPrintSettings(store), (CouponPrintSettings{true, false, 30, 30}));
    const CouponPrintSettings s{false, true, 45, 12};
    writeCouponPrintSettings(store, s);
    EXPECT_EQ(readCouponPrintSettings(store), s);
    EXPECT_EQ(store.readInt("Settings", "Orient", 9), 0);
    EXPECT_EQ(store.readInt("Settings", "InvertPrint", 9), 1);
}

TEST(CouponLayoutForm, PairsAsTheDialogReadsThem) {
    int x = 0, y = 0;
    EXPECT_TRUE(readCouponPair(" 12, -5", x, y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, -5);
    EXPECT_TRUE(readCouponPair("+3,4 trailing", x, y));
    EXPECT_EQ(y, 4);
    for (const char* bad : {"", "12", "12 5", "a, 5", "12, x", ", 5"})
        EXPECT_FALSE(readCouponPair(bad, x, y)) << bad;
    // Values beyond ten metres are refused, not cut to int.
    EXPECT_TRUE(readCouponPair("-99999, 99999", x, y));
    EXPECT_EQ(x, -99999);
    for (const char* far :
         {"100000, 5", "5, -100000", "97777777770,1067409", "99999999999999999999999, 1"})
        EXPECT_FALSE(readCouponPair(far, x, y)) << far;
}

TEST(CouponLayoutForm, TextsRoundTripThroughTheDialog) {
    const CouponLayout source = gridLayout(49, 3);
    const CouponBoardTexts board = couponBoardTexts(source, BoardType::Main, 49);
    ASSERT_EQ(board.numbers.size(), 49u);
    EXPECT_EQ(board.numbers[12], "200, 260");
    EXPECT_EQ(board.boards.size(), 3u);
    const CouponLayoutTexts texts = couponLayoutTexts(source);
    EXPECT_EQ(texts.solidBlock, "40, 25");
    CouponLayout read{};
    EXPECT_EQ(readCouponBoard(texts, board, BoardType::Main, read), "");
    EXPECT_EQ(readCouponLayoutFields(texts, read), "");
    EXPECT_EQ(read.mainNumbers[48].x, source.mainNumbers[48].x);
    EXPECT_EQ(read.mainBoards[2].x, 2000);
    EXPECT_EQ(read.solidBlockFirst, 40);
    EXPECT_EQ(read.solidBlockSecond, 25);
    EXPECT_EQ(read.dimensions.y, 820);
}

TEST(CouponLayoutForm, BadLayoutsAreRefusedWithTheirMessages) {
    const CouponLayout source = gridLayout(49, 2);
    struct Case {
        const char* what;
        void (*spoil)(CouponLayoutTexts&, CouponBoardTexts&);
        const char* message;
    };
    const Case cases[] = {
        {"number", [](CouponLayoutTexts&, CouponBoardTexts& b) { b.numbers[6] = "70"; },
         "A coordinate is missing for number 7."},
        {"board", [](CouponLayoutTexts&, CouponBoardTexts& b) { b.boards[1] = ""; },
         "A coordinate is missing for board 2."},
        {"margins", [](CouponLayoutTexts&, CouponBoardTexts& b) { b.margins = "5,"; },
         "Data for TopLeftMargins.y is missing."},
        {"boards",
         [](CouponLayoutTexts& t, CouponBoardTexts&) {
             t.boardsPerCoupon = "15";  // two board lines: the count is the fault
         },
         "Invalid value for boards per coupon (15)."},
        {"far number", [](CouponLayoutTexts&, CouponBoardTexts& b) { b.numbers[3] = "100000, 1"; },
         "Coordinates must lie between -99999 and 99999."},
        {"far margins",
         [](CouponLayoutTexts&, CouponBoardTexts& b) { b.margins = "5, 3000000000"; },
         "Coordinates must lie between -99999 and 99999."},
        {"far coupon number",
         [](CouponLayoutTexts& t, CouponBoardTexts&) {
             t.printCouponNumber = true;
             t.couponNumberPos = "40000, 5";  // held in 16 bits
         },
         "Coordinates must lie between -32767 and 32767."},
        {"negative boards",
         [](CouponLayoutTexts& t, CouponBoardTexts&) { t.boardsPerCoupon = "-1"; },
         "Invalid value for boards per coupon (-1)."},
        {"block", [](CouponLayoutTexts& t, CouponBoardTexts&) { t.solidBlock = "40"; },
         "Data for Block y is missing."},
        {"size", [](CouponLayoutTexts& t, CouponBoardTexts&) { t.couponSize = "x"; },
         "Data for CouponDimensions.y is missing."},
        {"number position",
         [](CouponLayoutTexts& t, CouponBoardTexts&) {
             t.printCouponNumber = true;
             t.couponNumberPos = "12";
         },
         "Data for CouponNumber.y is missing."},
    };
    for (const Case& c : cases) {
        CouponLayoutTexts texts = couponLayoutTexts(source);
        CouponBoardTexts board = couponBoardTexts(source, BoardType::Main, 49);
        c.spoil(texts, board);
        CouponLayout read{};
        std::string message = readCouponBoard(texts, board, BoardType::Main, read);
        if (message.empty()) message = readCouponLayoutFields(texts, read);
        EXPECT_EQ(message, c.message) << c.what;
    }
}

TEST(CouponLayoutForm, AMarkCharacterReplacesTheSolidBlock) {
    CouponLayoutTexts texts = couponLayoutTexts(gridLayout(49, 1));
    texts.markChar = "X";
    CouponLayout read = gridLayout(49, 1);
    EXPECT_EQ(readCouponLayoutFields(texts, read), "");
    EXPECT_EQ(read.solidBlockChar, 'X');
    EXPECT_EQ(read.solidBlockFirst, 0);
    EXPECT_EQ(couponLayoutTexts(read).markChar, "X");
    EXPECT_EQ(couponLayoutTexts(read).solidBlock, "");
}

}  // namespace
}  // namespace sorvanta
