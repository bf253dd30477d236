#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/history/draw_record.h"
#include "core/stats/pair_stats.h"
#include "core/stats/recent_draws.h"

namespace sorvanta {

// The figures of the winning numbers chart: how often each number (bonus
// number, pair or triad) was drawn in the newest `range` draws and how recently
// it last came up, each bar in its recency class.

enum class ChartKind { Numbers = 1, Pairs = 2, Triads = 3, Bonus = 4 };

// The six recency classes, in the legend's order.
enum class RecencyClass { LastDraw = 0, Recent, Middle, Older, LongAgo, NotDrawn };
inline constexpr int kRecencyClassCount = 6;

// The class of a bar whose most recent occurrence is at position `v` (0 = never).
RecencyClass recencyClass(int v, const std::array<int, 3>& thresholds);
// The legend text of a class ("Last draw.", "Previous draw.", "Last %d to %d draws.", ...):
// English for the printout and the command line, UTF-8 in the user's language
// for the window.
std::string legendText(RecencyClass c, const std::array<int, 3>& thresholds,
                       TextLanguage language = TextLanguage::English);
// The three bar colours (front, top, side) of a class, as 0xRRGGBB.
std::array<std::uint32_t, 3> classColours(RecencyClass c);

inline constexpr int kChartPairBars = 28;

// One bar: a number (numbers[0]) or a pair or triad (ascending).
struct ChartBar {
    std::array<int, 3> numbers{};
    int count = 0;         // draws of the range holding it (at the ball position)
    RecentDraws recent{};  // its five most recent occurrences over the whole history
    RecencyClass recency = RecencyClass::NotDrawn;
    bool selected = false;  // editors only
    // The number of numbers of the bar: 1, 2 or 3.
    int width() const { return numbers[2] ? 3 : numbers[1] ? 2 : 1; }
};

struct ChartRequest {
    ChartKind kind = ChartKind::Numbers;
    int range = 0;         // newest draws counted; clamped to the history
    int ballPosition = 0;  // numbers only: 0 = all balls, 1..balls = the b-th smallest number
    int highestNumber = 0;
    int ballsDrawn = 6;
    int bonusBallsDrawn = 0;
    int bonusSetSize = 0;  // bonus bars: 1..bonusSetSize
    bool separateBonusSet = false;
    std::array<int, 3> thresholds{};
};

struct ChartFigures {
    ChartRequest request;
    int totalDraws = 0;
    std::vector<ChartBar> bars;
    int maxCount = 0;
    int minCount = 0;
    // The expected count per bar (the blue dotted line): one value for all
    // balls, one per bar for a ball position (0 where the number cannot be there).
    std::vector<double> expected;
    // "&Zoom" may be on: number or bonus bars whose lowest count is at least 2
    // and differs from the highest.
    bool zoomAllowed = false;
    // The chart over a list of lines (line set analysis): counts are lines,
    // and `lines` lines were counted.
    bool lineSet = false;
    std::int64_t lines = 0;
};

// The chart over the newest draws. Pairs and triads: the 28 most frequent of
// the range in the order of computePairStats / computeTriadStats.
ChartFigures computeChart(const DrawList& draws, const ChartRequest& request);

// Sets `maxCount`, `minCount` and `zoomAllowed` from the figures' bars.
void setCountRange(ChartFigures& figures);

// The probability that the i-th smallest number (0-based) of a random line is
// `number`: C(P - number, K - i - 1) * C(number - 1, i) / C(P, K).
double positionProbability(int highest, int balls, int i, int number);

// The caption: "Winning Numbers - Last %d from %d Draws" and its kinds and zoom.
std::string chartCaption(ChartKind kind, bool zoom, int range, int totalDraws);

// The mouse text of a bar (`expected` for numbers).
std::string barText(const ChartFigures& figures, const ChartBar& bar, double expected);

// The range list's items: "Last Draw", "Last %3d Draws" ..., "All %d Draws".
std::vector<std::string> rangeItems(int totalDraws);

// The class a legend button counts a bar in: as its recency class, except that a
// bar last seen beyond the range (or never) belongs to "Not drawn.".
RecencyClass legendClass(const ChartBar& bar, int range);

}  // namespace sorvanta

namespace sorvanta {

// The printed chart needs a printable page of at least 276 x 181 mm (the
// larger layout) or 181 x 231 mm (the smaller). nullopt when the page fits,
// else the message that abandons the printout.
std::optional<std::string> chartPaperProblem(double widthMm, double heightMm);
// Whether the page takes the larger layout.
bool chartLargeLayout(double widthMm, double heightMm);
// The print document's name: "Winning Numbers", "Winning Number Pairs", ...
std::string chartDocumentName(ChartKind kind);

}  // namespace sorvanta
