#include "core/lines/line_check.h"

#include <algorithm>
#include <bit>
#include <new>
#include <thread>

#include "core/base/cpu_count.h"
#include "core/base/numbered_strings.h"
#include "core/lines/internal/check_scan.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

using namespace check_scan;

void CheckResults::reset() {
    categoryCount.fill(0);
    categoryValue.fill(0);
    unvaluedJackpots = 0;
    winningDraws.fill(0);
    listed.fill(1);
    entries.clear();
    drawsChecked = 0;
    linesChecked = 0;
    levelSeenInDraw.fill(false);
}

std::uint64_t lineMask(const Line& line) {
    std::uint64_t m = 0;
    for (std::uint8_t n : line.numbers)
        if (n > 0 && n < 64) m |= std::uint64_t{1} << n;
    return m;
}

int checkCategoryOf(const LotteryDefinition& lottery, const Line& line, const DrawRecord& draw) {
    const std::uint64_t m = lineMask(line);
    const int n = std::popcount(m & drawMainMask(lottery, draw));
    const int b =
        bonusMatched(bonusMode(lottery), m, line.bonus[0] < 64 ? line.bonus[0] : 0,
                     line.bonus[1] < 64 ? line.bonus[1] : 0, drawBonusMask(lottery, draw));
    return winningCategory(lottery.prizeFlags, n, b);
}

std::string winValueText(const LotteryDefinition& lottery, const DrawRecord& draw, int category) {
    const bool jackpot = categoryPay(lottery.prizeFlags, category) == CategoryPay::Jackpot;
    const std::int32_t value = draw.prizes[jackpot ? kCheckCategoryCount - 1 : category].winnings;
    if (value == 0) return jackpot ? "Jackpot" : "";
    return moneyText(lottery, value, true);
}

std::string winningEntryText(const LotteryDefinition& lottery, const DrawRecord& draw,
                             const Line& line, int category, const std::string& valueText) {
    std::string text = fieldText(draw.date);
    if (lottery.multipleDailyDraws) text += strprintf("-%d", draw.drawOfDay);
    text += '\t';
    text += formatLine(line, lottery);
    text += '\t';
    text += checkCategories()[static_cast<size_t>(category)].label;
    text += '\t';
    text += valueText;
    return text;
}

void recordWin(const LotteryDefinition& lottery, const Line& line, const DrawRecord& draw,
               int category, CheckResults& r, int drawIndex) {
    const auto c = static_cast<size_t>(category);
    const bool jackpot = categoryPay(lottery.prizeFlags, category) == CategoryPay::Jackpot;
    const std::int32_t value = draw.prizes[jackpot ? kCheckCategoryCount - 1 : category].winnings;
    ++r.categoryCount[c];
    r.categoryValue[c] += value;
    if (jackpot && value == 0) ++r.unvaluedJackpots;
    if (r.listed[c]) {
        bool higherWon = false;
        for (size_t j = c + 1; j < kCheckCategoryCount; ++j)
            higherWon = higherWon || r.categoryCount[j] > 0;
        if (r.categoryCount[c] > kMaxListedPerCategory && higherWon) {
            std::erase_if(r.entries, [&](const WinningEntry& e) { return e.category == category; });
            r.listed[c] = 0;
        } else {
            r.entries.push_back({category,
                                 winningEntryText(lottery, draw, line, category,
                                                  winValueText(lottery, draw, category)),
                                 drawIndex, line, value});
        }
    }
    const auto level = static_cast<size_t>(correctLevel(category));
    if (!r.levelSeenInDraw[level]) {
        r.levelSeenInDraw[level] = true;
        ++r.winningDraws[level];
    }
}

int checkOneLine(const LotteryDefinition& lottery, const Line& line, const DrawRecord& draw,
                 CheckResults& results, std::string* valueText) {
    const int category = checkCategoryOf(lottery, line, draw);
    if (category < 0) return -1;
    recordWin(lottery, line, draw, category, results);
    if (valueText) *valueText = winValueText(lottery, draw, category);
    return category;
}

// ---------------------------------------------------------------------------
// The per-draw scan.

namespace {

constexpr std::size_t kChunk = 4096;
constexpr std::int64_t kLinesPerThread = 1 << 15;

}  // namespace

// The lines in kernel form, made once per check. When the mask array cannot be
// allocated the masks are made chunk by chunk at each draw instead.
struct LineCheck::Prepared {
    std::vector<std::uint64_t> masks;
    std::vector<std::uint16_t> bonus;
    bool whole = false;
};

