#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/task.h"
#include "core/engine/number_filters.h"
#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"
#include "core/history/draw_record.h"

namespace sorvanta {

class UserPrompt;
class CombinationWalker;
struct WalkPlan;

enum class BuildMode : int {
    Normal = 1,          // every combination, accepted lines appended
    StatsAll = 2,        // line statistics over every combination, no filters
    StatsFiltered = 3,   // line statistics over the lines that pass the filters
    ApplyToCurrent = 4,  // the filters applied to the previous list only (AND)
    ExcludeCommon = 5,   // new lines not in the previous list and previous lines that fail (XOR)
    AddPrevious = 6,     // a normal build plus the previous lines (OR)
    ListFailing = 7,     // the lines that fail the filters (NOT)
};

// What a build reads besides the filter set. The catalogue and the draws must
// stay unchanged until the build has finished.
struct BuildEnvironment {
    const Catalogue* catalogue = nullptr;
    const DrawList* draws = nullptr;  // newest first: With Last Draw and the History Filter
    int statsRange = 0;
    int threads = 0;        // 0: one per hardware thread
    bool oneClick = false;  // a One Click prediction runs the build
};

// The worker's reports, called on the worker thread (a front end turns them into
// queued signals). `progress` (the per cent and the lines found) comes about 100
// times per build. After `finished` no callback is called again, and after
// BuildRun::stop() has returned `progress` is not.
struct BuildCallbacks : TaskCallbacks {
    std::function<void()> informationBeep;  // at the natural end of a build
    // StatsAll and StatsFiltered: every line that passes, in walk order, for the
    // line statistics.
    std::function<void(const Line&)> checkLine;
    // The same lines a walk task at a time, in walk order (used instead of
    // checkLine when set).
    std::function<void(std::span<const Line> lines)> checkLines;
    // The modes that make lines (all but StatsAll and StatsFiltered): when set, the
    // lines go to `output` in list order, a batch at a time straight from the
    // walk, instead of to the set's list, which stays empty; nothing holds them
    // in between. Called on the worker thread; false ends the build there
    // (BuildResult::outputFailed). The bonus numbers are then not assigned.
    std::function<bool(std::span<const Line> lines)> output;
    // With `output`, optionally: where the walk gives the lines in list order
    // as they are found (not when merging with the previous lines), its workers
    // turn them into text with `format` and `outputText` gets the text with
    // the number of lines in it, instead of `output` the lines.
    std::function<void(std::span<const Line> lines, std::string& text)> format;
    std::function<bool(std::string_view text, std::int64_t lines)> outputText;
};

enum class BuildStart {
    Started,
    NothingSelected,  // no filter is selected: nothing is built
    NoLines,          // a mode that combines lists found no previous lines
    NoCatalogue,      // the lottery cannot be filtered
};

struct BuildResult {
    BuildMode mode = BuildMode::Normal;  // ApplyToCurrent .. ListFailing are reported as Normal
    bool stopped = false;                // Stop was pressed
    bool outOfMemory = false;            // the list could not grow; the build ended there
    bool outputFailed = false;           // `output` refused lines; the build ended there
    std::int64_t lineCount = 0;          // lines in the current list (or given to `output`)
    // After a build that left lines, in a lottery with a separate bonus set: the
    // outcome of assigning the chosen bonus numbers.
    std::optional<BonusAssignment> bonus;
};

// The build run: one build at a time, on a worker task that walks every
// combination of the lottery (or the previous list with ApplyToCurrent), tests
// it against the current filter set and appends the lines it keeps to the set's
// list, in combination order. The walk is split over several threads and joined
// in order, so the list, the counts and the progress are those of one walk.
//
// Use from one thread (the user interface): start(), then stop() at will, and
// call finish() once `finished` has been reported. While a build runs, the
// filter set, its lines, the catalogue and the draws belong to the worker.
class BuildRun {
public:
    BuildRun();
    ~BuildRun();  // stops a build in progress and waits for its worker
    BuildRun(const BuildRun&) = delete;
    BuildRun& operator=(const BuildRun&) = delete;

    // Waits for the worker of a previous build, then starts a build. The modes
    // that combine lists (ApplyToCurrent, ExcludeCommon, AddPrevious,
    // ListFailing) first copy the current set into the previous set, its lines
    // moved there; Normal empties the current list; StatsAll tests nothing
    // (failTolerance is set to 0). Then the tests are prepared and the worker
    // starts.
    BuildStart start(FilterSet& current, BuildMode mode, const BuildEnvironment& environment,
                     BuildCallbacks callbacks);
    // The Stop button: the worker ends after the current line and reports
    // `finished`; the build counts as stopped. Clears running().
    void stop();
    // From a start() that returned Started until stop() or finish().
    bool running() const { return running_.load(); }

    // The finished step: waits for the worker, reports "Out of memory." when the
    // list could not grow, restores the number sets (except after StatsAll) and
    // assigns the bonus numbers after a build in a separate-bonus lottery. Clears
    // running(). With a One Click prediction only the worker is waited for.
    BuildResult finish(UserPrompt& prompt, const LotteryDefinition& lottery);

    BuildMode mode() const { return mode_; }
    std::int64_t total() const { return total_; }
    std::int64_t found() const { return found_.load(); }
    // The previous set of the last build in a mode that combines lists (its list
    // is consumed).
    const FilterSet& previous() const { return previous_; }

private:
    void work(Task::Control& control);
    void walkCombinations();
    void applyToPrevious();
    void advance(std::int64_t lines);
    bool append(const Line& line);
    bool append(const Line* lines, size_t n);
    bool appendText(std::string_view text, size_t n);

    FilterSet* current_ = nullptr;
    FilterSet previous_;
    BuildMode mode_ = BuildMode::Normal;
    BuildEnvironment environment_;
    BuildCallbacks callbacks_;
    std::unique_ptr<WalkPlan> plan_;
    Task::Control* control_ = nullptr;  // the worker's, while it works
    std::atomic<bool> running_{false};
    std::atomic<bool> walking_{false};  // the walk's flag: cleared by Stop and by an append failure
    std::atomic<std::int64_t> found_{0};
    std::int64_t total_ = 0;
    std::int64_t progressStep_ = 0;
    std::int64_t stepCounter_ = 0;
    int percent_ = 0;
    bool outOfMemory_ = false;
    bool outputFailed_ = false;
    bool stopped_ = false;
    Task task_;  // last: joined before the members its body uses are destroyed
};

}  // namespace sorvanta
