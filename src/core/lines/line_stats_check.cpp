#include "core/lines/line_stats_check.h"

#include <algorithm>
#include <new>

#include "core/base/cpu_count.h"
#include "core/base/numbered_strings.h"
#include "core/lines/internal/check_pass.h"
#include "core/lines/internal/check_scan.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

namespace {
constexpr std::size_t kBatchLines = 1 << 17;
}  // namespace

LineStatsCheck::LineStatsCheck(const LotteryDefinition& lottery, const DrawList& draws,
                               int statsRange, int threads)
    : lottery_(lottery),
      draws_(draws),
      drawsToCheck_(std::clamp(statsRange, 0, static_cast<int>(draws.size()))),
      pool_(std::make_unique<check_scan::ScanPool>(resolveThreadCount(threads))) {
    batch_.reserve(kBatchLines);
    levelsWon_.assign(static_cast<size_t>(drawsToCheck_), 0);
    results_.drawsChecked = drawsToCheck_;
}

LineStatsCheck::~LineStatsCheck() = default;

void LineStatsCheck::add(const Line& line) {
    if (outOfMemory_) return;
    batch_.push_back(line);
    if (batch_.size() >= kBatchLines) checkBatch();
}

void LineStatsCheck::add(std::span<const Line> lines) {
    while (!lines.empty() && !outOfMemory_) {
        const std::size_t n = std::min(lines.size(), kBatchLines - batch_.size());
        batch_.insert(batch_.end(), lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
        lines = lines.subspan(n);
        if (batch_.size() >= kBatchLines) checkBatch();
    }
}

void LineStatsCheck::finish() {
    if (!batch_.empty() && !outOfMemory_) checkBatch();
    std::stable_sort(results_.entries.begin(), results_.entries.end(),
                     [](const WinningEntry& a, const WinningEntry& b) { return a.draw < b.draw; });
}

void LineStatsCheck::checkBatch() {
    const bool separate = check_scan::bonusMode(lottery_) == check_scan::BonusMode::Separate;
    try {
        masks_.resize(batch_.size());
        if (separate) bonus_.resize(batch_.size());
        for (size_t i = 0; i < batch_.size(); ++i) {
            masks_[i] = lineMask(batch_[i]);
            if (separate) bonus_[i] = check_scan::packBonus(batch_[i]);
        }
        check_scan::PassLines pass;
        pass.count = static_cast<std::int64_t>(batch_.size());
        pass.masks = masks_.data();
        pass.bonus = separate ? bonus_.data() : nullptr;
        pass.line = [this](std::int64_t i) -> const Line& {
            return batch_[static_cast<size_t>(i)];
        };
        check_scan::checkPass(*pool_, lottery_, draws_, 0, drawsToCheck_, pass, results_,
                              levelsWon_.data());
        results_.linesChecked += static_cast<std::int64_t>(batch_.size());
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
    }
    batch_.clear();
}

std::string lineStatsQuestion(bool withFilters, std::int64_t totalLines) {
    std::string text =
        "The current set of lines is not a reduced list, so there is\n"
        "no full list against which to check its performance.\n"
        "Instead, the lines will be assessed as if they were a\n";
    if (withFilters) return text + "reduced list based on the currently loaded filters.";
    const std::string total =
        totalLines >= 1'000'000
            ? strprintf("%lld million", static_cast<long long>((totalLines + 500'000) / 1'000'000))
            : groupThousands(totalLines);
    return text + "reduced list of the full " + total +
           " possible lottery entries.\n"
           "Carrying out this check may take a long time. Are you\n"
           "sure that you want to continue?";
}

}  // namespace sorvanta
