#pragma once

#include <string>
#include <vector>

#include "core/filters/filter_set.h"
#include "core/history/draw_record.h"

namespace sorvanta {

class Catalogue;
struct DrawStatistics;

// What the group selection dialog shows for a category: its caption, one row
// per labelled group with the group's statistics, and for With Last Draw the
// newest draw.

// The mark at the band's left edge.
enum class GroupMark { None, LastDraw, Overdue, LongOverdue };

// The colour of an interval value v (E' = expected interval widened by
// overduePercent): White when the expected interval is 0; DarkRed (192, 64, 64)
// when v > 1.5 E'; Red (255, 32, 32) when v > E'; Blue (0, 64, 255) when v = 1;
// Green (0, 255, 64) otherwise.
enum class IntervalShade { White, DarkRed, Red, Blue, Green };

struct GroupInterval {
    std::string text;  // "%2d"
    IntervalShade shade = IntervalShade::White;
};

struct GroupDialogRow {
    int group = 0;
    std::string label;
    bool selected = false;
    GroupMark mark = GroupMark::None;
    std::string expectedEvery;    // green
    std::string expectedPercent;  // green
    std::string times;            // light blue, "%d"
    std::string actualEvery;      // white, "%.1f" of statsRange / times; "-  " when times is 0
    std::string actualPercent;    // white, "%.1f%%"
    // The current interval, then the gaps between the following occurrences.
    std::vector<GroupInterval> intervals;
};

// "Odd - Even" for 0..16; "Space filter - %s" for 17..21; "User defined - %s"
// for 22 and 23.
std::string groupDialogCaption(const Catalogue& catalogue, int category);

// One row per group of `category` that has a label, in group order.
std::vector<GroupDialogRow> groupDialogRows(const Catalogue& catalogue,
                                            const DrawStatistics& statistics,
                                            const FilterChoice& choice, int category,
                                            int statsRange, int overduePercent);

// "Actual (%d draws)" with statsRange.
std::string actualColumnHead(int statsRange);

// The newest draw beside "Last draw:": "%02hd %02hd ..." (k fields); and beside
// "Date:" its date, with "-%d" and the draw number when the lottery has several
// draws a day.
std::string lastDrawNumbersText(const DrawRecord& draw, int balls);
std::string lastDrawDateText(const DrawRecord& draw, bool multipleDailyDraws);

}  // namespace sorvanta
