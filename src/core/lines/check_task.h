#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/task.h"
#include "core/lines/check_summary.h"
#include "core/lines/line_check.h"

namespace sorvanta {

class UserPrompt;

// "Checking draw %d for winning lines...." for the 1-based number of a draw, in
// the user's language (UTF-8).
std::string checkingDrawText(int drawNumber);

// A check of lines against the newest draws in use on a worker task, the steps
// of LineCheck one draw at a time: a report before each draw, Stop seen between
// draws (the results are then those of the draws checked).
//
// TaskCallbacks::progress gets the per cent of the draws checked and the
// 1-based number of the draw about to be checked; `finished` ends every run.
// Use from one thread: start(), stop() at will, finish() once `finished` has
// been reported. The lottery is copied; the draws, the lines and `lineWins`
// belong to the worker until finish() and must stay unchanged.
class CheckTask {
public:
    CheckTask() = default;
    ~CheckTask();  // stops a check in progress and waits for its worker
    CheckTask(const CheckTask&) = delete;
    CheckTask& operator=(const CheckTask&) = delete;

    // `lineWins`, when given, receives one record per line (see LineCheck).
    // `threads` 0 = as many as the machine has.
    void start(const LotteryDefinition& lottery, const DrawList& draws, int statsRange,
               const LineList& lines, std::vector<LineWins>* lineWins, TaskCallbacks callbacks,
               unsigned threads = 0);
    // The Stop button: the worker ends after the draw it is checking.
    void stop();
    bool running() const { return task_.running(); }
    // The draws the check covers (statsRange clamped to the draw list).
    int drawsToCheck() const { return drawsToCheck_; }

    // Waits for the worker and finishes the check (finishCheck): the report,
    // and "Out of memory." or "Sorry, no winning lines found!" through `prompt`
    // when given.
    CheckReport finish(UserPrompt* prompt);

private:
    LotteryDefinition lottery_{};
    std::unique_ptr<LineCheck> check_;
    int drawsToCheck_ = 0;
    bool stopped_ = false;
    Task task_;  // last: joined before the members its body uses are destroyed
};

}  // namespace sorvanta
