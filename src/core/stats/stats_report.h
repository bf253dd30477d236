#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/problem.h"
#include "core/base/translation.h"
#include "core/history/draw_record.h"
#include "core/stats/draw_statistics.h"

namespace sorvanta {

class FileSystem;
class UserPrompt;

// The five statistics views, in the order of the main frame's child windows 1..5.
enum class StatsView { GroupStats, NumberStats, DrawsStats, PairsStats, TriadsStats };
inline constexpr int kStatsViewCount = 5;

struct StatsViewInfo {
    std::string_view name;               // "GroupStats": the window placement key
    std::string_view windowTitle;        // "Group Statistics"
    std::string_view fileName;           // "grpstats.txt"
    std::string_view printDocumentName;  // "Group Statistics"
    std::string_view titleFormat;        // "Vandor  -  Group Statistics [Last %d from %d draws]"
    int printJobKind;                    // 1..5
    bool hasSortButton;                  // number, pair and triad views
};
const StatsViewInfo& statsViewInfo(StatsView view);

// The header lines drawn above the text and written into files and printouts
// (three for the number view of a lottery with bonus balls, else two).
std::vector<std::string> statsHeaderLines(StatsView view, bool withBonus);

// One report: what its window shows, its file holds and its printout prints.
struct StatsReport {
    StatsView view = StatsView::GroupStats;
    std::string title;  // the report title with range and draws
    std::vector<std::string> headerLines;
    std::vector<std::string> lines;  // a line beginning "*" is a bold title
};

// The windows show at most this many lines of a report; files and printouts all.
inline constexpr int kMaxShownReportLines = 1500;
inline bool isBoldReportLine(std::string_view line) {
    return !line.empty() && line[0] == '*';
}
// The text drawn for a report line (a bold line without its "*").
inline std::string_view shownReportText(std::string_view line) {
    return isBoldReportLine(line) ? line.substr(1) : line;
}

// The texts the windows show (window titles, the sort button, the hint) are
// English; the windows translate them in the context "StatsView".
// The caption of the sort button: the order one gets by pressing it.
std::string_view sortButtonCaption(bool sortByIntervals);
inline constexpr std::string_view kSortByLabel = SORVANTA_TRANSLATE_NOOP("StatsView", "Sort by");

// What a statistics window shows in place of its report while the lottery has
// no draws on file: the ways to get them (a first line, then one line a way).
const std::vector<std::string>& noDrawsHintLines();

// The report builders; each empties its report first.
void buildGroupReport(const DrawStatistics& stats, StatsReport& report);
void buildDrawsReport(const DrawStatistics& stats, const DrawList& draws, bool multipleDailyDraws,
                      StatsReport& report);
void buildNumberReport(const DrawStatistics& stats, bool sortByIntervals, StatsReport& report);
// On an allocation failure of the sorted copy, "Out of memory." is shown through
// `prompt` (when given) and the report keeps its previous lines.
void buildPairReport(const DrawStatistics& stats, bool sortByIntervals, StatsReport& report,
                     UserPrompt* prompt = nullptr);
void buildTriadReport(const DrawStatistics& stats, bool sortByIntervals, StatsReport& report,
                      UserPrompt* prompt = nullptr);

// The five reports and the order shared by the number, pair and triad views.
struct StatsReports {
    std::array<StatsReport, kStatsViewCount> reports;
    bool sortByIntervals = false;

    StatsReports();
    StatsReport& operator[](StatsView v) { return reports[static_cast<size_t>(v)]; }
    const StatsReport& operator[](StatsView v) const { return reports[static_cast<size_t>(v)]; }
};

// The parts of the statistics (StatsPart bits) a report is built from.
unsigned statsPartsOf(StatsView view);
// Builds the one report `view` (number, pair and triad reports in the order
// `sortByIntervals` gives), as buildAllReports builds it.
void buildReport(StatsView view, const DrawStatistics& stats, const DrawList& draws,
                 bool multipleDailyDraws, bool sortByIntervals, StatsReport& report,
                 UserPrompt* prompt = nullptr);

// Builds all five: group, draws, then number, pair and triad in the current order.
void buildAllReports(const DrawStatistics& stats, const DrawList& draws, bool multipleDailyDraws,
                     StatsReports& reports, UserPrompt* prompt = nullptr);
// The sort button: flips the order and rebuilds the number, pair and triad reports.
void toggleSortOrder(const DrawStatistics& stats, StatsReports& reports,
                     UserPrompt* prompt = nullptr);

// The closing line of report files and printouts.
inline constexpr std::string_view kReportClosingLine = "Sorvanta - lottery statistics by Vandor";
// The rule line under the title and the header lines (83 underscores).
std::string_view reportRuleLine();

// The bytes of a report's text file: title, rule, header lines, rule, every
// line, the closing line; CR LF line ends, code page 1252.
std::string reportFileText(const StatsReport& report);
// The same text with LF line ends (as the report's lines hold them).
std::string reportText(const StatsReport& report);
// Writes a report file at `path` (made writable first). A failure gives the
// common file-error report naming the path; nothing is written then.
Expected<void> writeReportFile(FileSystem& fs, const std::string& path, const StatsReport& report);

}  // namespace sorvanta
