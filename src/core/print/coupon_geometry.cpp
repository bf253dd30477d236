#include "core/print/coupon_geometry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "core/base/numbered_strings.h"
#include "core/base/setting_values.h"
#include "core/base/settings_store.h"

namespace sorvanta {

namespace {
constexpr int kMaxBoards = 14;
constexpr size_t kMaxPairText = 19;

const CouponPoint& numberPos(const CouponLayout& l, BoardType t, int j) {
    return t == BoardType::Main ? l.mainNumbers[j] : l.bonusNumbers[j];
}
const CouponPoint& boardPos(const CouponLayout& l, BoardType t, int b) {
    return t == BoardType::Main ? l.mainBoards[b] : l.bonusBoards[b];
}
const CouponPoint& margins(const CouponLayout& l, BoardType t) {
    return t == BoardType::Main ? l.mainMargins : l.bonusMargins;
}
CouponPoint* numberArray(CouponLayout& l, BoardType t) {
    return t == BoardType::Main ? l.mainNumbers : l.bonusNumbers;
}
CouponPoint* boardArray(CouponLayout& l, BoardType t) {
    return t == BoardType::Main ? l.mainBoards : l.bonusBoards;
}
CouponPoint& marginsOf(CouponLayout& l, BoardType t) {
    return t == BoardType::Main ? l.mainMargins : l.bonusMargins;
}

std::string boardsPerCouponProblem(int boards) {
    if (boards >= 0 && boards <= kMaxBoards) return {};
    return strprintf("Invalid value for boards per coupon (%d).", boards);
}

std::string pairText(const CouponPoint& p) {
    return strprintf("%d, %d", p.x, p.y);
}

size_t skipBlanks(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}
bool startsNumber(const std::string& s, size_t i) {
    return i < s.size() &&
           (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+');
}
}  // namespace

CouponPrintSettings readCouponPrintSettings(const SettingsStore& settings) {
    CouponPrintSettings s;
    s.landscape = setting::kCouponLandscape.get(settings, true);
    s.reverse = setting::kCouponReverse.get(settings, false);
    s.sideMargin = setting::kCouponSideMargin.get(settings, 30);
    s.topMargin = setting::kCouponTopMargin.get(settings, 30);
    return s;
}

void writeCouponPrintSettings(SettingsStore& settings, const CouponPrintSettings& s) {
    setting::kCouponReverse.set(settings, s.reverse);
    setting::kCouponLandscape.set(settings, s.landscape);
    setting::kCouponSideMargin.set(settings, s.sideMargin);
    setting::kCouponTopMargin.set(settings, s.topMargin);
}

PageRect markRectangle(const CouponLayout& layout, BoardType t, int b, int j,
                       const CouponPrintSettings& mode) {
    // A layout or a margin may hold any value (a lottery file, a typed text):
    // the edges are worked out wide and kept within int, off the page if need be.
    using Wide = long long;
    const CouponPoint& n = numberPos(layout, t, j);
    const CouponPoint& bp = boardPos(layout, t, b);
    const CouponPoint& m = margins(layout, t);
    const Wide x = Wide{bp.x} + n.x + m.x;
    const Wide y = Wide{bp.y} + n.y + m.y;
    const Wide w = layout.solidBlockFirst;
    const Wide h = layout.solidBlockSecond;
    const Wide cx = layout.dimensions.x;
    const Wide cy = layout.dimensions.y;
    const Wide s = mode.sideMargin;
    const Wide tm = mode.topMargin;
    Wide left = 0, top = 0, right = 0, bottom = 0;
    if (mode.landscape && !mode.reverse) {
        left = x - s;
        top = tm - y;
        right = left + w;
        bottom = tm - y - h;
    } else if (!mode.landscape && !mode.reverse) {
        right = cy - y - s;
        left = right - h;
        top = tm - x;
        bottom = tm - x - w;
    } else if (mode.landscape) {
        right = cx - x - s;
        left = right - w;
        bottom = y + tm - cy;
        top = bottom + h;
    } else {
        left = y - s;
        right = left + h;
        bottom = x + tm - cx;
        top = bottom + w;
    }
    auto narrow = [](Wide v) {
        return static_cast<int>(
            std::clamp<Wide>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return PageRect{narrow(left), narrow(top), narrow(right), narrow(bottom)};
}

CouponShape couponShape(const LotteryDefinition& lottery) {
    return CouponShape{lottery.highestNumber, lottery.separateBonusSet ? lottery.bonusSetSize : 0};
}

namespace {

enum class PairRead { Ok, Missing, OutOfRange };

// "x, y" with both values within -limit..limit.
PairRead readPair(const std::string& text, int& x, int& y, int limit) {
    size_t i = skipBlanks(text, 0);
    if (!startsNumber(text, i)) return PairRead::Missing;
    const long vx = std::strtol(text.c_str() + i, nullptr, 10);
    const size_t comma = text.find(',', i);
    if (comma == std::string::npos) return PairRead::Missing;
    i = skipBlanks(text, comma + 1);
    if (!startsNumber(text, i)) return PairRead::Missing;
    const long vy = std::strtol(text.c_str() + i, nullptr, 10);
    if (vx < -limit || vx > limit || vy < -limit || vy > limit) return PairRead::OutOfRange;
    x = static_cast<int>(vx);
    y = static_cast<int>(vy);
    return PairRead::Ok;
}

std::string outOfRangeText(int limit) {
    return strprintf("Coordinates must lie between %d and %d.", -limit, limit);
}

}  // namespace

bool readCouponPair(const std::string& text, int& x, int& y) {
    return readPair(text, x, y, kMaxCouponCoordinate) == PairRead::Ok;
}

CouponBoardTexts couponBoardTexts(const CouponLayout& layout, BoardType t, int numberCount) {
    CouponBoardTexts texts;
    numberCount = std::clamp(numberCount, 0, 100);
    for (int i = 0; i < numberCount; ++i)
        texts.numbers.push_back(pairText(numberPos(layout, t, i)));
    const int boards = std::clamp(layout.boardsPerCoupon, 0, kMaxBoards);
    for (int b = 0; b < boards; ++b) texts.boards.push_back(pairText(boardPos(layout, t, b)));
    texts.margins = pairText(margins(layout, t));
    return texts;
}

CouponLayoutTexts couponLayoutTexts(const CouponLayout& layout) {
    CouponLayoutTexts texts;
    texts.boardsPerCoupon = strprintf("%d", layout.boardsPerCoupon);
    if (layout.solidBlockChar != 0)
        texts.markChar = std::string(1, static_cast<char>(layout.solidBlockChar));
    else
        texts.solidBlock = strprintf("%d, %d", layout.solidBlockFirst, layout.solidBlockSecond);
    texts.couponSize = pairText(layout.dimensions);
    texts.printCouponNumber = layout.printCouponNumber != 0;
    if (texts.printCouponNumber)
        texts.couponNumberPos = strprintf("%d, %d", layout.couponNumberX, layout.couponNumberY);
    return texts;
}

std::string readCouponBoard(const CouponLayoutTexts& texts, const CouponBoardTexts& board,
                            BoardType t, CouponLayout& layout) {
    layout.boardsPerCoupon = std::atoi(texts.boardsPerCoupon.c_str());
    // Boards per coupon first: it says how many board lines there must be.
    if (std::string problem = boardsPerCouponProblem(layout.boardsPerCoupon); !problem.empty())
        return problem;
    int x = 0, y = 0;
    CouponPoint* numbers = numberArray(layout, t);
    const int count = std::min<int>(static_cast<int>(board.numbers.size()), 100);
    for (int i = 0; i < count; ++i) {
        const std::string line = board.numbers[static_cast<size_t>(i)].substr(0, kMaxPairText);
        if (const PairRead r = readPair(line, x, y, kMaxCouponCoordinate); r != PairRead::Ok)
            return r == PairRead::OutOfRange
                       ? outOfRangeText(kMaxCouponCoordinate)
                       : strprintf("A coordinate is missing for number %d.", i + 1);
        numbers[i] = CouponPoint{x, y};
    }
    CouponPoint* boards = boardArray(layout, t);
    const int boardCount = layout.boardsPerCoupon;
    for (int b = 0; b < boardCount; ++b) {
        const std::string line = static_cast<size_t>(b) < board.boards.size()
                                     ? board.boards[static_cast<size_t>(b)]
                                     : "";
        if (const PairRead r = readPair(line.substr(0, kMaxPairText), x, y, kMaxCouponCoordinate);
            r != PairRead::Ok)
            return r == PairRead::OutOfRange
                       ? outOfRangeText(kMaxCouponCoordinate)
                       : strprintf("A coordinate is missing for board %d.", b + 1);
        boards[b] = CouponPoint{x, y};
    }
    if (const PairRead r = readPair(board.margins, x, y, kMaxCouponCoordinate); r != PairRead::Ok)
        return r == PairRead::OutOfRange ? outOfRangeText(kMaxCouponCoordinate)
                                         : "Data for TopLeftMargins.y is missing.";
    marginsOf(layout, t) = CouponPoint{x, y};
    return {};
}

std::string readCouponLayoutFields(const CouponLayoutTexts& texts, CouponLayout& layout) {
    layout.boardsPerCoupon = std::atoi(texts.boardsPerCoupon.c_str());
    if (std::string problem = boardsPerCouponProblem(layout.boardsPerCoupon); !problem.empty())
        return problem;
    int x = 0, y = 0;
    if (!texts.markChar.empty()) {
        layout.solidBlockChar = static_cast<unsigned char>(texts.markChar[0]);
        layout.solidBlockFirst = 0;
        layout.solidBlockSecond = 0;
    } else {
        if (const PairRead r = readPair(texts.solidBlock, x, y, kMaxCouponCoordinate);
            r != PairRead::Ok)
            return r == PairRead::OutOfRange ? outOfRangeText(kMaxCouponCoordinate)
                                             : "Data for Block y is missing.";
        layout.solidBlockFirst = x;
        layout.solidBlockSecond = y;
        layout.solidBlockChar = 0;
    }
    if (const PairRead r = readPair(texts.couponSize, x, y, kMaxCouponCoordinate);
        r != PairRead::Ok)
        return r == PairRead::OutOfRange ? outOfRangeText(kMaxCouponCoordinate)
                                         : "Data for CouponDimensions.y is missing.";
    layout.dimensions = CouponPoint{x, y};
    layout.printCouponNumber = texts.printCouponNumber ? 1 : 0;
    if (texts.printCouponNumber) {
        // The coupon number's place is stored in 16 bits.
        if (const PairRead r = readPair(texts.couponNumberPos, x, y, kMaxCouponNumberCoordinate);
            r != PairRead::Ok)
            return r == PairRead::OutOfRange ? outOfRangeText(kMaxCouponNumberCoordinate)
                                             : "Data for CouponNumber.y is missing.";
        layout.couponNumberX = static_cast<std::int16_t>(x);
        layout.couponNumberY = static_cast<std::int16_t>(y);
    } else {
        layout.couponNumberX = 0;
        layout.couponNumberY = 0;
    }
    return {};
}

int couponCount(long long lineCount, int boardsPerCoupon) {
    if (boardsPerCoupon <= 0 || lineCount <= 0) return 0;
    return static_cast<int>((lineCount + boardsPerCoupon - 1) / boardsPerCoupon);
}

std::string couponTotalText(int total) {
    return strprintf("Total: %d coupons.", total);
}

}  // namespace sorvanta
