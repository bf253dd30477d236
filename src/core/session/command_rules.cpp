#include "core/session/command_rules.h"

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_definition.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

namespace {
bool fileHasData(FileSystem& fs, const std::string& name) {
    if (name.empty()) return false;
    const auto size = fs.size(name);
    return size && *size > 0;
}
}  // namespace

void fillWorkspaceFacts(Workspace& ws, FrameFacts& facts) {
    FileSystem& fs = ws.fs();
    facts.lotteryFiles = static_cast<int>(fs.list(".kel").size());
    facts.drawCount = ws.drawCount();
    facts.dateOrder = st(ws).dateOrder;
    if (ws.hasLottery()) {
        facts.filterFilesOfShape =
            !fs.list(strprintf(".f%02d", st(ws).lottery.highestNumber)).empty();
        facts.filterFileHasData = fileHasData(fs, fieldText(st(ws).lottery.filterFile));
        facts.lineSetFileHasData = fileHasData(fs, st(ws).lineSetFileName);
    } else {
        facts.filterFilesOfShape = facts.filterFileHasData = facts.lineSetFileHasData = false;
    }
}

namespace {
// Commands that change the filter set, the lines or the lottery, which a
// running build must keep to itself.
bool busyBlocks(int id) {
    switch (id) {
        case cmd::kOpenLottery:
        case cmd::kEditLottery:
        case cmd::kNewLottery:
        case cmd::kOpenFilterFile:
        case cmd::kNewFilterFile:
        case cmd::kImportWorkingFile:
        case cmd::kRemoveCurrentFilters:
        case cmd::kPasteFilterSet:
        case cmd::kLoadFilterSet:
        case cmd::kLoadLineSet:
        case cmd::kSaveCurrentLines:
        case cmd::kDeleteFilterSet:
        case cmd::kLineEditor:
        case cmd::kImportHistory:
        case cmd::kImportResultsFile:
        case cmd::kUpdateDraws:
        case cmd::kHotAndColdFilters:
        case cmd::kQuickStartWizard:
        case cmd::kHotNumberSets:
        case cmd::kWinningFilters:
        case cmd::kLineAnalyser:
        case cmd::kHistory:
        case cmd::kWinningNumbers:
        case cmd::kPrintLines:
        case cmd::kLinesToFile:
        case cmd::kLinesToCsv:
            return true;
        default:
            return false;
    }
}
}  // namespace

int childOfCommand(int id) {
    switch (id) {
        case cmd::kFiltersWindow:
            return 0;
        case cmd::kGroupStats:
            return 1;
        case cmd::kDrawsStats:
            return 2;
        case cmd::kNumberStats:
            return 3;
        case cmd::kNumberPairs:
            return 4;
        case cmd::kNumberTriads:
            return 5;
        default:
            return -1;
    }
}

CommandState commandState(int id, const FrameFacts& f) {
    CommandState s;
    const int child = childOfCommand(id);
    if (child >= 0) s.checked = f.activeChild == child;
    switch (id) {
        case cmd::kOpenLottery:
            s.enabled = f.lotteryFiles > 1;
            break;
        case cmd::kOpenFilterFile:
            s.enabled = f.filterFilesOfShape;
            break;
        case cmd::kPrintLines:
        case cmd::kLinesToFile:
        case cmd::kLinesToCsv:
        case cmd::kSaveCurrentLines:
            s.enabled = f.currentLines;
            break;
        case cmd::kPrintGroupStats:
        case cmd::kGroupStatsToFile:
            s.enabled = f.reportLines[1] > 0;
            break;
        case cmd::kPrintDrawsStats:
        case cmd::kDrawsStatsToFile:
            s.enabled = f.reportLines[2] > 0;
            break;
        case cmd::kPrintNumberStats:
        case cmd::kNumberStatsToFile:
            s.enabled = f.reportLines[3] > 0;
            break;
        case cmd::kPrintPairStats:
        case cmd::kPairStatsToFile:
            s.enabled = f.reportLines[4] > 0;
            break;
        case cmd::kPrintTriadStats:
        case cmd::kTriadStatsToFile:
            s.enabled = f.reportLines[5] > 0;
            break;
        case cmd::kQuickStartWizard:
            s.enabled = f.drawCount > 10;
            break;
        case cmd::kHotAndColdFilters:
            s.enabled = f.drawCount > 5;
            break;
        case cmd::kHotNumberSets:
            s.enabled = f.drawCount > 30;
            break;
        case cmd::kRemoveCurrentFilters:
        case cmd::kCopyFilterSet:
        case cmd::kSaveCurrentFilters:
            s.enabled = f.filterListLines > 1;
            break;
        case cmd::kLoadFilterSet:
        case cmd::kDeleteFilterSet:
            s.enabled = f.filterFileHasData;
            break;
        case cmd::kLoadLineSet:
        case cmd::kDeleteLineSet:
            s.enabled = f.lineSetFileHasData;
            break;
        case cmd::kDayFirstDates:
            s.checked = f.dateOrder == 1;
            break;
        case cmd::kMonthFirstDates:
            s.checked = f.dateOrder == 2;
            break;
        case cmd::kLineAnalyser:
            s.checked = f.lineAnalyserOpen;
            break;
        case cmd::kWinningNumbers:
            s.enabled = f.drawCount > 0;
            break;
        case cmd::kWinningFilters:
            s.enabled = f.drawCount > 1;
            break;
        case cmd::kGroupStats:
        case cmd::kDrawsStats:
        case cmd::kNumberStats:
            s.enabled = f.drawCount > 0;
            break;
        case cmd::kNumberPairs:
            s.enabled = f.reportLines[4] > 0;
            break;
        case cmd::kNumberTriads:
            s.enabled = f.reportLines[5] > 0;
            break;
        case cmd::kExportHistory:
        case cmd::kExportResultsFile:
            s.enabled = f.drawCount > 0;
            break;
        case cmd::kStandardToolBar:
            s.checked = f.standardBarVisible;
            break;
        case cmd::kDrawsToolBar:
            s.checked = f.drawsBarVisible;
            break;
        default:
            break;
    }
    if (f.filtersBusy && busyBlocks(id)) s.enabled = false;
    return s;
}

}  // namespace sorvanta
