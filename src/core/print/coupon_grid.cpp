/*
 * Turns a grid of evenly spaced boxes into the stored mark positions of a coupon layout, and a
 * layout back into a grid a person can edit as texts. Typed texts are read into a grid, its two
 * corner centres are interpolated to one centre per number, and half the mark and the margins are
 * then taken off to give the stored corners. Faults travel as message texts, with an empty string
 * for success. The text readers and the fill work on a local copy and assign it last, so a fault
 * leaves the caller's object as it was.
 */
#include "core/print/coupon_grid.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "core/base/numbered_strings.h"

namespace sorvanta {

namespace {

// The board loop of applyCouponGrid writes one array entry per board up to this bound, so it must
// not exceed the length of the layout's board arrays.
constexpr int kMaxBoards = 14;

// p / q rounded to the nearest whole number, halves away from zero (q > 0).
long long roundedQuotient(long long p, long long q) {
    // Half of q is added before a division that cuts towards zero; negative values are mirrored so
    // that both signs round alike. With q = 2, p = 5 gives 12 / 4 = 3 and p = -5 gives -3.
    return p >= 0 ? (2 * p + q) / (2 * q) : -((-2 * p + q) / (2 * q));
}

// Spelled with a blank for use inside messages; gridCornerName has the hyphenated names that are
// read back.
const char* cornerText(GridCorner c) {
    switch (c) {
        case GridCorner::TopLeft:
            return "top left";
        case GridCorner::TopRight:
            return "top right";
        case GridCorner::BottomLeft:
            return "bottom left";
        case GridCorner::BottomRight:
            return "bottom right";
    }
    return "";
}

// This and startsTop choose the sign that the way from the first box to the last must have in
// couponGridCentres.
bool startsLeft(GridCorner c) {
    return c == GridCorner::TopLeft || c == GridCorner::BottomLeft;
}
bool startsTop(GridCorner c) {
    return c == GridCorner::TopLeft || c == GridCorner::TopRight;
}

// A whole number, blanks around it allowed.
bool readWhole(const std::string& text, long& value) {
    const char* s = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*s))) ++s;
    // Without this test an empty text would pass as 0, since strtol would leave end at the
    // terminator. A lone sign gets through here but fails at the last check, because strtol then
    // leaves end on the sign.
    if (!std::isdigit(static_cast<unsigned char>(*s)) && *s != '-' && *s != '+') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so an old value would look
    // like a fault.
    errno = 0;
    value = std::strtol(s, &end, 10);
    if (errno != 0) return false;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    return *end == 0;
}

std::string readSide(const std::string& text, const char* what, int& side) {
    long v = 0;
    // The range is checked while the value is still a long, before the cast to int could change
    // it.
    if (!readWhole(text, v) || v < 1 || v > kMaxGridSide)
        return strprintf("%s must be a whole number between 1 and %d.", what, kMaxGridSide);
    side = static_cast<int>(v);
    return {};
}

std::string readPoint(const std::string& text, const char* what, int low, CouponPoint& p) {
    int x = 0, y = 0;
    // Only the lower bound needs a test here, because readCouponPair already refuses values beyond
    // kMaxCouponCoordinate. Centres pass 0 as low, the board offset a negative limit.
    if (!readCouponPair(text, x, y) || x < low || y < low)
        return strprintf("%s: enter \"x, y\" in 0.1 mm, each between %d and %d.", what, low,
                         kMaxCouponCoordinate);
    p = CouponPoint{x, y};
    return {};
}

// The fields are read in a fixed order and the first fault stops the rest, so one message names
// one field. b is assigned only when all four fields are good.
std::string readBoardTexts(const CouponGridBoardTexts& t, bool bonus, CouponGridBoard& b) {
    CouponGridBoard read;
    read.run = t.run;
    read.start = t.start;
    std::string problem = readSide(t.rows, bonus ? "Bonus rows" : "Rows", read.rows);
    if (problem.empty())
        problem = readSide(t.columns, bonus ? "Bonus columns" : "Columns", read.columns);
    if (problem.empty())
        problem = readPoint(t.first, bonus ? "First bonus box" : "First box", 0, read.first);
    if (problem.empty())
        problem = readPoint(t.last, bonus ? "Last bonus box" : "Last box", 0, read.last);
    if (problem.empty()) b = read;
    return problem;
}

