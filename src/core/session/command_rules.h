#pragma once

#include <array>
#include <string>

#include "core/session/workspace.h"

namespace sorvanta {

// Numbers of the main frame's commands.
namespace cmd {
inline constexpr int kOpenLottery = 32861;
inline constexpr int kEditLottery = 32866;
inline constexpr int kNewLottery = 32863;
inline constexpr int kOpenFilterFile = 32797;
inline constexpr int kNewFilterFile = 32798;
inline constexpr int kExportWorkingFile = 32809;
inline constexpr int kImportWorkingFile = 32810;
inline constexpr int kPrintLines = 32815;
inline constexpr int kLinesToFile = 32897;
inline constexpr int kLinesToCsv = 33011;
inline constexpr int kLanguage = 33012;
inline constexpr int kPrintGroupStats = 32819;
inline constexpr int kGroupStatsToFile = 32820;
inline constexpr int kPrintNumberStats = 32821;
inline constexpr int kNumberStatsToFile = 32822;
inline constexpr int kPrintDrawsStats = 32824;
inline constexpr int kDrawsStatsToFile = 32825;
inline constexpr int kPrintPairStats = 32835;
inline constexpr int kPairStatsToFile = 32836;
inline constexpr int kPrintTriadStats = 32837;
inline constexpr int kTriadStatsToFile = 32838;
inline constexpr int kExit = 57665;
inline constexpr int kQuickStartWizard = 32883;
inline constexpr int kHotAndColdFilters = 32906;
inline constexpr int kHotNumberSets = 32911;
inline constexpr int kRemoveCurrentFilters = 32783;
inline constexpr int kCopyFilterSet = 32935;
inline constexpr int kPasteFilterSet = 32936;
inline constexpr int kLoadFilterSet = 32784;
inline constexpr int kLoadLineSet = 32795;
inline constexpr int kSaveCurrentFilters = 32782;
inline constexpr int kSaveCurrentLines = 32826;
inline constexpr int kDeleteFilterSet = 32793;
inline constexpr int kDeleteLineSet = 32796;
inline constexpr int kLineEditor = 32828;
inline constexpr int kDayFirstDates = 32868;
inline constexpr int kMonthFirstDates = 32869;
inline constexpr int kOneClickPrediction = 32940;
inline constexpr int kLineAnalyser = 32778;
inline constexpr int kHistory = 32779;
inline constexpr int kWinningNumbers = 32804;
inline constexpr int kWinningFilters = 32829;
inline constexpr int kFiltersWindow = 32827;
inline constexpr int kGroupStats = 32780;
inline constexpr int kDrawsStats = 32823;
inline constexpr int kNumberStats = 32818;
inline constexpr int kNumberPairs = 32833;
inline constexpr int kNumberTriads = 32834;
inline constexpr int kImportHistory = 32860;
inline constexpr int kExportHistory = 32859;
inline constexpr int kImportResultsFile = 33001;
inline constexpr int kExportResultsFile = 33002;
inline constexpr int kUpdateDraws = 33003;
inline constexpr int kCascade = 57650;
inline constexpr int kTile = 57651;
inline constexpr int kStandardToolBar = 32921;
inline constexpr int kDrawsToolBar = 32920;
inline constexpr int kHelpContents = 32934;
inline constexpr int kHelpIndex = 57666;
inline constexpr int kGuidedTour = 32878;
inline constexpr int kHelpDataFiles = 32871;
inline constexpr int kHelpFilterCategories = 32875;
inline constexpr int kHelpFiltersWindow = 32870;
inline constexpr int kHelpLineAnalyser = 32873;
inline constexpr int kHelpLineEditor = 32874;
inline constexpr int kHelpStatistics = 32872;
inline constexpr int kSupportMail = 32916;
inline constexpr int kWebSite = 32892;
inline constexpr int kNews = 32900;
inline constexpr int kAbout = 57664;
inline constexpr int kHelpOnTopic = 57670;
}  // namespace cmd

// What the enabling rules and check marks of the commands look at.
struct FrameFacts {
    int lotteryFiles = 0;  // ".kel" files in the data folder
    int drawCount = 0;
    bool filterFilesOfShape = false;  // a "*.f%02d" file of the highest number exists
    bool filterFileHasData = false;   // the lottery's filterFile exists and is not empty
    bool lineSetFileHasData = false;  // the file named by lineSetFileName
    bool currentLines = false;        // the current line list holds lines
    int filterListLines = 0;          // lines of the Filters window's filter list
    bool filtersBusy = false;         // a build runs: the filters and lines are the worker's
    // Lines of the reports, by child window 1..5 (index 0 unused).
    std::array<int, 6> reportLines{};
    int activeChild = -1;  // 0 Filters .. 5 TriadsStats, -1 none
    bool lineAnalyserOpen = false;
    bool standardBarVisible = true;
    bool drawsBarVisible = true;
    int dateOrder = 1;
};

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// The enabling rule and check mark of a command (always enabled without a rule).
CommandState commandState(int id, const FrameFacts& facts);

// The facts that come from the data folder and the workspace.
void fillWorkspaceFacts(Workspace& ws, FrameFacts& facts);

// The child window that a command activates (Filters window and the five
// statistics windows), or -1.
int childOfCommand(int id);

}  // namespace sorvanta
