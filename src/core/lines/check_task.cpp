#include "core/lines/check_task.h"

#include <algorithm>
#include <new>

#include "core/base/numbered_strings.h"
#include "core/base/translation.h"

namespace sorvanta {

std::string checkingDrawText(int drawNumber) {
    return formatTranslated(
        "CheckLines",
        SORVANTA_TRANSLATE_NOOP("CheckLines", "Checking draw %d for winning lines...."),
        drawNumber);
}

CheckTask::~CheckTask() {
    task_.stop();
    task_.join();
}

void CheckTask::start(const LotteryDefinition& lottery, const DrawList& draws, int statsRange,
                      const LineList& lines, std::vector<LineWins>* lineWins,
                      TaskCallbacks callbacks, unsigned threads) {
    task_.stop();
    task_.join();
    lottery_ = lottery;
    check_.reset();
    stopped_ = false;
    drawsToCheck_ = std::clamp(statsRange, 0, static_cast<int>(draws.size()));
    const int total = drawsToCheck_;
    task_.start(
        [this, &draws, statsRange, &lines, lineWins, threads, total](Task::Control& control) {
            control.progress(0, 1);
            try {
                check_ = std::make_unique<LineCheck>(lottery_, draws, statsRange, lines, lineWins,
                                                     threads);
            } catch (const std::bad_alloc&) {
                return;  // finish() reports it
            }
            while (control.running() && !check_->finished()) {
                if (!check_->step()) break;
                const int done = check_->results().drawsChecked;
                if (done < total) control.progress(done * 100 / std::max(1, total), done + 1);
            }
            stopped_ = !control.running() && !check_->finished();
        },
        std::move(callbacks));
}

void CheckTask::stop() {
    task_.stop();
}

CheckReport CheckTask::finish(UserPrompt* prompt) {
    task_.join();
    if (!check_) return finishCheck(lottery_, CheckResults(), prompt, stopped_, true);
    check_->settleLineWins();
    return finishCheck(lottery_, check_->results(), prompt, stopped_, check_->outOfMemory());
}

}  // namespace sorvanta