CouponGridBoardTexts boardTexts(const CouponGridBoard& b) {
    // The values must stand in the member order of CouponGridBoardTexts. The points are written as
    // "x, y", the form that readCouponPair takes back.
    return CouponGridBoardTexts{strprintf("%d", b.rows),
                                strprintf("%d", b.columns),
                                b.run,
                                b.start,
                                strprintf("%d, %d", b.first.x, b.first.y),
                                strprintf("%d, %d", b.last.x, b.last.y)};
}

// Takes a long long so that sums and products can be tested before they are narrowed to int.
bool withinLimit(long long v) {
    return v >= -kMaxCouponCoordinate && v <= kMaxCouponCoordinate;
}

}  // namespace

std::vector<CouponPoint> couponGridCentres(const CouponGridBoard& board, int count,
                                           std::string& problem) {
    // Callers tell success by an empty problem and not by the result, because a count of 0 also
    // gives an empty list.
    problem.clear();
    const int rows = board.rows;
    const int columns = board.columns;
    if (rows < 1 || columns < 1 || rows > kMaxGridSide || columns > kMaxGridSide) {
        problem =
            strprintf("A board has 1 to %d rows and 1 to %d columns.", kMaxGridSide, kMaxGridSide);
        return {};
    }
    // The sides were limited to kMaxGridSide above, so the product is at most 10000 and cannot
    // overflow.
    if (count > rows * columns) {
        problem = strprintf(
            "A grid of %d rows and %d columns holds %d boxes, fewer than the %d "
            "numbers.",
            rows, columns, rows * columns, count);
        return {};
    }
    // The last box lies from the first towards the opposite corner: to its
    // right when the numbers start on the left, below it when they start at
    // the top. A side of one box has no such direction.
    const long long dx = static_cast<long long>(board.last.x) - board.first.x;
    const long long dy = static_cast<long long>(board.last.y) - board.first.y;
    const bool xFits = columns == 1 || (startsLeft(board.start) ? dx > 0 : dx < 0);
    const bool yFits = rows == 1 || (startsTop(board.start) ? dy > 0 : dy < 0);
    if (!xFits || !yFits) {
        const char* across = startsLeft(board.start) ? "right of" : "left of";
        const char* down = startsTop(board.start) ? "below" : "above";
        // Names only the directions that count: a single row is told "right of" or "left of", a
        // single column "below" or "above".
        std::string where;
        if (columns > 1 && rows > 1)
            where = strprintf("%s and %s", across, down);
        else
            where = columns > 1 ? across : down;
        problem = strprintf(
            "The last box must lie %s the first: the numbers start at the %s "
            "corner.",
            where.c_str(), cornerText(board.start));
        return {};
    }
    std::vector<CouponPoint> centres;
    // A negative count would become a huge size_t; as 0 it reserves nothing, and the loop does not
    // run either.
    centres.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // With 5 rows of 10, index 23 (number 24) lies in row 2, column 3 when running across, and
        // in row 3, column 4 when running down the columns.
        const int row = board.run == GridRun::AcrossRows ? i / columns : i % rows;
        const int column = board.run == GridRun::AcrossRows ? i % columns : i / rows;
        // Each position is worked out from the whole distance and not by adding up a rounded step,
        // so errors do not build up and the last column lands exactly on the last box. With 10
        // columns and dx = 500, column 4 lies at 2000 / 9 = 222 and column 9 at 500. A single
        // column would divide by zero, hence the 0.
        const long long x = columns == 1 ? 0 : roundedQuotient(column * dx, columns - 1);
        const long long y = rows == 1 ? 0 : roundedQuotient(row * dy, rows - 1);
        centres.push_back(
            CouponPoint{board.first.x + static_cast<int>(x), board.first.y + static_cast<int>(y)});
    }
    return centres;
}

