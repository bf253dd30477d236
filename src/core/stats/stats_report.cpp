#include "core/stats/stats_report.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <numeric>
#include <string>

#include "core/base/file_error.h"
#include "core/base/file_system.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/base/user_prompt.h"

namespace sorvanta {
namespace {

const std::array<StatsViewInfo, kStatsViewCount> kViews = {{
    {"GroupStats", SORVANTA_TRANSLATE_NOOP("StatsView", "Group Statistics"), "grpstats.txt",
     "Group Statistics", "Vandor  -  Group Statistics [Last %d from %d draws]", 1, false},
    {"NumberStats", SORVANTA_TRANSLATE_NOOP("StatsView", "Winning Numbers"), "numstats.txt",
     "Winning Number Statistics", "Vandor - Winning Number Statistics [Last %d from %d draws]", 2,
     true},
    {"DrawsStats", SORVANTA_TRANSLATE_NOOP("StatsView", "Draws Statistics"), "drwstats.txt",
     "Draws Statistics", "Vandor  -  Draws Statistics [Last %d from %d draws]", 3, false},
    {"PairsStats", SORVANTA_TRANSLATE_NOOP("StatsView", "Winning Pairs"), "prstats.txt",
     "Winning Number Pair Statistics",
     "Vandor - Winning Number Pairs Statistics [Last %d from %d draws]", 4, true},
    {"TriadsStats", SORVANTA_TRANSLATE_NOOP("StatsView", "Winning Triads"), "trdstats.txt",
     "Winning Number Triads Statistics",
     "Vandor - Winning Number Triads Statistics [Last %d from %d draws]", 5, true},
}};

// Draw lines of 6-ball and 5-ball lotteries (printf formats), written by
// buildDrawsReport field by field:
//   " %s %02hd %02hd %02hd %02hd %02hd %02hd %s %s  %s  %3d   %3d     %2d    %2d      %2d      %2d"
//   " %s %02hd %02hd %02hd %02hd %02hd %s    %s  %s  %3d   %3d     %2d    %2d      %2d      %2d"
constexpr int kSpacingFirst = 17;
constexpr int kUserFirst = 22;

}  // namespace

const StatsViewInfo& statsViewInfo(StatsView view) {
    return kViews[static_cast<size_t>(view)];
}

std::vector<std::string> statsHeaderLines(StatsView view, bool withBonus) {
    switch (view) {
        case StatsView::GroupStats:
            return {"                         Expected           Actual",
                    "  Group           Lines     %   Every  Times   %   Draw History (all draws)"};
        case StatsView::NumberStats:
            if (!withBonus) return {"        Times", " Number Drawn   Draw History (all draws)"};
            return {"                   Winning Entry                       Bonus",
                    "        Times                              Times",
                    " Number Drawn   Draw History (all draws)   Drawn  Draw History (all draws)"};
        case StatsView::DrawsStats:
            return {
                "                                        Odd-   Low-   Line  Line                  "
                "       Long",
                "  Date        Numbers                   Even   High   Sum   Width  Cold Neutral "
                "Overdue Overdue"};
        case StatsView::PairsStats:
            return {"                  Times",
                    " Number Pairs     Drawn         Draw History (all draws)"};
        case StatsView::TriadsStats:
            return {"                  Times",
                    " Number Triads    Drawn         Draw History (all draws)"};
    }
    return {};
}

std::string_view sortButtonCaption(bool sortByIntervals) {
    return sortByIntervals ? SORVANTA_TRANSLATE_NOOP("StatsView", "Times Drawn")
                           : SORVANTA_TRANSLATE_NOOP("StatsView", "Draw Intervals");
}

const std::vector<std::string>& noDrawsHintLines() {
    static const std::vector<std::string> kLines = {
        SORVANTA_TRANSLATE_NOOP(
            "StatsView",
            "There are no draws on file for this lottery yet. The statistics need past draws:"),
        SORVANTA_TRANSLATE_NOOP("StatsView",
                                "Analysis > History, then Add Line: type in the draws one by one."),
        SORVANTA_TRANSLATE_NOOP(
            "StatsView", "Analysis > Import History Data: read past draws from a text file."),
    };
    return kLines;
}

std::string_view reportRuleLine() {
    static const std::string kRule(83, '_');
    return kRule;
}

namespace {

void startReport(const DrawStatistics& stats, StatsView view, StatsReport& report) {
    report.view = view;
    report.lines.clear();
    report.headerLines = statsHeaderLines(view, stats.hasBonus());
    const std::string format(statsViewInfo(view).titleFormat);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    report.title = strprintf(format.c_str(), stats.statsRange, stats.totalDraws);
#pragma GCC diagnostic pop
}

}  // namespace

void buildGroupReport(const DrawStatistics& stats, StatsReport& report) {
    startReport(stats, StatsView::GroupStats, report);
    // The Every and Times columns are 7 and 3 wide; a figure that fills its
    // column (an Every of 14782.0, a group drawn 956 times in a long history)
    // widens the column by what it needs to stay a space clear of the next.
    int everyWidth = 7, timesWidth = 3;
    for (int c = 0; c < kStatsCategories; ++c)
        for (int g = 0; g < kStatsGroups; ++g) {
            const GroupExpectation& e = stats.expectation(c, g);
            if (e.label.empty()) continue;
            const std::string& every = e.expectedEvery;
            const size_t from = every.find_first_not_of(' ');
            const size_t shown =
                from == std::string::npos ? 0 : every.find_last_not_of(' ') - from + 1;
            everyWidth = std::max(everyWidth, static_cast<int>(shown) + 1);
            timesWidth = std::max(
                timesWidth, static_cast<int>(std::to_string(stats.group(c, g).times).size()) + 1);
        }
    const int wideEvery = everyWidth - 7, wideTimes = timesWidth - 3;
    if (wideEvery > 0 || wideTimes > 0) {
        std::string& columns = report.headerLines[1];
        columns.insert(columns.find("Times"), static_cast<size_t>(wideTimes), ' ');
        columns.insert(columns.find("Every"), static_cast<size_t>(wideEvery), ' ');
        std::string& over = report.headerLines[0];
        over.insert(over.find("Actual"), static_cast<size_t>(wideEvery + wideTimes), ' ');
    }
    for (int c = 0; c < kStatsCategories; ++c) {
        if (c == kOuterInnerCategory && !stats.catalogue.outerInnerAvailable) continue;
        if (c == kSpacingFirst || c == kUserFirst) {
            report.lines.emplace_back();
            report.lines.emplace_back(c == kSpacingFirst
                                          ? "*                          Spacing filters"
                                          : "*                          User defined filters");
        }
        bool first = true;
        for (int g = 0; g < kStatsGroups; ++g) {
            const GroupExpectation& e = stats.expectation(c, g);
            if (e.label.empty()) continue;
            if (first) {
                report.lines.emplace_back();
                report.lines.push_back("*" + stats.catalogue.categoryNames[static_cast<size_t>(c)]);
                report.lines.emplace_back();
                first = false;
            }
            const GroupStat& s = stats.group(c, g);
            report.lines.push_back(strprintf(
                " %-11s %10s %6s %*s %*d %5.1f%% %s", e.label.c_str(), e.expectedLines.c_str(),
                e.expectedPercent.c_str(), everyWidth, e.expectedEvery.c_str(), timesWidth, s.times,
                static_cast<double>(s.actualPercent), drawHistoryText(s.recentDraws).c_str()));
        }
    }
}

namespace {

// printf's "%0Nd" (zeros) or "%Nd" (blanks) of `v`, appended.
void appendNumber(std::string& out, int v, int width, char pad) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    (void)ec;
    const auto length = static_cast<int>(end - digits);
    const bool negative = v < 0;
    if (pad == '0' && negative) {
        out += '-';
        out.append(static_cast<size_t>(std::max(0, width - length)), '0');
        out.append(digits + 1, end);
        return;
    }
    out.append(static_cast<size_t>(std::max(0, width - length)), pad);
    out.append(digits, end);
}

}  // namespace