LineCheck::LineCheck(const LotteryDefinition& lottery, const DrawList& draws, int statsRange,
                     const LineList& lines, std::vector<LineWins>* lineWins, unsigned threads)
    : lottery_(lottery),
      draws_(draws),
      lines_(lines),
      lineWins_(lineWins),
      threads_(static_cast<unsigned>(resolveThreadCount(static_cast<int>(threads)))),
      drawsToCheck_(std::clamp(statsRange, 0, static_cast<int>(draws.size()))),
      prepared_(std::make_unique<Prepared>()) {
    results_.linesChecked = lines.count();
    if (lineWins_) {
        lineWins_->clear();
        lineWins_->reserve(static_cast<size_t>(lines.count()));
        for (const Line& l : lines) lineWins_->push_back({l, 0});
    }
    try {
        prepared_->masks.reserve(static_cast<size_t>(lines.count()));
        const bool separate = bonusMode(lottery_) == BonusMode::Separate;
        if (separate) prepared_->bonus.reserve(static_cast<size_t>(lines.count()));
        for (const Line& l : lines) {
            prepared_->masks.push_back(lineMask(l));
            if (separate) prepared_->bonus.push_back(packBonus(l));
        }
        prepared_->whole = true;
    } catch (const std::bad_alloc&) {
        prepared_->masks = {};
        prepared_->bonus = {};
    }
}

LineCheck::~LineCheck() = default;

std::string LineCheck::progressText() const {
    return strprintf("Checking draw %d for winning lines....", results_.drawsChecked + 1);
}

bool LineCheck::step() {
    if (finished()) return false;
    // Memory running out while the lines are scanned leaves the results as they
    // were; while wins are recorded, it keeps the wins recorded so far.
    try {
        if (checkDraw()) return true;
    } catch (const std::bad_alloc&) {
    }
    outOfMemory_ = true;
    return false;
}

bool LineCheck::checkDraw() {
    const DrawRecord& draw = draws_[static_cast<size_t>(results_.drawsChecked)];
    const DrawKey key = drawKey(lottery_, draw);

    // Scan in contiguous parts, one per thread, each keeping its winners in order.
    const std::int64_t total = lines_.count();
    const auto parts = static_cast<std::int64_t>(
        std::clamp<std::int64_t>(total / kLinesPerThread, 1, static_cast<std::int64_t>(threads_)));
    std::vector<std::vector<Winner>> found(static_cast<size_t>(parts));
    std::vector<char> failed(static_cast<size_t>(parts), 0);
    const Prepared& prep = *prepared_;
    auto scanPartOf = [&](std::int64_t part) {
        const std::int64_t begin = total * part / parts, end = total * (part + 1) / parts;
        std::vector<Winner>& out = found[static_cast<size_t>(part)];
        if (prep.whole) {
            scanLines(prep.masks.data() + begin,
                      prep.bonus.empty() ? nullptr : prep.bonus.data() + begin,
                      static_cast<size_t>(end - begin), begin, key, out);
            return;
        }
        std::uint64_t masks[kChunk];
        std::uint16_t bonus[kChunk];
        auto it = lines_.begin() + begin;
        for (std::int64_t at = begin; at < end;) {
            const auto n = static_cast<size_t>(std::min<std::int64_t>(kChunk, end - at));
            for (size_t i = 0; i < n; ++i, ++it) {
                masks[i] = lineMask(*it);
                bonus[i] = packBonus(*it);
            }
            scanLines(masks, bonus, n, at, key, out);
            at += static_cast<std::int64_t>(n);
        }
    };
    auto scanPart = [&](std::int64_t part) {
        try {
            scanPartOf(part);
        } catch (const std::bad_alloc&) {
            failed[static_cast<size_t>(part)] = 1;
        }
    };
    if (parts == 1) {
        scanPart(0);
    } else {
        std::vector<std::thread> workers;
        for (std::int64_t p = 1; p < parts; ++p) workers.emplace_back(scanPart, p);
        scanPart(0);
        for (std::thread& t : workers) t.join();
    }
    if (std::find(failed.begin(), failed.end(), 1) != failed.end()) return false;

    results_.beginDraw();
    const auto first = lines_.begin();
    for (const auto& part : found)
        for (const Winner& w : part) {
            recordWin(lottery_, first[static_cast<std::ptrdiff_t>(w.index)], draw, w.category,
                      results_, results_.drawsChecked);
            if (lineWins_) ++(*lineWins_)[static_cast<size_t>(w.index)].wins;
        }
    ++results_.drawsChecked;
    return true;
}

void LineCheck::run() {
    while (step()) {
    }
}

}  // namespace sorvanta
