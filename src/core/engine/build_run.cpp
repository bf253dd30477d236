#include "core/engine/build_run.h"

#include <algorithm>

#include "core/base/numbered_strings.h"
#include "core/base/user_prompt.h"
#include "core/engine/build_plan.h"
#include "core/engine/parallel_walk.h"
#include "core/engine/test_order.h"

namespace sorvanta {

namespace {

bool mainNumbersBefore(const Line& a, const Line& b) {
    return std::lexicographical_compare(a.numbers, a.numbers + 6, b.numbers, b.numbers + 6);
}

// Whether the line's main numbers are a combination of the lottery: k numbers
// in 1..N ascending, the sixth byte 0 for k = 5.
bool isCombination(const Line& l, int n, int k) {
    for (int i = 0; i < k; ++i)
        if (l.numbers[i] < 1 || l.numbers[i] > n || (i > 0 && l.numbers[i] <= l.numbers[i - 1]))
            return false;
    return k == 6 || l.numbers[5] == 0;
}

Line mainNumbersOf(const Line& l) {
    Line m{};
    std::copy(l.numbers, l.numbers + 6, m.numbers);
    return m;
}

}  // namespace

BuildRun::BuildRun() = default;

BuildRun::~BuildRun() {
    stop();
    task_.join();
}

BuildStart BuildRun::start(FilterSet& current, BuildMode mode, const BuildEnvironment& environment,
                           BuildCallbacks callbacks) {
    task_.join();
    if (!environment.catalogue || !environment.catalogue->valid()) return BuildStart::NoCatalogue;
    static const DrawList kNoDraws;
    const Catalogue& catalogue = *environment.catalogue;
    const DrawList& draws = environment.draws ? *environment.draws : kNoDraws;
    const int m = static_cast<int>(mode);
    const bool combining = m >= 4;

    if (mode == BuildMode::ApplyToCurrent && current.lines.empty()) return BuildStart::NoLines;
    // A combining build with nothing to test would only lose the current lines.
    if (combining && !anyFilterSelected(current)) return BuildStart::NothingSelected;
    if (combining) {
        previous_.clearChoice();
        previous_.copyChoiceFrom(current);
        previous_.lines.moveFrom(current.lines);
    }

    plan_ = std::make_unique<WalkPlan>();
    if (mode == BuildMode::StatsAll) {
        current.failTolerance = 0;
        std::fill(current.testOrder.begin(), current.testOrder.end(), nullptr);
        plan_->highest = catalogue.highest();
        plan_->balls = catalogue.balls();
    } else {
        if (mode != BuildMode::StatsFiltered) current.lines.clear();
        if (!anyFilterSelected(current)) return BuildStart::NothingSelected;
        prepareTests(current, catalogue, draws, environment.statsRange);
        *plan_ = makeWalkPlan(current, catalogue);
    }

    current_ = &current;
    mode_ = mode;
    environment_ = environment;
    callbacks_ = std::move(callbacks);
    total_ = mode == BuildMode::ApplyToCurrent ? previous_.lines.count() : catalogue.totalLines();
    progressStep_ = total_ / 100;
    stepCounter_ = 0;
    percent_ = 0;
    found_ = 0;
    outOfMemory_ = false;
    outputFailed_ = false;
    stopped_ = false;
    running_ = true;
    walking_ = true;
    task_.start([this](Task::Control& control) { work(control); },
                static_cast<const TaskCallbacks&>(callbacks_));
    return BuildStart::Started;
}

void BuildRun::stop() {
    running_ = false;
    // The task's flag first: once the walk has ended the worker reads it to tell a
    // stopped build from a complete one.
    task_.stop();
    walking_ = false;
}

void BuildRun::work(Task::Control& control) {
    control_ = &control;
    if (mode_ == BuildMode::ApplyToCurrent)
        applyToPrevious();
    else
        walkCombinations();
    previous_.lines.clear();
    stopped_ = !control.running();
    if (!stopped_ && !environment_.oneClick && callbacks_.informationBeep)
        callbacks_.informationBeep();
    control_ = nullptr;
}

void BuildRun::advance(std::int64_t lines) {
    if (progressStep_ <= 0) return;
    stepCounter_ += lines;
    while (stepCounter_ >= progressStep_) {
        stepCounter_ -= progressStep_;
        ++percent_;
        control_->progress(std::min(percent_, 100), found_.load());
    }
}

bool BuildRun::append(const Line& line) {
    return append(&line, 1);
}

bool BuildRun::append(const Line* lines, size_t n) {
    if (outOfMemory_ || outputFailed_) return false;
    if (callbacks_.output) {
        if (n == 0) return true;
        if (!callbacks_.output(std::span<const Line>(lines, n))) {
            outputFailed_ = true;
            walking_ = false;
            return false;
        }
        found_ += static_cast<std::int64_t>(n);
        return true;
    }
    const std::int64_t before = current_->lines.count();
    const bool ok = current_->lines.append(lines, n);
    found_ += current_->lines.count() - before;
    if (!ok) {
        outOfMemory_ = true;
        walking_ = false;
    }
    return ok;
}

bool BuildRun::appendText(std::string_view text, size_t n) {
    if (outputFailed_) return false;
    if (n == 0) return true;
    if (!callbacks_.outputText(text, static_cast<std::int64_t>(n))) {
        outputFailed_ = true;
        walking_ = false;
        return false;
    }
    found_ += static_cast<std::int64_t>(n);
    return true;
}

void BuildRun::walkCombinations() {
    const CombinationWalker walker(*plan_);
    ParallelWalkOptions options;
    options.complement = mode_ == BuildMode::ListFailing;
    options.threads = environment_.threads;
    options.running = &walking_;

    // Modes 5 and 6 meet the previous lines from the head of their list. Both run
    // in combination order, so a previous line is met when the walk reaches it
    // while it is at the head: that holds for the longest run of valid, ascending
    // lines at the start of the list; a line after it is never met.
    std::int64_t meetable = 0;
    const bool merging = mode_ == BuildMode::ExcludeCommon || mode_ == BuildMode::AddPrevious;
    const bool stats = mode_ == BuildMode::StatsAll || mode_ == BuildMode::StatsFiltered;
    const bool asText =
        !merging && !stats && callbacks_.output && callbacks_.format && callbacks_.outputText;
    if (asText) options.format = callbacks_.format;
    if (merging) {
        const Line* last = nullptr;
        for (const Line& l : previous_.lines) {
            if (!isCombination(l, walker.highest(), walker.balls()) ||
                (last && !mainNumbersBefore(*last, l)))
                break;
            last = &l;
            ++meetable;
        }
    }

    std::vector<Line> previousInTask;
    walkInOrder(walker, options, [&](size_t t, WalkTaskResult& r) {
        if (outOfMemory_ || outputFailed_) return;
        const auto& task = walker.tasks()[t];
        if (merging) {
            previousInTask.clear();
            while (meetable > 0 && previous_.lines.front().numbers[0] == task.first &&
                   previous_.lines.front().numbers[1] == task.second) {
                previousInTask.push_back(mainNumbersOf(previous_.lines.front()));
                previous_.lines.popFront();
                --meetable;
            }
            // The task's lines merged with the previous lines in it: OR keeps both,
            // XOR drops the lines they have in common.
            auto a = r.lines.begin();
            auto b = previousInTask.cbegin();
            while (a != r.lines.end() || b != previousInTask.end()) {
                if (b == previousInTask.end() ||
                    (a != r.lines.end() && mainNumbersBefore(*a, *b))) {
                    if (!append(*a++)) return;
                } else if (a == r.lines.end() || mainNumbersBefore(*b, *a)) {
                    if (!append(*b++)) return;
                } else {
                    if (mode_ == BuildMode::AddPrevious && !append(*a)) return;
                    ++a;
                    ++b;
                }
            }
        } else if (mode_ == BuildMode::StatsAll || mode_ == BuildMode::StatsFiltered) {
            if (callbacks_.checkLines) {
                callbacks_.checkLines(r.lines);
            } else if (callbacks_.checkLine) {
                for (const Line& l : r.lines) callbacks_.checkLine(l);
            }
            found_ += static_cast<std::int64_t>(r.lines.size());
        } else if (asText) {
            if (!appendText(r.text, r.lines.size())) return;
        } else if (!append(r.lines.data(), r.lines.size())) {
            return;
        }
        advance(task.lines);
    });
}

void BuildRun::applyToPrevious() {
    const WalkPlan& plan = *plan_;
    const LineList& lines = previous_.lines;
    const std::int64_t count = lines.count();
    const std::int64_t pieceLines = std::max<std::int64_t>(4096, count / 200);
    const size_t pieces = static_cast<size_t>((count + pieceLines - 1) / pieceLines);
    runInOrder(
        pieces, walkThreadCount(environment_.threads),
        [&](size_t piece, WalkPiece& r) {
            const std::int64_t begin = static_cast<std::int64_t>(piece) * pieceLines;
            const std::int64_t end = std::min(count, begin + pieceLines);
            auto it = lines.begin() + begin;
            for (std::int64_t i = begin; i < end; ++i, ++it) {
                if ((i & 1023) == 0 && !walking_.load(std::memory_order_relaxed)) return false;
                // A line that is not a combination of the lottery passes no filter.
                if (isCombination(*it, plan.highest, plan.balls) &&
                    planAcceptsLine(plan, it->numbers))
                    r.lines.push_back(mainNumbersOf(*it));
            }
            r.counts.push_back(end - begin);
            return true;
        },
        [&](size_t, WalkPiece& r) {
            if (!append(r.lines.data(), r.lines.size())) return;
            if (!r.counts.empty()) advance(r.counts.front());
        });
}

BuildResult BuildRun::finish(UserPrompt& prompt, const LotteryDefinition& lottery) {
    task_.join();
    running_ = false;
    walking_ = false;
    BuildResult result;
    result.mode = static_cast<int>(mode_) >= 4 ? BuildMode::Normal : mode_;
    result.stopped = stopped_;
    result.outOfMemory = outOfMemory_;
    result.outputFailed = outputFailed_;
    if (!current_) return result;
    result.lineCount = callbacks_.output ? found_.load() : current_->lines.count();
    if (environment_.oneClick) return result;
    if (outOfMemory_) prompt.inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
    if (mode_ != BuildMode::StatsAll) restoreNumberSets(*current_);
    if (result.mode == BuildMode::Normal && !current_->lines.empty() && lottery.separateBonusSet)
        result.bonus = assignBonusNumbers(current_->lines, *current_, lottery.bonusBallsDrawn);
    return result;
}

}  // namespace sorvanta
