#include "core/lines/line_stats_check.h"

#include <algorithm>
#include <new>

#include "core/base/numbered_strings.h"
#include "core/lines/internal/check_scan.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

using check_scan::DrawKey;
using check_scan::Winner;

namespace {
constexpr std::size_t kBatchLines = 1 << 16;
}  // namespace

LineStatsCheck::LineStatsCheck(const LotteryDefinition& lottery, const DrawList& draws,
                               int statsRange)
    : lottery_(lottery),
      draws_(draws),
      drawsToCheck_(std::clamp(statsRange, 0, static_cast<int>(draws.size()))) {
    batch_.reserve(kBatchLines);
    levelsWon_.assign(static_cast<size_t>(drawsToCheck_), 0);
    results_.drawsChecked = drawsToCheck_;
}

void LineStatsCheck::add(const Line& line) {
    if (outOfMemory_) return;
    batch_.push_back(line);
    if (batch_.size() >= kBatchLines) checkBatch();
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
        std::vector<Winner> winners;
        for (int d = 0; d < drawsToCheck_; ++d) {
            const DrawRecord& draw = draws_[static_cast<size_t>(d)];
            const DrawKey key = check_scan::drawKey(lottery_, draw);
            winners.clear();
            check_scan::scanLines(masks_.data(), separate ? bonus_.data() : nullptr, batch_.size(),
                                  0, key, winners);
            if (winners.empty()) continue;
            // The draw's level flags carry over from the batches before.
            std::uint8_t& won = levelsWon_[static_cast<size_t>(d)];
            for (size_t l = 0; l < results_.levelSeenInDraw.size(); ++l)
                results_.levelSeenInDraw[l] = (won >> l) & 1;
            for (const Winner& w : winners)
                recordWin(lottery_, batch_[static_cast<size_t>(w.index)], draw, w.category,
                          results_, d);
            for (size_t l = 0; l < results_.levelSeenInDraw.size(); ++l)
                if (results_.levelSeenInDraw[l]) won |= static_cast<std::uint8_t>(1u << l);
        }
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
