#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"
#include "core/history/draw_date_lists.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"
#include "core/stats/draw_statistics.h"
#include "core/stats/stats_report.h"

namespace sorvanta {

// The working state of a run: the current lottery with its user filters and
// draws, the draws in use, and (as the subsystems add them) the catalogue,
// statistics, filter sets and line lists. The desktop program's main frame owns
// one; the command-line tool makes one per command. Windows observe it.
//
// Not thread-safe: owned by the user-interface thread. Workers get their own
// copies of what they need.
class Workspace {
public:
    Workspace(FileSystem& fs, UserPrompt& prompt) : fs_(fs), prompt_(prompt) {}
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    FileSystem& fs() { return fs_; }
    UserPrompt& prompt() { return prompt_; }

    // The current lottery (all zero when none is current).
    LotteryDefinition lottery{};
    UserFilterBlock userFilters{};
    // Draws of the current lottery in use, newest first.
    DrawList drawList;
    int drawCount() const { return static_cast<int>(drawList.size()); }

    int dateOrder = 1;  // 1 day/month/year, 2 month/day/year
    int statsRange = 0;
    int savedStatsRange = 0;
    int winningFilterDraws = 0;
    bool selectedDrawMode = false;
    DrawDateLists drawDates;  // the draws tool bar's "Draws from" and "to"

    // Statistics of the draws in use and their five reports (recomputeStatistics).
    DrawStatistics statistics;
    StatsReports statsReports;

    // Set by the owner of the background line counter: stops it when the current
    // filter set depends on the draws in use (the History Filter; with
    // `withLastDraw` also a With Last Draw group). True when it was stopped.
    std::function<bool(bool withLastDraw)> pauseLineCounter;
    std::function<void()> resumeLineCounter;
    // Called after the statistics and reports were rebuilt (windows repaint).
    std::function<void()> analysesChanged;
    bool structureChanged = false;
    std::int64_t totalLines = 0;
    std::string lineSetFileName;
    // highestNumber / (3 k), 2 highestNumber / (3 k), 4 highestNumber / (3 k).
    std::array<int, 3> recencyThresholds{};
    std::string currentLineSetTitle;

    // Filters: the catalogue of the current lottery (buildCatalogue at lottery
    // open, applyUserRanges after a range edit), the current filter set (its
    // lines are the current lines), the second set (lines kept for reduction and
    // the advanced build modes), and the current set's title and flags.
    Catalogue catalogue;
    FilterSet filterSet;
    FilterSet secondSet;
    std::string filterSetTitle = "Untitled";
    bool filterSetModified = false;
    bool filterSetNew = true;  // no section of the filter file holds this set
    // The Filters window's count of the current lines as last built or loaded,
    // and the reduction state of the current list (0 = not reduced).
    std::int64_t lineCount = 0;
    int reductionState = 0;

    bool hasLottery() const { return !lottery.isEmpty(); }

private:
    FileSystem& fs_;
    UserPrompt& prompt_;
};

}  // namespace sorvanta