void buildDrawsReport(const DrawStatistics& stats, const DrawList& draws, bool multipleDailyDraws,
                      StatsReport& report) {
    startReport(stats, StatsView::DrawsStats, report);
    const size_t shown = std::min({static_cast<size_t>(std::max(stats.statsRange, 0)), draws.size(),
                                   stats.drawStatus.size(), stats.drawGroups.size()});
    report.lines.reserve(shown);
    std::string line;
    for (size_t i = 0; i < shown; ++i) {
        const DrawRecord& d = draws[i];
        const int k = stats.ballsDrawn == 5 ? 5 : 6;
        int sum = 0;
        for (int j = 0; j < k; ++j) sum += d.numbers[j];
        const int width = d.numbers[k - 1] - d.numbers[0];
        const auto label = [&](int c) -> const std::string& {
            static const std::string kNone;
            const int g = stats.drawGroups[i][static_cast<size_t>(c)];
            return g >= 0 && g < kStatsGroups ? stats.expectation(c, g).label : kNone;
        };
        const DrawStatusCounts& s = stats.drawStatus[i];
        line.clear();
        line += ' ';
        line += fieldText(d.date);
        if (multipleDailyDraws) {
            line += '-';
            appendNumber(line, d.drawOfDay, 0, ' ');
        } else {
            line += "  ";
        }
        for (int j = 0; j < k; ++j) {
            line += ' ';
            appendNumber(line, d.numbers[j], 2, '0');
        }
        line += ' ';
        if (stats.bonusBallsDrawn == 1) {
            line += '(';
            appendNumber(line, d.bonus[0], 2, '0');
            line += ")   ";
        } else if (stats.bonusBallsDrawn == 2) {
            line += '(';
            appendNumber(line, d.bonus[0], 2, '0');
            line += ',';
            appendNumber(line, d.bonus[1], 2, '0');
            line += ')';
        } else {
            line += "       ";
        }
        line += k == 6 ? " " : "    ";
        line += label(0);
        line += "  ";
        line += label(1);
        line += "  ";
        appendNumber(line, sum, 3, ' ');
        line += "   ";
        appendNumber(line, width, 3, ' ');
        line += "     ";
        appendNumber(line, s.cold, 2, ' ');
        line += "    ";
        appendNumber(line, s.neutral, 2, ' ');
        line += "      ";
        appendNumber(line, s.overdue, 2, ' ');
        line += "      ";
        appendNumber(line, s.longOverdue, 2, ' ');
        report.lines.push_back(line);
    }
}

