#include "core/filters/group_dialog_rows.h"

#include "core/base/numbered_strings.h"
#include "core/filters/catalogue.h"
#include "core/lottery/lottery_definition.h"
#include "core/stats/draw_statistics.h"
#include "core/stats/group_status.h"

namespace sorvanta {

std::string groupDialogCaption(const Catalogue& catalogue, int c) {
    std::string name(catalogue.categoryName(c));
    if (isSpacingCategory(c)) return "Space filter - " + name;
    if (isUserCategory(c)) return "User defined - " + name;
    return name;
}

std::vector<GroupDialogRow> groupDialogRows(const Catalogue& catalogue, const DrawStatistics& stats,
                                            const FilterChoice& choice, int c, int statsRange,
                                            int overduePercent) {
    std::vector<GroupDialogRow> rows;
    if (!isGroupCategory(c)) return rows;
    for (int g = 0; g < kMaxGroups; ++g) {
        if (!catalogue.hasLabel(c, g)) continue;
        GroupDialogRow r;
        r.group = g;
        r.label = catalogue.groupLabel(c, g);
        r.selected = choice.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] != 0;
        r.expectedEvery = catalogue.groupEveryText(c, g);
        r.expectedPercent = catalogue.groupPercentText(c, g);
        const GroupStat gs = stats.hasGroups ? stats.group(c, g) : GroupStat{};
        r.times = strprintf("%d", gs.times);
        r.actualEvery =
            gs.times > 0 ? strprintf("%.1f", static_cast<double>(statsRange) / gs.times) : "-  ";
        r.actualPercent = strprintf("%.1f%%", static_cast<double>(gs.actualPercent));

        const double every = everyFromText(r.expectedEvery);
        const double widened = every * (100 + overduePercent) / 100.0;
        const int since = gs.recentDraws[0] > 0 ? gs.recentDraws[0] : stats.totalDraws;
        if (every > 0 && since > 1.5 * widened)
            r.mark = GroupMark::LongOverdue;
        else if (every > 0 && since > widened)
            r.mark = GroupMark::Overdue;
        else if (gs.recentDraws[0] == 1)
            r.mark = GroupMark::LastDraw;

        for (int i = 0; i < kRecentSlots && gs.recentDraws[static_cast<size_t>(i)] > 0; ++i) {
            const int v = i == 0 ? gs.recentDraws[0]
                                 : gs.recentDraws[static_cast<size_t>(i)] -
                                       gs.recentDraws[static_cast<size_t>(i - 1)];
            IntervalShade shade = IntervalShade::Green;
            if (every == 0)
                shade = IntervalShade::White;
            else if (v > 1.5 * widened)
                shade = IntervalShade::DarkRed;
            else if (v > widened)
                shade = IntervalShade::Red;
            else if (v == 1)
                shade = IntervalShade::Blue;
            r.intervals.push_back({strprintf("%2d", v), shade});
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string actualColumnHead(int statsRange) {
    return strprintf("Actual (%d draws)", statsRange);
}

std::string lastDrawNumbersText(const DrawRecord& d, int balls) {
    if (balls == 5)
        return strprintf("%02hd %02hd %02hd %02hd %02hd", d.numbers[0], d.numbers[1], d.numbers[2],
                         d.numbers[3], d.numbers[4]);
    return strprintf("%02hd %02hd %02hd %02hd %02hd %02hd", d.numbers[0], d.numbers[1],
                     d.numbers[2], d.numbers[3], d.numbers[4], d.numbers[5]);
}

std::string lastDrawDateText(const DrawRecord& d, bool multipleDailyDraws) {
    std::string text = fieldText(d.date);
    if (multipleDailyDraws) text += strprintf("-%d", d.drawOfDay);
    return text;
}

}  // namespace sorvanta