std::string applyCouponGrid(const CouponGrid& grid, const CouponShape& shape,
                            CouponLayout& layout) {
    if (grid.boards < 1 || grid.boards > kMaxBoards)
        return strprintf("Invalid value for boards per coupon (%d).", grid.boards);
    if (grid.bonus && shape.bonusSetSize <= 0)
        return "The lottery has no separate set of bonus numbers.";
    // Keeps the number of entries written within the 100 positions per board type that
    // couponBoxCentre also indexes.
    const int mainCount = std::clamp(shape.highestNumber, 0, 100);
    const int bonusCount = std::clamp(shape.bonusSetSize, 0, 100);
    std::string problem;
    const std::vector<CouponPoint> mainCentres = couponGridCentres(grid.main, mainCount, problem);
    if (!problem.empty()) return problem;
    std::vector<CouponPoint> bonusCentres;
    if (grid.bonus) {
        bonusCentres = couponGridCentres(*grid.bonus, bonusCount, problem);
        if (!problem.empty()) return "Bonus numbers: " + problem;
    }

    // Starting from a copy keeps what the grid does not set, such as the margins, the mark size
    // and the positions beyond the numbers placed.
    CouponLayout filled = layout;
    auto outOfRange = [] {
        return strprintf("Coordinates must lie between %d and %d.", -kMaxCouponCoordinate,
                         kMaxCouponCoordinate);
    };
    // Whole-number halves: a mark 25 wide gives 12. couponBoxCentre adds the same half, so a
    // centre comes back unchanged.
    const long long halfW = layout.solidBlockFirst / 2;
    const long long halfH = layout.solidBlockSecond / 2;
    auto place = [&](const std::vector<CouponPoint>& centres, const CouponPoint& margins,
                     CouponPoint* out) {
        // A centre at 200 with a mark 30 wide and a margin of 40 is stored as 200 - 15 - 40 = 145.
        // Entries written before a failure do no harm, as they go into the copy that is then
        // dropped.
        for (size_t j = 0; j < centres.size(); ++j) {
            const long long x = centres[j].x - halfW - margins.x;
            const long long y = centres[j].y - halfH - margins.y;
            if (!withinLimit(x) || !withinLimit(y)) return false;
            out[j] = CouponPoint{static_cast<int>(x), static_cast<int>(y)};
        }
        return true;
    };
    if (!place(mainCentres, layout.mainMargins, filled.mainNumbers)) return outOfRange();
    if (grid.bonus && !place(bonusCentres, layout.bonusMargins, filled.bonusNumbers))
        return outOfRange();
    // Board 0 lies at 0, 0 and the others at multiples of the offset: with an offset of 0, 600 the
    // third board lies at 0, 1200. Bonus boards get the same places as the main boards.
    for (int b = 0; b < grid.boards; ++b) {
        const long long x = static_cast<long long>(b) * grid.boardOffset.x;
        const long long y = static_cast<long long>(b) * grid.boardOffset.y;
        if (!withinLimit(x) || !withinLimit(y))
            return strprintf("Board %d lies beyond the coordinates' limit (%d to %d).", b + 1,
                             -kMaxCouponCoordinate, kMaxCouponCoordinate);
        filled.mainBoards[b] = CouponPoint{static_cast<int>(x), static_cast<int>(y)};
        if (grid.bonus) filled.bonusBoards[b] = filled.mainBoards[b];
    }
    filled.boardsPerCoupon = grid.boards;
    layout = filled;
    return {};
}

CouponPoint couponBoxCentre(const CouponLayout& layout, BoardType t, int j) {
    // An index outside 0..99 is moved to the nearest entry, so the array access stays in bounds.
    j = std::clamp(j, 0, 99);
    const bool main = t == BoardType::Main;
    const CouponPoint& n = main ? layout.mainNumbers[j] : layout.bonusNumbers[j];
    const CouponPoint& m = main ? layout.mainMargins : layout.bonusMargins;
    const long long x = static_cast<long long>(n.x) + m.x + layout.solidBlockFirst / 2;
    const long long y = static_cast<long long>(n.y) + m.y + layout.solidBlockSecond / 2;
    // The sum of stored values may exceed an int, so it is held at the int limits instead of
    // wrapping.
    auto narrow = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    };
    return CouponPoint{narrow(x), narrow(y)};
}

