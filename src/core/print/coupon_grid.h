#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/lottery/lottery_definition.h"
#include "core/print/coupon_geometry.h"

namespace sorvanta {

// A coupon layout filled from a grid: most slips lay a board's boxes out in
// rows and columns at even steps, so the centres of two boxes (the first and
// the last) give every other one.
//
// Centres are measured in 0.1 mm from the slip's top-left corner, on the
// first board. A stored number position is a mark's top-left corner inside
// its board, to which the board's position and the board type's top-left
// margins are added (see markRectangle), so a centre C becomes
//     number position = C - (w / 2, h / 2) - margins
// with (w, h) the layout's solid block; board b (0-based) lies at b times the
// offset from one board to the next. The margins are kept as they are: they
// are the printer adjustment that Setup Coupon Print edits.

// The order the numbers run in: across the rows (1, 2, 3 side by side) or down
// the columns (1, 2, 3 one below the other), starting at a corner.
enum class GridRun { AcrossRows, DownColumns };
enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };

struct CouponGridBoard {
    int rows = 1;
    int columns = 1;
    GridRun run = GridRun::AcrossRows;
    GridCorner start = GridCorner::TopLeft;
    CouponPoint first{};  // centre of number 1's box, in the start corner
    CouponPoint last{};   // centre of the grid's last box, in the opposite corner
    friend bool operator==(const CouponGridBoard&, const CouponGridBoard&) = default;
};

struct CouponGrid {
    CouponGridBoard main;
    std::optional<CouponGridBoard> bonus;  // the bonus numbers' boxes, where the slip has them
    int boards = 1;                        // boards per coupon, 1..14
    CouponPoint boardOffset{};             // from one board to the next
};

inline constexpr int kMaxGridSide = 100;

// The centres of numbers 1..count in `board` (entry 0 = number 1). Empty, with
// the reason in `problem`, when the grid is not one: a side outside
// 1..kMaxGridSide, fewer boxes than numbers, or the last box not lying from
// the first towards the opposite corner.
std::vector<CouponPoint> couponGridCentres(const CouponGridBoard& board, int count,
                                           std::string& problem);

// Fills `layout` from `grid` for a lottery of `shape`: the main (and, with
// `grid.bonus`, the bonus) number positions, the board positions of both board
// types and the boards per coupon. The mark size and the margins are read
// from `layout`. Returns the fault's message with `layout` unchanged, or empty.
std::string applyCouponGrid(const CouponGrid& grid, const CouponShape& shape, CouponLayout& layout);

// The centre of number index j's box (0-based) on the first board, as a
// grid's centres are measured: the stored position plus the margins plus half
// the solid block (the inverse of the filling above).
CouponPoint couponBoxCentre(const CouponLayout& layout, BoardType t, int j);

// The grid "Fill from grid" starts with for `layout`: ten numbers to a row,
// across from the top left, the centres of the layout's first and last number
// as they lie now, its boards and the step between its first two boards; the
// bonus boxes likewise when the lottery has them.
CouponGrid suggestedCouponGrid(const CouponLayout& layout, const CouponShape& shape);

// --- The texts of "Fill from grid" (the dialog's boxes, the command's options)

struct CouponGridBoardTexts {
    std::string rows;
    std::string columns;
    GridRun run = GridRun::AcrossRows;
    GridCorner start = GridCorner::TopLeft;
    std::string first;  // "x, y"
    std::string last;   // "x, y"
};
struct CouponGridTexts {
    CouponGridBoardTexts main;
    bool withBonus = false;
    CouponGridBoardTexts bonus;
    std::string boards;
    std::string boardOffset;  // "x, y"
};

// The texts that show `grid`.
CouponGridTexts couponGridTexts(const CouponGrid& grid);
// Reads the texts into `grid`. Returns the message of the first fault (with
// `grid` unchanged), or empty. Sides are whole numbers 1..kMaxGridSide, the
// boards 1..14, centres "x, y" within 0..kMaxCouponCoordinate, the offset
// within -kMaxCouponCoordinate..kMaxCouponCoordinate.
std::string readCouponGridTexts(const CouponGridTexts& texts, CouponGrid& grid);

// The names the command line uses: "across"/"down", "top-left" and the like.
const char* gridRunName(GridRun run);
const char* gridCornerName(GridCorner corner);
std::optional<GridRun> gridRunNamed(const std::string& name);
std::optional<GridCorner> gridCornerNamed(const std::string& name);

}  // namespace sorvanta
