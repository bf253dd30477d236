#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// Everything a workspace holds. Windows and commands read it through the
// workspace's const accessors; only the session's operations change it.
struct WorkspaceState {
    // The current lottery (all zero when none is current).
    LotteryDefinition lottery{};
    UserFilterBlock userFilters{};
    // Draws of the current lottery in use, newest first, dated in `dateOrder`.
    DrawList drawList;

    int dateOrder = 1;  // 1 day/month/year, 2 month/day/year
    int statsRange = 0;
    int savedStatsRange = 0;
    int winningFilterDraws = 0;
    bool selectedDrawMode = false;
    DrawDateLists drawDates;  // the draws tool bar's "Draws from" and "to"

    // Statistics of the draws in use and their five reports (recomputeStatistics).
    DrawStatistics statistics;
    StatsReports statsReports;

    // The last lottery switch changed the shape (highest number, balls, bonus set).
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
    // The count of the current lines as last built or loaded, and the reduction
    // state of the current list (0 = not reduced).
    std::int64_t lineCount = 0;
    int reductionState = 0;
};

// What an operation changed, as the windows follow it.
struct WorkspaceChanges {
    bool lottery = false;     // another lottery, its record, user ranges or catalogue
    bool history = false;     // the lottery's draws: an import, an edit, the date order
    bool drawsInUse = false;  // the range of draws in use or the selected draws
    bool filterSet = false;   // the current filter set, its title or flags, the filter file
    bool lines = false;       // the current lines, their count or title, the second set
    bool reduction = false;   // the reduction state of the current lines

    WorkspaceChanges& operator|=(const WorkspaceChanges& o) {
        lottery |= o.lottery;
        history |= o.history;
        drawsInUse |= o.drawsInUse;
        filterSet |= o.filterSet;
        lines |= o.lines;
        reduction |= o.reduction;
        return *this;
    }
    bool any() const { return lottery || history || drawsInUse || filterSet || lines || reduction; }
    static WorkspaceChanges all() { return {true, true, true, true, true, true}; }
};

// Told of the workspace's changes. Every method has a default that does nothing.
// Observers are called on the user-interface thread, in the order they were added.
class WorkspaceObserver {
public:
    virtual ~WorkspaceObserver() = default;
    // The draws in use are about to change (an import, an edit, a new range):
    // the background line counter stops when the current filter set depends on
    // them (the History Filter; with `withLastDraw` also a With Last Draw group).
    // True when a counter was stopped; it is then resumed by resumeLineCounter.
    virtual bool pauseLineCounter(bool withLastDraw) {
        (void)withLastDraw;
        return false;
    }
    virtual void resumeLineCounter() {}
    // The statistics and their reports were rebuilt.
    virtual void analysesChanged() {}
    // The current lines, their count, title or reduction state, or the second
    // set may have changed (a build, load, edit, reduction, restore, a cleared
    // filter set, another lottery).
    virtual void linesChanged() {}
    // An operation has ended that changed `changes` (told once, after its state
    // is settled; an operation run inside another is told with the outer one).
    // linesChanged follows it when the lines changed.
    virtual void workspaceChanged(const WorkspaceChanges& changes) { (void)changes; }
};

// The working state of a run: the current lottery with its user filters and
// draws, the draws in use, the catalogue, statistics, filter sets and line
// lists. The desktop program's main frame owns one; the command-line tool makes
// one per command. Reading is through const accessors; every change goes
// through an operation of src/core/session (current_lottery.h, draws_in_use.h,
// filter_commands.h, ...) or one of the small operations below, which keep the
// state's invariants and announce the change to the observers.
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

    const LotteryDefinition& lottery() const { return s_.lottery; }
    const UserFilterBlock& userFilters() const { return s_.userFilters; }
    const DrawList& drawList() const { return s_.drawList; }
    int drawCount() const { return static_cast<int>(s_.drawList.size()); }
    bool hasLottery() const { return !s_.lottery.isEmpty(); }
    int dateOrder() const { return s_.dateOrder; }
    int statsRange() const { return s_.statsRange; }
    int savedStatsRange() const { return s_.savedStatsRange; }
    int winningFilterDraws() const { return s_.winningFilterDraws; }
    bool selectedDrawMode() const { return s_.selectedDrawMode; }
    const DrawDateLists& drawDates() const { return s_.drawDates; }
    const DrawStatistics& statistics() const { return s_.statistics; }
    const StatsReports& statsReports() const { return s_.statsReports; }
    bool structureChanged() const { return s_.structureChanged; }
    std::int64_t totalLines() const { return s_.totalLines; }
    const std::string& lineSetFileName() const { return s_.lineSetFileName; }
    const std::array<int, 3>& recencyThresholds() const { return s_.recencyThresholds; }
    const std::string& currentLineSetTitle() const { return s_.currentLineSetTitle; }
    const Catalogue& catalogue() const { return s_.catalogue; }
    const FilterSet& filterSet() const { return s_.filterSet; }
    const FilterSet& secondSet() const { return s_.secondSet; }
    const std::string& filterSetTitle() const { return s_.filterSetTitle; }
    bool filterSetModified() const { return s_.filterSetModified; }
    bool filterSetNew() const { return s_.filterSetNew; }
    std::int64_t lineCount() const { return s_.lineCount; }
    int reductionState() const { return s_.reductionState; }

    // Observers are not owned; an observer removes itself before it is destroyed.
    void addObserver(WorkspaceObserver* observer);
    void removeObserver(WorkspaceObserver* observer);

    // The date order of a run, set before any draw is loaded (changeDateOrder
    // rewrites the dates of draws in memory); ignored once draws are loaded.
    void setInitialDateOrder(int dateOrder);
    // The current filter set was edited in place (the Filters window's controls).
    void markFilterSetModified() { s_.filterSetModified = true; }

private:
    friend class WorkspaceAccess;

    FileSystem& fs_;
    UserPrompt& prompt_;
    WorkspaceState s_;
    std::vector<WorkspaceObserver*> observers_;
    // The operations under way (WorkspaceChange) and what they changed so far.
    int changeDepth_ = 0;
    WorkspaceChanges pending_;
};

}  // namespace sorvanta