void buildNumberReport(const DrawStatistics& stats, bool sortByIntervals, StatsReport& report) {
    startReport(stats, StatsView::NumberStats, report);
    if (stats.statsRange <= 0) return;
    const int top = std::clamp(stats.highestNumber, 0, 60);
    std::vector<int> order(static_cast<size_t>(top));
    std::iota(order.begin(), order.end(), 1);
    const auto& n = stats.numbers;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const NumberStat& x = n[static_cast<size_t>(a)];
        const NumberStat& y = n[static_cast<size_t>(b)];
        if (!sortByIntervals && x.timesDrawn != y.timesDrawn) return x.timesDrawn > y.timesDrawn;
        const int c = compareRecentAsZero(x.recentDraws, y.recentDraws);
        if (c != 0) return c < 0;
        return a < b;
    });
    for (int number : order) {
        const NumberStat& s = n[static_cast<size_t>(number)];
        std::string line = strprintf(" %2d     %3d   %-24s", number, s.timesDrawn,
                                     drawHistoryText(s.recentDraws).c_str());
        if (stats.hasBonus()) {
            const NumberStat& b = stats.bonusNumbers[static_cast<size_t>(number)];
            line +=
                strprintf("     %3d   %s", b.timesDrawn, drawHistoryText(b.recentDraws).c_str());
        }
        report.lines.push_back(std::move(line));
    }
}

namespace {

void buildTupleReport(const DrawStatistics& stats, StatsView view,
                      const std::vector<PairStat>& list, bool sortByIntervals, StatsReport& report,
                      UserPrompt* prompt) {
    std::vector<PairStat> sorted;
    if (sortByIntervals) {
        try {
            sorted = sortedByIntervals(list);
        } catch (const std::bad_alloc&) {
            if (prompt) prompt->inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
            return;
        }
    }
    const std::vector<PairStat>& shown = sortByIntervals ? sorted : list;
    startReport(stats, view, report);
    for (size_t i = 0; i < shown.size() && i < kPairListCapacity; ++i) {
        const PairStat& p = shown[i];
        if (p.times == 0) break;
        const std::string history = drawHistoryText(p.recentDraws);
        if (view == StatsView::PairsStats)
            report.lines.push_back(strprintf(" %2d,%2d           %4d         %s", p.numbers[0],
                                             p.numbers[1], p.times, history.c_str()));
        else
            report.lines.push_back(strprintf(" %2d,%2d,%2d        %4d         %s", p.numbers[0],
                                             p.numbers[1], p.numbers[2], p.times, history.c_str()));
    }
}

}  // namespace

