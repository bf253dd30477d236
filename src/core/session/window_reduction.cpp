#include "core/session/window_reduction.h"

#include "core/reduction/pair_runner.h"
#include "core/reduction/reduction_random.h"
#include "core/reduction/reduction_stats.h"
#include "core/reduction/subset_rank.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/workspace.h"

namespace sorvanta {
namespace {

// The progress dialogs move at least this often, however long the list.
constexpr std::chrono::milliseconds kWindowProgressInterval{200};

}  // namespace

WindowReduction::WindowReduction(Workspace& ws) : ws_(ws) {}

WindowReduction::~WindowReduction() {
    standard_.stop();
    minimum_.stop();
    improveTask_.stop();
    standard_.wait();
    minimum_.wait();
    improveTask_.join();
}

ReductionSetup WindowReduction::setup() const {
    const LotteryDefinition& lot = ws_.lottery();
    return ReductionSetup::initial(lot.ballsDrawn, quintMemoryAvailable(lot.highestNumber));
}

bool WindowReduction::canReduce() const {
    return !active_ && !improving_ && ws_.hasLottery() && ws_.reductionState() == 0 &&
           ws_.filterSet().lines.count() >= 2;
}

bool WindowReduction::start(const ReductionRequest& request, WindowReductionCallbacks callbacks,
                            std::optional<std::uint32_t> seed, int threads) {
    const WorkspaceChange announce(ws_, {.lines = true, .reduction = true});
    if (!canReduce()) return false;
    const LotteryDefinition& lot = ws_.lottery();
    if (!isValidRequest(request, lot.ballsDrawn)) return false;
    WorkspaceState& s = st(ws_);
    // Known before the worker starts: stop() may be called from its reports.
    request_ = request;
    std::function<void()> finished = std::move(callbacks.finished);
    if (request.mode == ReductionMode::Optimum) {
        MinimumListSettings settings;
        settings.ballsDrawn = lot.ballsDrawn;
        settings.highestNumber = lot.highestNumber;
        settings.numbersCorrect = request.numbersCorrect;
        settings.optimiseFor = request.optimiseFor;
        settings.threads = threads;
        settings.progressInterval = kWindowProgressInterval;
        MinimumListCallbacks cb;
        cb.progress = std::move(callbacks.minimumProgress);
        cb.finished = std::move(finished);
        if (!minimum_.start(s.filterSet.lines, settings, std::move(cb), &ws_.prompt()))
            return false;
    } else {
        StandardReductionSettings settings;
        settings.ballsDrawn = lot.ballsDrawn;
        settings.highestNumber = lot.highestNumber;
        settings.winningEntries = request.winningEntries;
        settings.numbersCorrect = request.numbersCorrect;
        settings.optimiseFor = request.optimiseFor;
        settings.passes = request.passes;
        settings.seed = seed;
        settings.threads = threads;
        settings.progressInterval = kWindowProgressInterval;
        StandardReductionCallbacks cb;
        cb.progress = std::move(callbacks.progress);
        cb.bestChanged = std::move(callbacks.bestChanged);
        standard_.start(s.filterSet.lines, settings, std::move(cb), std::move(finished));
    }
    code_ = reductionCode(request, lot.ballsDrawn);
    active_ = true;
    inForce_ = false;
    coversFull_ = false;
    minimumListCopy_.clear();
    levels_.clear();
    levelIndex_ = -1;
    results_ = ResultsInput{};
    s.secondSet.lines.clear();
    s.reductionState = code_;
    return true;
}

void WindowReduction::stop() {
    standard_.stop();
    minimum_.stop();
    improveTask_.stop();
}

WindowReductionEnd WindowReduction::finish() {
    const WorkspaceChange announce(ws_, {.lines = true, .reduction = true});
    WindowReductionEnd end;
    if (!active_) return end;
    WorkspaceState& s = st(ws_);
    const LotteryDefinition& lot = s.lottery;
    LineList full;
    LineList reduced;
    ReductionStats stats;
    bool statsCounted = true;
    if (request_.mode == ReductionMode::Optimum) {
        minimum_.wait();
        MinimumListResult r = minimum_.takeResult();
        full.moveFrom(r.fullList);
        reduced.moveFrom(r.reducedList);
        reduced.sort();  // the copy keeps the build order for the guarantee levels
        stats = r.stats;
        statsCounted = r.statsCounted;
        end.stopped = r.stopped;
        minimumListCopy_ = std::move(r.minimumListCopy);
        levels_ = std::move(r.levels);
        levelIndex_ = r.levelIndex;
    } else {
        standard_.wait();
        StandardReductionResult r = standard_.takeResult();
        full.moveFrom(r.fullList);
        reduced.moveFrom(r.reducedList);
        stats = r.stats;
        end.stopped = r.stopped;
    }
    active_ = false;

    end.outcome = reductionOutcome(full.count(), reduced.count());
    s.secondSet.lines.moveFrom(full);
    switch (end.outcome) {
        case ReductionOutcome::NothingFound:
            // The full list waits in the second set for Restore.
            s.filterSet.lines.clear();
            s.lineCount = 0;
            minimumListCopy_.clear();
            levels_.clear();
            levelIndex_ = -1;
            return end;
        case ReductionOutcome::CannotReduce:
            // A minimum list as long as the full list holds other lines: the
            // user keeps the lines they had.
            s.filterSet.lines.clear();
            if (!s.filterSet.lines.copyFrom(s.secondSet.lines, &ws_.prompt())) {
                s.filterSet.lines.moveFrom(s.secondSet.lines);
            }
            s.lineCount = s.filterSet.lines.count();
            s.reductionState = 0;
            minimumListCopy_.clear();
            levels_.clear();
            levelIndex_ = -1;
            ws_.prompt().inform(kCannotReduceText, MessageIcon::Information);
            return end;
        case ReductionOutcome::Reduced:
            break;
    }
    s.filterSet.lines.moveFrom(reduced);
    s.lineCount = s.filterSet.lines.count();
    results_ = ResultsInput{};
    results_.fullCount = s.secondSet.lines.count();
    results_.reducedCount = s.lineCount;
    results_.stats = stats;
    results_.statsCounted = statsCounted;
    results_.ballsDrawn = lot.ballsDrawn;
    results_.fromReduction = true;
    results_.optimumResult = request_.mode == ReductionMode::Optimum;
    results_.numbersCorrect = request_.numbersCorrect;
    if (levelIndex_ >= 0) results_.level = levels_[static_cast<size_t>(levelIndex_)];
    results_.levelsRecorded = !levels_.empty();
    reducedCount_ = s.lineCount;
    inForce_ = true;
    coversFull_ = request_.mode == ReductionMode::Standard
                      ? request_.winningEntries == 1
                      : !levels_.empty() && levelIndex_ == static_cast<int>(levels_.size()) - 1 &&
                            levels_.back().percent >= 100.0;
    end.results = results_;
    return end;
}

bool WindowReduction::resultsInForce() const {
    return inForce_ && !active_ && ws_.reductionState() == code_ &&
           ws_.lineCount() == reducedCount_ && ws_.filterSet().lines.count() == reducedCount_;
}

std::optional<ResultsInput> WindowReduction::reducedListResults() const {
    if (active_ || improving_ || ws_.reductionState() == 0 || ws_.secondSet().lines.empty() ||
        ws_.filterSet().lines.empty())
        return std::nullopt;
    const bool inForce = resultsInForce();
    if (inForce && results_.statsCounted) return results_;
    const LotteryDefinition& lot = ws_.lottery();
    // A reduction in force whose statistics Stop left out keeps its other results.
    ResultsInput r = inForce ? results_ : ResultsInput{};
    r.fullCount = ws_.secondSet().lines.count();
    r.reducedCount = ws_.filterSet().lines.count();
    PairRunner runner;
    r.stats = computeReductionStats(ws_.secondSet().lines, ws_.filterSet().lines, lot.ballsDrawn,
                                    lot.highestNumber, &runner);
    r.statsCounted = true;
    r.ballsDrawn = lot.ballsDrawn;
    r.fromReduction = true;
    return r;
}

bool WindowReduction::guaranteeChoiceAvailable() const {
    return resultsInForce() && resultsTexts(results_).reducedGuaranteeEnabled && !levels_.empty() &&
           !minimumListCopy_.empty();
}

bool WindowReduction::chooseLevel(int index) {
    const WorkspaceChange announce(ws_, {.lines = true, .reduction = true});
    if (!guaranteeChoiceAvailable() || index < 0 || index >= static_cast<int>(levels_.size()))
        return false;
    WorkspaceState& s = st(ws_);
    LineList kept;
    const ReductionStats stats =
        chooseGuaranteeLevel(minimumListCopy_, levels_, index, s.secondSet.lines, kept,
                             s.lottery.ballsDrawn, s.lottery.highestNumber);
    kept.sort();
    s.filterSet.lines.moveFrom(kept);
    s.lineCount = s.filterSet.lines.count();
    levelIndex_ = index;
    coversFull_ = levels_[static_cast<size_t>(index)].percent >= 100.0;
    results_.reducedCount = s.lineCount;
    results_.stats = stats;
    results_.statsCounted = true;
    results_.level = levels_[static_cast<size_t>(index)];
    reducedCount_ = s.lineCount;
    return true;
}

bool WindowReduction::improvementAvailable() const {
    return coversFull_ && !improving_ && resultsInForce() && ws_.filterSet().lines.count() >= 2;
}

bool WindowReduction::startImprovement(const ImprovementRequest& request,
                                       WindowImprovementCallbacks callbacks) {
    if (!improvementAvailable() || (request.time.count() <= 0 && request.steps <= 0)) return false;
    WorkspaceState& s = st(ws_);
    CoveringSettings settings;
    settings.ballsDrawn = s.lottery.ballsDrawn;
    settings.highestNumber = s.lottery.highestNumber;
    settings.numbersCorrect = request_.numbersCorrect;
    improveSeed_ = request.seed ? *request.seed : ReductionRandom::clockSeed();
    settings.seed = improveSeed_;
    settings.timeBudget = request.time;
    settings.stepBudget = request.steps;
    settings.threads = request.threads;
    settings.linesFromList = request.linesFromList;
    settings.progressInterval = kWindowProgressInterval;
    improveStart_.assign(s.filterSet.lines.begin(), s.filterSet.lines.end());
    improveFull_.moveFrom(s.secondSet.lines);
    improveResult_ = CoveringResult{};
    improveCheck_ = CoveringCheck{};
    improveStatsReady_ = false;
    improving_ = true;
    TaskCallbacks reports;
    reports.finished = std::move(callbacks.finished);
    improveTask_.start(
        [this, settings, progress = std::move(callbacks.progress)](Task::Control& control) {
            improveResult_ = improveCovering(improveFull_, improveStart_, settings,
                                             Progress{&control.flag(), progress, {}});
            if (improveResult_.error != CoveringError::None ||
                improveResult_.lines.size() >= improveStart_.size())
                return;
            // The recount does not stop with the search: a result is only
            // taken after it.
            improveCheck_ =
                checkCovering(improveFull_, improveResult_.lines, settings.numbersCorrect);
            if (!improveCheck_.holds()) return;
            LineList reduced;
            if (!reduced.assign(improveResult_.lines)) return;
            PairRunner runner;
            improveStats_ = computeReductionStats(improveFull_, reduced, settings.ballsDrawn,
                                                  settings.highestNumber, &runner);
            improveStatsReady_ = true;
        },
        std::move(reports));
    return true;
}

WindowImprovementEnd WindowReduction::finishImprovement() {
    const WorkspaceChange announce(ws_, {.lines = true, .reduction = true});
    WindowImprovementEnd end;
    if (!improving_) return end;
    improveTask_.join();
    improving_ = false;
    WorkspaceState& s = st(ws_);
    s.secondSet.lines.moveFrom(improveFull_);
    end.startSize = static_cast<std::int64_t>(improveStart_.size());
    end.size = end.startSize;
    end.steps = improveResult_.steps;
    end.seconds = improveResult_.seconds;
    end.stopped = improveResult_.stopped;
    end.seed = improveSeed_;
    end.check = improveCheck_;
    end.notCovering = improveResult_.error == CoveringError::StartNotCovering;
    if (end.notCovering) coversFull_ = false;
    end.lowerBound = improveResult_.lowerBound;
    // Also when nothing shorter was found: the start itself may be at the bound.
    end.optimal = !end.notCovering && end.lowerBound > 0 && end.size <= end.lowerBound;
    improveStart_.clear();
    if (improveResult_.error != CoveringError::None ||
        improveResult_.lines.size() >= static_cast<std::size_t>(end.startSize) ||
        !improveCheck_.holds() || !improveStatsReady_)
        return end;
    LineList improved;
    if (!improved.assign(improveResult_.lines, &ws_.prompt())) return end;
    s.filterSet.lines.moveFrom(improved);
    s.lineCount = s.filterSet.lines.count();
    results_.reducedCount = s.lineCount;
    results_.stats = improveStats_;
    results_.level.reset();
    results_.levelsRecorded = false;
    reducedCount_ = s.lineCount;
    minimumListCopy_.clear();
    levels_.clear();
    levelIndex_ = -1;
    end.improved = true;
    end.size = s.lineCount;
    end.optimal = end.lowerBound > 0 && end.size <= end.lowerBound;
    return end;
}

bool WindowReduction::restore() {
    if (active_ || improving_) return false;
    if (!restoreFullList(ws_)) return false;
    inForce_ = false;
    coversFull_ = false;
    minimumListCopy_.clear();
    levels_.clear();
    levelIndex_ = -1;
    return true;
}

bool restoreFullList(Workspace& ws, BonusAssignment* bonus) {
    const WorkspaceChange announce(ws, {.lines = true, .reduction = true});
    WorkspaceState& s = st(ws);
    if (s.reductionState == 0 || s.secondSet.lines.empty()) return false;
    s.filterSet.lines.moveFrom(s.secondSet.lines);
    s.lineCount = s.filterSet.lines.count();
    s.reductionState = 0;
    // The full list is no saved set: a later Save asks for a title of its own.
    s.currentLineSetTitle.clear();
    if (s.lottery.separateBonusSet != 0 && !s.filterSet.lines.empty()) {
        const BonusAssignment b =
            assignBonusNumbers(s.filterSet.lines, s.filterSet, s.lottery.bonusBallsDrawn);
        if (bonus) *bonus = b;
    }
    return true;
}

}  // namespace sorvanta
