#pragma once

#include <string>
#include <vector>

#include "core/lottery/lottery_definition.h"
#include "core/print/page.h"

namespace sorvanta {

class SettingsStore;

// Where a coupon's marks go. A coupon layout (the lottery record's coupon
// block) gives, in 0.1 mm, each number's box inside a board, each board's
// place on the coupon and the boards' top-left margins; the printer margins
// and the print mode turn (board, number) into a rectangle on the page.

enum class BoardType { Main, Bonus };

// The coupon print settings (section "Settings"): "Orient" (1 = landscape),
// "InvertPrint" (1 = reverse print), "SideMargin" S and "TopMargin" T.
struct CouponPrintSettings {
    bool landscape = true;
    bool reverse = false;
    int sideMargin = 30;
    int topMargin = 30;
    friend bool operator==(const CouponPrintSettings&, const CouponPrintSettings&) = default;
};
CouponPrintSettings readCouponPrintSettings(const SettingsStore& settings);
void writeCouponPrintSettings(SettingsStore& settings, const CouponPrintSettings& s);

// The mark of number index `j` (0-based) on board `b` of type `t`, in page
// coordinates (y <= 0 downwards). The mark's size is the layout's solid block
// (w = the first value, h = the second).
PageRect markRectangle(const CouponLayout& layout, BoardType t, int b, int j,
                       const CouponPrintSettings& mode);

// The shape of the lottery a coupon serves.
struct CouponShape {
    int highestNumber = 49;
    int bonusSetSize = 0;  // with a separate bonus set, else 0
};
CouponShape couponShape(const LotteryDefinition& lottery);

// --- The Coupon Layout dialog's texts ----------------------------------------

// Reads "x, y": white space, a digit or sign, x, a ",", white space, a digit
// or sign, y. False when the text is not such a pair or a value lies outside
// -kMaxCouponCoordinate..kMaxCouponCoordinate (0.1 mm: ten metres; every value
// within shows as a text the dialog reads back). The coupon number's place is
// held in 16 bits: -kMaxCouponNumberCoordinate..kMaxCouponNumberCoordinate.
inline constexpr int kMaxCouponCoordinate = 99999;
inline constexpr int kMaxCouponNumberCoordinate = 32767;
bool readCouponPair(const std::string& text, int& x, int& y);

// What the dialog shows for one board type: one "x, y" line per number and
// per board, and the margins.
struct CouponBoardTexts {
    std::vector<std::string> numbers;  // one per number of the board type
    std::vector<std::string> boards;   // one per board (at least boardsPerCoupon)
    std::string margins;
};
// The dialog's other fields.
struct CouponLayoutTexts {
    std::string boardsPerCoupon;  // "Boards per coupon"
    std::string solidBlock;       // "x, y"
    std::string markChar;         // one character, or empty
    std::string couponSize;       // "x, y"
    bool printCouponNumber = false;
    std::string couponNumberPos;  // "x, y"
};

// The texts of a board type of `layout`, as the dialog fills its boxes.
CouponBoardTexts couponBoardTexts(const CouponLayout& layout, BoardType t, int numberCount);
CouponLayoutTexts couponLayoutTexts(const CouponLayout& layout);

// Reads a board's texts into `layout` (stopping at the first fault, keeping
// what was read). `boardsPerCoupon` is read from `texts` first (atoi) and
// checked (0..14), since it says how many board lines are read. Returns the
// message of the fault, or empty: "Invalid value for boards per coupon (%d).",
// "A coordinate is missing for number %d.", "... for board %d.", "Data for
// TopLeftMargins.y is missing.", "Coordinates must lie between %d and %d.".
std::string readCouponBoard(const CouponLayoutTexts& texts, const CouponBoardTexts& board,
                            BoardType t, CouponLayout& layout);
// The checks of OK, View and Print after the visible board was read: the
// boards per coupon (0..14), the solid block or mark character, the coupon
// size and the coupon number. Returns the message of the first fault, or empty.
std::string readCouponLayoutFields(const CouponLayoutTexts& texts, CouponLayout& layout);

// --- Coupon pages ---------------------------------------------------------------

// The coupons of `lineCount` lines: ceil(lineCount / boardsPerCoupon).
int couponCount(long long lineCount, int boardsPerCoupon);
// "Total: %d coupons."
std::string couponTotalText(int total);

}  // namespace sorvanta