void buildPairReport(const DrawStatistics& stats, bool sortByIntervals, StatsReport& report,
                     UserPrompt* prompt) {
    buildTupleReport(stats, StatsView::PairsStats, stats.pairs, sortByIntervals, report, prompt);
}

void buildTriadReport(const DrawStatistics& stats, bool sortByIntervals, StatsReport& report,
                      UserPrompt* prompt) {
    buildTupleReport(stats, StatsView::TriadsStats, stats.triads, sortByIntervals, report, prompt);
}

StatsReports::StatsReports() {
    for (int v = 0; v < kStatsViewCount; ++v) {
        reports[static_cast<size_t>(v)].view = static_cast<StatsView>(v);
        reports[static_cast<size_t>(v)].headerLines =
            statsHeaderLines(static_cast<StatsView>(v), false);
    }
}

void buildAllReports(const DrawStatistics& stats, const DrawList& draws, bool multipleDailyDraws,
                     StatsReports& reports, UserPrompt* prompt) {
    buildGroupReport(stats, reports[StatsView::GroupStats]);
    buildDrawsReport(stats, draws, multipleDailyDraws, reports[StatsView::DrawsStats]);
    buildNumberReport(stats, reports.sortByIntervals, reports[StatsView::NumberStats]);
    buildPairReport(stats, reports.sortByIntervals, reports[StatsView::PairsStats], prompt);
    buildTriadReport(stats, reports.sortByIntervals, reports[StatsView::TriadsStats], prompt);
}

unsigned statsPartsOf(StatsView view) {
    switch (view) {
        case StatsView::GroupStats:
            return kPartGroups;
        case StatsView::NumberStats:
            return kPartNumbers;
        case StatsView::DrawsStats:
            return kPartDrawStatus;
        case StatsView::PairsStats:
            return kPartPairs;
        case StatsView::TriadsStats:
            return kPartTriads;
    }
    return kPartAll;
}

void buildReport(StatsView view, const DrawStatistics& stats, const DrawList& draws,
                 bool multipleDailyDraws, bool sortByIntervals, StatsReport& report,
                 UserPrompt* prompt) {
    switch (view) {
        case StatsView::GroupStats:
            buildGroupReport(stats, report);
            return;
        case StatsView::NumberStats:
            buildNumberReport(stats, sortByIntervals, report);
            return;
        case StatsView::DrawsStats:
            buildDrawsReport(stats, draws, multipleDailyDraws, report);
            return;
        case StatsView::PairsStats:
            buildPairReport(stats, sortByIntervals, report, prompt);
            return;
        case StatsView::TriadsStats:
            buildTriadReport(stats, sortByIntervals, report, prompt);
            return;
    }
}

void toggleSortOrder(const DrawStatistics& stats, StatsReports& reports, UserPrompt* prompt) {
    reports.sortByIntervals = !reports.sortByIntervals;
    buildNumberReport(stats, reports.sortByIntervals, reports[StatsView::NumberStats]);
    buildPairReport(stats, reports.sortByIntervals, reports[StatsView::PairsStats], prompt);
    buildTriadReport(stats, reports.sortByIntervals, reports[StatsView::TriadsStats], prompt);
}

std::string reportFileText(const StatsReport& report) {
    return toCrLf(reportText(report));
}

std::string reportText(const StatsReport& report) {
    size_t size = report.title.size() + 3 * reportRuleLine().size() + 64;
    for (const std::string& h : report.headerLines) size += h.size() + 1;
    for (const std::string& l : report.lines) size += l.size() + 1;
    std::string text;
    text.reserve(size);
    text += "\n" + report.title + "\n\n";
    text += reportRuleLine();
    text += "\n";
    for (const std::string& h : report.headerLines) (text += h) += '\n';
    text += reportRuleLine();
    text += "\n\n";
    for (const std::string& l : report.lines) (text += l) += '\n';
    text += "\n";
    text += kReportClosingLine;
    text += "\n";
    return text;
}

Expected<void> writeReportFile(FileSystem& fs, const std::string& path, const StatsReport& report) {
    fs.makeWritable(path);
    FileError error;
    if (!writeWholeFile(fs, path, reportFileText(report), &error)) {
        if (error.fileName.empty()) error.fileName = path;
        return fileProblem(error);
    }
    return {};
}

}  // namespace sorvanta
