// The values that describe coupon printing: the coupon print settings (as the
// settings file holds them), the Coupon Layout dialog's texts and the coupon
// range typed for a printout. The input is lines: Orient, InvertPrint,
// SideMargin, TopMargin, the range, boards per coupon, solid block, mark
// character, coupon size, coupon number position, the margins, then "x, y" for
// each board and number; the first byte chooses the lottery and the number of
// coupons. Accepted values read back as written and print every coupon of the
// range without fault, in both modes of the test coupon.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/print/coupon_geometry.h"
#include "core/print/documents.h"
#include "core/print/page.h"
#include "fuzz_lottery.h"
#include "support/memory_settings_store.h"

namespace {

using namespace sorvanta;

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool sameFields(const CouponLayout& a, const CouponLayout& b) {
    return a.boardsPerCoupon == b.boardsPerCoupon && a.solidBlockChar == b.solidBlockChar &&
           a.solidBlockFirst == b.solidBlockFirst && a.solidBlockSecond == b.solidBlockSecond &&
           a.dimensions.x == b.dimensions.x && a.dimensions.y == b.dimensions.y &&
           a.printCouponNumber == b.printCouponNumber && a.couponNumberX == b.couponNumberX &&
           a.couponNumberY == b.couponNumberY;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const LotteryDefinition lot = fuzz::lotteryFromByte(data[0]);
    const int totalCoupons = 1 + (data[0] & 7);
    std::vector<std::string> in =
        splitLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const size_t kFixed = 11;
    if (in.size() < kFixed) in.resize(kFixed);

    MemorySettingsStore store;
    store.writeText("Settings", "Orient", in[0]);
    store.writeText("Settings", "InvertPrint", in[1]);
    store.writeText("Settings", "SideMargin", in[2]);
    store.writeText("Settings", "TopMargin", in[3]);
    const CouponPrintSettings settings = readCouponPrintSettings(store);
    MemorySettingsStore written;
    writeCouponPrintSettings(written, settings);
    if (!(readCouponPrintSettings(written) == settings)) __builtin_trap();

    PrintRange range;
    const bool ranged = parsePrintRange(in[4], totalCoupons, range);
    if (ranged) {
        if (range.first < 1 || range.first > range.last || range.last > totalCoupons)
            __builtin_trap();
        PrintRange next;
        if (!parsePrintRange(nextRangeText(range, totalCoupons), totalCoupons, next))
            __builtin_trap();
    } else {
        (void)printRangeMessage(totalCoupons);
    }

    CouponLayoutTexts texts;
    texts.boardsPerCoupon = in[5];
    texts.solidBlock = in[6];
    texts.markChar = in[7].substr(0, 1);
    texts.couponSize = in[8];
    texts.printCouponNumber = !in[9].empty();
    texts.couponNumberPos = in[9];
    const CouponShape shape = couponShape(lot);
    CouponBoardTexts board;
    board.margins = in[10];
    const size_t boardsGiven = std::min<size_t>(15, in.size() - kFixed);
    board.boards.assign(in.begin() + static_cast<std::ptrdiff_t>(kFixed),
                        in.begin() + static_cast<std::ptrdiff_t>(kFixed + boardsGiven));
    for (size_t i = kFixed + boardsGiven; i < in.size() && board.numbers.size() < 100; ++i)
        board.numbers.push_back(in[i]);

    CouponLayout layout{};
    for (BoardType t : {BoardType::Main, BoardType::Bonus})
        if (!readCouponBoard(texts, board, t, layout).empty()) return 0;
    if (!readCouponLayoutFields(texts, layout).empty()) return 0;

    // What the dialog shows of an accepted layout reads back to the same layout.
    CouponLayout reread = layout;
    const CouponLayoutTexts shown = couponLayoutTexts(layout);
    if (!readCouponLayoutFields(shown, reread).empty() || !sameFields(layout, reread))
        __builtin_trap();
    for (BoardType t : {BoardType::Main, BoardType::Bonus}) {
        const int numbers = t == BoardType::Main ? shape.highestNumber : shape.bonusSetSize;
        CouponLayout boardRead = layout;
        if (!readCouponBoard(shown, couponBoardTexts(layout, t, numbers), t, boardRead).empty() ||
            std::memcmp(&boardRead, &layout, sizeof layout) != 0)
            __builtin_trap();
    }

    for (bool test : {false, true}) {
        CouponJob job;
        job.layout = layout;
        job.shape = shape;
        job.settings = settings;
        job.lineCount = 3 * std::max(1, layout.boardsPerCoupon);
        job.line = [&lot](std::int64_t i) {
            Line l{};
            for (int k = 0; k < lot.ballsDrawn; ++k)
                l.numbers[k] = static_cast<std::uint8_t>(1 + (i + k * 7) % lot.highestNumber);
            std::sort(l.numbers, l.numbers + lot.ballsDrawn);
            l.bonus[0] = lot.bonusSetSize > 0 ? 1 : 0;
            return l;
        };
        job.firstCoupon = ranged ? range.first : 1;
        job.lastCoupon = ranged ? range.last : totalCoupons;
        job.testMode = test;
        CouponDocument doc(job);
        const int pages = doc.layout(a4Metrics());
        for (int p = 0; p < pages; ++p) {
            (void)doc.pageLabel(p);
            (void)doc.page(p, p + 1 == pages);
        }
    }
    return 0;
}