CouponGrid suggestedCouponGrid(const CouponLayout& layout, const CouponShape& shape) {
    // Centres the texts can show and read back.
    auto shown = [](CouponPoint p) {
        return CouponPoint{std::clamp(p.x, 0, kMaxCouponCoordinate),
                           std::clamp(p.y, 0, kMaxCouponCoordinate)};
    };
    auto board = [&](int count, BoardType t) {
        CouponGridBoard b;
        // At least one number, so that columns is not 0 in the division below. A count of 49 gives
        // 10 columns and (49 + 9) / 10 = 5 rows; a count of 5 gives one row of 5.
        count = std::clamp(count, 1, 100);
        b.columns = std::min(count, 10);
        b.rows = (count + b.columns - 1) / b.columns;
        b.first = shown(couponBoxCentre(layout, t, 0));
        b.last = shown(couponBoxCentre(layout, t, count - 1));
        return b;
    };
    CouponGrid grid;
    grid.main = board(shape.highestNumber, BoardType::Main);
    if (shape.bonusSetSize > 0) grid.bonus = board(shape.bonusSetSize, BoardType::Bonus);
    grid.boards = std::clamp(layout.boardsPerCoupon, 1, kMaxBoards);
    // The step can be measured only between two boards. With fewer, or with a step beyond the
    // limit, the offset stays 0, 0.
    if (layout.boardsPerCoupon >= 2 && layout.boardsPerCoupon <= kMaxBoards) {
        const long long dx =
            static_cast<long long>(layout.mainBoards[1].x) - layout.mainBoards[0].x;
        const long long dy =
            static_cast<long long>(layout.mainBoards[1].y) - layout.mainBoards[0].y;
        if (withinLimit(dx) && withinLimit(dy))
            grid.boardOffset = CouponPoint{static_cast<int>(dx), static_cast<int>(dy)};
    }
    return grid;
}

CouponGridTexts couponGridTexts(const CouponGrid& grid) {
    CouponGridTexts t;
    t.main = boardTexts(grid.main);
    t.withBonus = grid.bonus.has_value();
    // Without a bonus board the boxes still get texts, those of a default board of one row and one
    // column.
    t.bonus = boardTexts(grid.bonus.value_or(CouponGridBoard{}));
    t.boards = strprintf("%d", grid.boards);
    t.boardOffset = strprintf("%d, %d", grid.boardOffset.x, grid.boardOffset.y);
    return t;
}

std::string readCouponGridTexts(const CouponGridTexts& texts, CouponGrid& grid) {
    CouponGrid read;
    if (std::string p = readBoardTexts(texts.main, false, read.main); !p.empty()) return p;
    // The bonus texts are looked at only when they are switched on, so unreadable ones do not
    // block the main board.
    if (texts.withBonus) {
        CouponGridBoard bonus;
        if (std::string p = readBoardTexts(texts.bonus, true, bonus); !p.empty()) return p;
        read.bonus = bonus;
    }
    long boards = 0;
    if (!readWhole(texts.boards, boards) || boards < 1 || boards > kMaxBoards)
        return strprintf("Boards must be a whole number between 1 and %d.", kMaxBoards);
    read.boards = static_cast<int>(boards);
    // Negative values are allowed because the next board may lie to the left of or above the one
    // before.
    if (std::string p = readPoint(texts.boardOffset, "Offset to the next board",
                                  -kMaxCouponCoordinate, read.boardOffset);
        !p.empty())
        return p;
    grid = read;
    return {};
}

const char* gridRunName(GridRun run) {
    return run == GridRun::AcrossRows ? "across" : "down";
}

const char* gridCornerName(GridCorner corner) {
    switch (corner) {
        case GridCorner::TopLeft:
            return "top-left";
        case GridCorner::TopRight:
            return "top-right";
        case GridCorner::BottomLeft:
            return "bottom-left";
        case GridCorner::BottomRight:
            return "bottom-right";
    }
    return "";
}

std::optional<GridRun> gridRunNamed(const std::string& name) {
    if (name == "across") return GridRun::AcrossRows;
    if (name == "down") return GridRun::DownColumns;
    return std::nullopt;
}

std::optional<GridCorner> gridCornerNamed(const std::string& name) {
    // Compares with gridCornerName itself, so reading and writing share one spelling. A new corner
    // must be added to this list to be found.
    for (GridCorner c : {GridCorner::TopLeft, GridCorner::TopRight, GridCorner::BottomLeft,
                         GridCorner::BottomRight})
        if (name == gridCornerName(c)) return c;
    return std::nullopt;
}

}  // namespace sorvanta
