#include "core/lines/line_check.h"

#include <algorithm>
#include <bit>
#include <new>

#include "core/base/cpu_count.h"
#include "core/base/numbered_strings.h"
#include "core/lines/internal/check_pass.h"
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
// The check.

namespace {

// Line-draw pairs scanned at once: a few milliseconds of work, so that Stop is
// seen soon after it is pressed and the threads meet seldom. The steps then
// record the scanned draws one at a time.
constexpr std::int64_t kPairsPerScan = std::int64_t{1} << 24;

}  // namespace

// The lines in scan form, made once per check (when the arrays cannot be
// allocated the masks are made block by block at each pass instead), and the
// threads of the check.
struct LineCheck::Prepared {
    std::vector<std::uint64_t> masks;
    std::vector<std::uint16_t> bonus;
    bool whole = false;
    std::unique_ptr<ScanPool> pool;
    PassLines pass;
    PassScan scan;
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
    // More threads than blocks of lines would only wait.
    const std::int64_t blocks = std::max<std::int64_t>(1, (lines.count() + 4095) / 4096);
    prepared_->pool =
        std::make_unique<ScanPool>(static_cast<int>(std::min<std::int64_t>(threads_, blocks)));
    PassLines& pass = prepared_->pass;
    pass.count = lines_.count();
    if (prepared_->whole) {
        pass.masks = prepared_->masks.data();
        pass.bonus = prepared_->bonus.empty() ? nullptr : prepared_->bonus.data();
    } else {
        pass.fill = [this](std::int64_t begin, std::int64_t end, std::uint64_t* masks,
                           std::uint16_t* bonus) {
            auto it = lines_.begin() + begin;
            for (std::int64_t i = begin; i < end; ++i, ++it) {
                masks[i - begin] = lineMask(*it);
                bonus[i - begin] = packBonus(*it);
            }
        };
    }
    pass.line = [this](std::int64_t i) -> const Line& {
        return lines_.begin()[static_cast<std::ptrdiff_t>(i)];
    };
    pass.wins = lineWins_ ? lineWins_->data() : nullptr;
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
    Prepared& prep = *prepared_;
    if (prep.scan.next() >= prep.scan.last()) {
        const int first = results_.drawsChecked;
        const std::int64_t perScan =
            std::max<std::int64_t>(1, kPairsPerScan / std::max<std::int64_t>(1, lines_.count()));
        const int last = first + static_cast<int>(std::min<std::int64_t>(
                                     {perScan, std::int64_t{drawsToCheck_ - first}, 4096}));
        prep.scan.scan(*prep.pool, lottery_, draws_, first, last, prep.pass, results_);
    }
    std::uint8_t levelsWon = 0;
    prep.scan.recordDraw(lottery_, draws_, results_, levelsWon);
    results_.drawsChecked = prep.scan.next();
    return true;
}

void LineCheck::settleLineWins() {
    prepared_->scan.dropUnrecordedWins();
}

void LineCheck::run() {
    while (step()) {
    }
}

}  // namespace sorvanta
