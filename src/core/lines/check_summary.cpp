#include "core/lines/check_summary.h"

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/base/user_prompt.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

namespace {

bool levelPays(std::uint32_t flags, int level, bool withJackpot) {
    for (int i = 0; i < kCheckCategoryCount; ++i) {
        if (correctLevel(i) != level) continue;
        const CheckCategory& c = checkCategories()[static_cast<size_t>(i)];
        if ((c.ordinaryBit & flags) || (withJackpot && (c.jackpotBit & flags))) return true;
    }
    return false;
}

bool selected(const DisplayItem& item, int category) {
    const int level = correctLevel(category);
    return item.orHigher ? level >= item.level : level == item.level;
}

}  // namespace

std::vector<DisplayItem> displayItems(const LotteryDefinition& lottery) {
    const std::uint32_t flags = lottery.prizeFlags;
    std::vector<DisplayItem> items = {{"Show all", 0, true}};
    for (int k = 1; k <= 5; ++k) {
        const bool pays =
            k == 5 ? (flags & (0x200u | 0x400u | 0x80000u)) != 0 : levelPays(flags, k, false);
        if (pays) items.push_back({strprintf("%d+ correct", k), k, true});
    }
    for (int k = 0; k <= 6; ++k)
        if (levelPays(flags, k, k >= 5)) items.push_back({strprintf("%d correct", k), k, false});
    return items;
}

DisplaySelection selectDisplay(const LotteryDefinition& lottery, const CheckResults& results,
                               const DisplayItem& item) {
    DisplaySelection s;
    double value = 0;
    bool topLevel = false;
    for (int c = 0; c < kCheckCategoryCount; ++c) {
        if (!selected(item, c)) continue;
        s.winningEntries += results.categoryCount[static_cast<size_t>(c)];
        value += results.categoryValue[static_cast<size_t>(c)];
        topLevel = topLevel || correctLevel(c) == lottery.ballsDrawn;
    }
    s.tooMany = s.winningEntries > kMaxListedPerCategory;
    if (s.tooMany) {
        s.lines.emplace_back(kTooManyToDisplay);
    } else {
        for (const WinningEntry& e : results.entries)
            if (selected(item, e.category)) s.lines.push_back(e.text);
    }
    s.valueText = moneyText(lottery, static_cast<long long>(value), true);
    if (results.unvaluedJackpots != 0 && topLevel)
        s.valueText += results.unvaluedJackpots == 1
                           ? strprintf(" + 1 %s!", "Jackpot")
                           : strprintf(" + %d Jackpots!", results.unvaluedJackpots);
    return s;
}

std::vector<ExpectedRow> expectedTable(const LotteryDefinition& lottery, std::int64_t lines,
                                       int draws, const CheckResults& results) {
    const std::uint32_t flags = lottery.prizeFlags;
    const int k5 = lottery.ballsDrawn, p = lottery.highestNumber;
    const double all = static_cast<double>(binomial(p, k5));
    const double ld = static_cast<double>(lines) * draws;
    const bool bonus = lottery.bonusBallsDrawn > 0;
    const auto row = [&](int k) {
        ExpectedRow r;
        r.level = k;
        if (all <= 0) return r;
        const bool pays0 = categoryPays(flags, checkCategoryIndex(k, 0));
        const bool pays1 = bonus && categoryPays(flags, checkCategoryIndex(k, 1));
        const bool pays2 = bonus && categoryPays(flags, checkCategoryIndex(k, 2));
        const double e = ld * static_cast<double>(binomial(k5, k) * binomial(p - k5, k5 - k)) / all;
        if (lottery.separateBonusSet) {
            const double n = lottery.bonusSetSize;
            if (pays2 && n > 1) r.r2 = 2 * e / (n * (n - 1));
            if (pays1 && n > 0)
                r.r1 = lottery.bonusBallsDrawn == 2 ? (e - r.r2) * 4 / n - r.r2 : (e - r.r2) / n;
        } else {
            const double c = ld * static_cast<double>(binomial(k5, k));
            if (pays2) r.r2 = c * static_cast<double>(binomial(p - k5 - 2, k5 - k - 2)) / all;
            if (pays1) r.r1 = c * static_cast<double>(binomial(p - k5 - 1, k5 - k - 1)) / all;
        }
        if (pays0) r.r0 = e - r.r1 - r.r2;
        r.expected = r.r0 + r.r1 + r.r2;
        if (pays0 && !pays1 && !pays2)
            r.label = strprintf("%d", k);
        else if (pays0)
            r.label = strprintf("%d + %d", k, k) + " with bonus";
        else
            r.label = strprintf("%d", k) + " with bonus";
        for (int b = 0; b <= 2; ++b) {
            const int c = checkCategoryIndex(k, b);
            if (c >= 0) r.actual += results.categoryCount[static_cast<size_t>(c)];
        }
        r.winningDraws = results.winningDraws[static_cast<size_t>(k)];
        return r;
    };
    std::vector<ExpectedRow> rows;
    for (int k = k5; k >= 1; --k) {
        ExpectedRow r = row(k);
        if (r.expected > 0) rows.push_back(std::move(r));
    }
    if (rows.size() < 6 && (categoryPays(flags, checkCategoryIndex(0, 1)) ||
                            categoryPays(flags, checkCategoryIndex(0, 2)))) {
        ExpectedRow r = row(0);
        if (r.expected > 0) rows.push_back(std::move(r));
    }
    return rows;
}

double expectedWinnersPerLine(const std::vector<ExpectedRow>& rows, std::int64_t lines) {
    if (lines <= 0) return 0;
    double sum = 0;
    for (const ExpectedRow& r : rows) sum += r.expected;
    return sum / static_cast<double>(lines);
}

bool reportNoWinningLines(UserPrompt& prompt, const CheckResults& results) {
    if (!results.entries.empty()) return false;
    prompt.inform(kNoWinningLines, MessageIcon::Information);
    return true;
}

CheckReport finishCheck(const LotteryDefinition& lottery, CheckResults results, UserPrompt* prompt,
                        bool stopped, bool outOfMemory) {
    CheckReport report;
    report.results = std::move(results);
    report.stopped = stopped;
    report.outOfMemory = outOfMemory;
    report.expected = expectedTable(lottery, report.lines(), report.draws(), report.results);
    report.expectedPerLine = expectedWinnersPerLine(report.expected, report.lines());
    if (prompt) {
        if (outOfMemory) prompt->inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        reportNoWinningLines(*prompt, report.results);
    }
    return report;
}

CheckReport checkLinesNow(const LotteryDefinition& lottery, const DrawList& draws, int statsRange,
                          const LineList& lines, UserPrompt* prompt, unsigned threads) {
    LineCheck check(lottery, draws, statsRange, lines, nullptr, threads);
    check.run();
    return finishCheck(lottery, check.results(), prompt, false, check.outOfMemory());
}

int drawOfEntry(const LotteryDefinition& lottery, const DrawList& draws, std::string_view entry) {
    if (entry.size() < 10) return -1;
    const std::string_view date = entry.substr(0, 10);
    int drawOfDay = -1;
    if (lottery.multipleDailyDraws && entry.size() > 11 && entry[10] == '-' && entry[11] >= '0' &&
        entry[11] <= '9')
        drawOfDay = entry[11] - '0';
    for (size_t i = 0; i < draws.size(); ++i) {
        const DrawRecord& d = draws[i];
        if (fieldText(d.date) != date) continue;
        if (lottery.multipleDailyDraws && drawOfDay >= 0 && d.drawOfDay != drawOfDay) continue;
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace sorvanta
