#include "core/predict/backtest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>

#include "core/base/binomial.h"
#include "core/base/cpu_count.h"
#include "core/engine/parallel_walk.h"
#include "core/filters/filter_apply.h"
#include "core/lines/line_check.h"
#include "core/lines/line_text.h"
#include "core/lottery/lottery_file.h"
#include "core/predict/line_builder.h"
#include "core/predict/one_click.h"
#include "core/predict/winning_filters.h"

namespace sorvanta {

namespace {

constexpr int kHotColdMinimumDraws = 6;

int minimumHistory(BacktestMethod method) {
    switch (method) {
        case BacktestMethod::OneClick:
            return kOneClickMinimumDraws;
        case BacktestMethod::HotCold:
            return kHotColdMinimumDraws;
        case BacktestMethod::WinningFilters:
            return kMinWinningFilterDraws;
    }
    return 2;
}

std::string drawNumbersText(const DrawRecord& d, const LotteryDefinition& lottery) {
    std::string s;
    char buf[16];
    for (int i = 0; i < lottery.ballsDrawn && i < 6; ++i) {
        std::snprintf(buf, sizeof buf, i ? " %d" : "%d", d.numbers[i]);
        s += buf;
    }
    for (int b = 0; b < std::min(lottery.bonusBallsDrawn, 2); ++b) {
        std::snprintf(buf, sizeof buf, b ? " %d" : " + %d", d.bonus[b]);
        s += buf;
    }
    return s;
}

std::string trimmed(const char* label) {
    std::string s = label;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string money(const LotteryDefinition& lottery, double value) {
    return moneyText(lottery, std::llround(value), true);
}

}  // namespace

std::optional<BacktestMethod> backtestMethodFromWord(const std::string& word) {
    if (word == "one-click") return BacktestMethod::OneClick;
    if (word == "hot-cold") return BacktestMethod::HotCold;
    if (word == "winning-filters") return BacktestMethod::WinningFilters;
    return std::nullopt;
}

std::string backtestMethodName(BacktestMethod method) {
    switch (method) {
        case BacktestMethod::OneClick:
            return "One Click";
        case BacktestMethod::HotCold:
            return "Hot and Cold Filters";
        case BacktestMethod::WinningFilters:
            return "Winning Filters";
    }
    return {};
}

void BacktestTally::add(const BacktestTally& other) {
    lines += other.lines;
    for (size_t i = 0; i < hits.size(); ++i) hits[i] += other.hits[i];
    won += other.won;
    unvaluedWins += other.unvaluedWins;
}

BacktestTally tallyLines(const LotteryDefinition& lottery, const LineList& lines,
                         const DrawRecord& draw) {
    BacktestTally t;
    t.lines = lines.count();
    for (const Line& line : lines) {
        const int category = checkCategoryOf(lottery, line, draw);
        if (category < 0 || category >= kCheckCategoryCount) continue;
        const CategoryPay pay = categoryPay(lottery.prizeFlags, category);
        if (pay == CategoryPay::None) continue;
        ++t.hits[static_cast<size_t>(category)];
        const int slot = pay == CategoryPay::Jackpot ? kCheckCategoryCount - 1 : category;
        const std::int32_t value = draw.prizes[slot].winnings;
        if (value == 0)
            ++t.unvaluedWins;
        else
            t.won += value;
    }
    return t;
}

namespace {

__extension__ using Wide = unsigned __int128;

// 0 .. n - 1 without bias, from the engine's raw 32-bit outputs alone
// (std::uniform_int_distribution differs between standard libraries): outputs
// from the last incomplete run of n are drawn again, the rest taken modulo n.
// The limit and the remainder's multiplier are worked out once for n: the
// remainder is a multiplication (exact for every 32-bit value), not a division.
class Below {
public:
    Below() : Below(1) {}
    explicit Below(std::uint32_t n)
        : n_(n), limit_(0xFFFFFFFFu - (0xFFFFFFFFu % n)), magic_(~std::uint64_t{0} / n + 1) {}
    std::uint32_t operator()(std::mt19937& rng) const {
        std::uint32_t x = 0;
        do x = static_cast<std::uint32_t>(rng());
        while (x >= limit_);
        const std::uint64_t low = magic_ * x;
        return static_cast<std::uint32_t>((static_cast<Wide>(low) * n_) >> 64);
    }

private:
    std::uint32_t n_;
    std::uint32_t limit_;
    std::uint64_t magic_;
};

// The random lines' draws: k numbers by a partial shuffle of 1..n, then the
// bonus numbers of a separate set.
class RandomLineDraw {
public:
    RandomLineDraw(const LotteryDefinition& lottery, std::uint32_t seed)
        : rng_(seed),
          k_(lottery.ballsDrawn),
          bonusSet_(static_cast<std::uint32_t>(std::max(lottery.bonusSetSize, 1))),
          bonus_(lottery.separateBonusSet && lottery.bonusBallsDrawn > 0 &&
                 lottery.bonusSetSize > 0),
          twoBonus_(lottery.bonusBallsDrawn > 1 && lottery.bonusSetSize > 1),
          bonusBelow_(bonusSet_),
          pool_(static_cast<size_t>(lottery.highestNumber)) {
        for (size_t i = 0; i < pool_.size(); ++i) pool_[i] = static_cast<int>(i) + 1;
        for (int i = 0; i < k_ && i < 6; ++i)
            placeBelow_[static_cast<size_t>(i)] =
                Below(static_cast<std::uint32_t>(lottery.highestNumber - i));
    }

    // The numbers as a mask of bits 1..n: the first k places of 1..n shuffled
    // (each place swapped with a later one); the swaps are then undone, so the
    // pool is 1..n again for the next line.
    std::uint64_t numbers() {
        std::array<int, 6> picks{};
        std::uint64_t mask = 0;
        for (int i = 0; i < k_; ++i) {
            const int pick = i + static_cast<int>(placeBelow_[static_cast<size_t>(i)](rng_));
            std::swap(pool_[static_cast<size_t>(i)], pool_[static_cast<size_t>(pick)]);
            picks[static_cast<size_t>(i)] = pick;
            mask |= std::uint64_t{1} << pool_[static_cast<size_t>(i)];
        }
        for (int i = k_ - 1; i >= 0; --i)
            std::swap(pool_[static_cast<size_t>(i)],
                      pool_[static_cast<size_t>(picks[static_cast<size_t>(i)])]);
        return mask;
    }
    void addBonus(Line& line) {
        if (!bonus_) return;
        line.bonus[0] = static_cast<std::uint8_t>(bonusBelow_(rng_) + 1);
        if (!twoBonus_) return;
        do {
            line.bonus[1] = static_cast<std::uint8_t>(bonusBelow_(rng_) + 1);
        } while (line.bonus[1] == line.bonus[0]);
        if (line.bonus[1] < line.bonus[0]) std::swap(line.bonus[0], line.bonus[1]);
    }

private:
    std::mt19937 rng_;
    int k_;
    std::uint32_t bonusSet_;
    bool bonus_;
    bool twoBonus_;
    Below bonusBelow_;
    std::array<Below, 6> placeBelow_;
    std::vector<int> pool_;
};

}  // namespace

LineList randomLines(const LotteryDefinition& lottery, std::int64_t count, std::uint32_t seed) {
    LineList out;
    const int n = lottery.highestNumber, k = lottery.ballsDrawn;
    if (n < k || k < 1 || k > 6 || n > 63 || count <= 0) return out;
    const std::int64_t total = lottery.totalLines();
    const std::int64_t wanted = std::min(count, total);
    RandomLineDraw draw(lottery, seed);
    // A line's place among all lines (colex): the sum of C(x_i - 1, i) over its
    // numbers x_1 < .. < x_k. One bit a place marks the lines already taken.
    std::array<std::array<std::int64_t, 7>, 64> choose{};
    for (int x = 0; x < 64; ++x)
        for (int i = 0; i <= 6; ++i)
            choose[static_cast<size_t>(x)][static_cast<size_t>(i)] = binomial(x, i);
    std::vector<std::uint64_t> taken(static_cast<size_t>((total + 63) / 64), 0);
    while (out.count() < wanted) {
        const std::uint64_t mask = draw.numbers();
        Line line{};
        std::int64_t place = 0;
        int i = 0;
        for (std::uint64_t m = mask; m != 0; m &= m - 1, ++i) {
            const int x = std::countr_zero(m);
            line.numbers[i] = static_cast<std::uint8_t>(x);
            place += choose[static_cast<size_t>(x - 1)][static_cast<size_t>(i + 1)];
        }
        std::uint64_t& word = taken[static_cast<size_t>(place >> 6)];
        const std::uint64_t bit = std::uint64_t{1} << (place & 63);
        if (word & bit) continue;
        word |= bit;
        draw.addBonus(line);
        if (!out.append(line)) break;
    }
    return out;
}

std::optional<LineList> linesOfMethod(const BacktestSettings& settings,
                                      const LotteryDefinition& lottery, const Catalogue& catalogue,
                                      const PredictHistory& history, std::string& note,
                                      const Progress& progress) {
    note.clear();
    if (history.size() < minimumHistory(settings.method)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "Only %d earlier draws", history.size());
        note = buf;
        return LineList{};
    }
    const DrawList draws(history.draws.begin(), history.draws.end());
    const int statsRange = static_cast<int>(draws.size());
    switch (settings.method) {
        case BacktestMethod::OneClick: {
            OneClickInput in{&lottery, &catalogue, history, settings.overduePercent,
                             settings.threads};
            auto built = oneClickLines(in, progress.part(0, 60));
            if (!built) return std::nullopt;
            if (built->lines.empty()) {
                note = "No lines were built";
                return LineList{};
            }
            if (built->lines.count() < 2) return std::move(built->lines);
            auto reduced =
                oneClickReduce(built->lines, settings.target, lottery, built->bonusChoice,
                               progress.part(60, 100), settings.threads);
            if (!reduced) return std::nullopt;
            return std::move(reduced->reducedList);
        }
        case BacktestMethod::HotCold: {
            FilterChoice choice;
            const GroupSelection groups =
                statusGroups(catalogue, history, settings.overduePercent, settings.status);
            const int g = selectStatusGroups(choice, groups);
            if (g == 0) {
                note = "No group is " + passKindWord(settings.status);
                return LineList{};
            }
            const PassCounts won =
                jackpotsWon(catalogue, history, settings.overduePercent, settings.status,
                            passRange(settings.status, statsRange));
            const PassChoice p = acceptMostSuccessful(won, settings.acceptCount, g);
            choice.failTolerance = p.failTolerance;
            choice.passCountAllowed = p.passCountAllowed;
            return buildPassingLines(choice, catalogue, draws, statsRange, progress,
                                     settings.threads);
        }
        case BacktestMethod::WinningFilters: {
            const auto sets = searchWinningFilters(history, settings.basis,
                                                   WinningFilterTolerance{}, progress.part(0, 50));
            if (progress.stopped()) return std::nullopt;
            if (sets.empty()) {
                note = "No winning filter set was found";
                return LineList{};
            }
            FilterChoice choice;
            selectGroups(choice, sets.front().groups, catalogue);
            return buildPassingLines(choice, catalogue, draws, statsRange, progress.part(50, 100),
                                     settings.threads);
        }
    }
    return LineList{};
}

namespace {

// One tested draw: the method's lines after the history before it, checked
// against it next to as many random lines. False when stopped.
bool testDraw(const LotteryDefinition& lottery, const Catalogue& catalogue,
              const PredictHistory& all, const BacktestSettings& settings, int j,
              const Progress& progress, BacktestDraw& row, bool& pricesRecorded) {
    const DrawRecord& target = all.draws[static_cast<size_t>(j)];
    row.position = j + 1;
    row.date = fieldText(target.date);
    row.numbers = drawNumbersText(target, lottery);
    std::string note;
    auto lines = linesOfMethod(settings, lottery, catalogue, all.without(j + 1), note, progress);
    if (!lines) return false;
    pricesRecorded = std::any_of(std::begin(target.prizes), std::end(target.prizes),
                                 [](const auto& p) { return p.winnings != 0; });
    row.played = !lines->empty();
    row.note = !row.played && note.empty() ? "The filters let no line through" : note;
    if (row.played) {
        row.method = tallyLines(lottery, *lines, target);
        const std::int64_t count = lines->count();
        lines.reset();  // the random lines take its place
        const LineList random =
            randomLines(lottery, count, settings.seed + static_cast<std::uint32_t>(j + 1));
        row.random = tallyLines(lottery, random, target);
    }
    return true;
}

// The memory one tested draw may take at its peak: a few lists of up to all
// the lottery's lines (the stages' lines, the random lines) and the random
// lines' bitmap.
std::int64_t drawPeakBytes(const LotteryDefinition& lottery) {
    const std::int64_t all = std::max<std::int64_t>(lottery.totalLines(), 1);
    return all * static_cast<std::int64_t>(3 * sizeof(Line)) + (64 << 20);
}

// How many draws are tested at once: one per thread, as many as the memory
// this process may still take holds (at most half of it), at least one.
int drawsAtOnce(const LotteryDefinition& lottery, int threads, int tested) {
    int at = std::min(threads, tested);
    if (const auto free = availableMemoryBytes())
        at = static_cast<int>(std::min<std::int64_t>(at, *free / 2 / drawPeakBytes(lottery)));
    return std::max(at, 1);
}

}  // namespace

BacktestReport runBacktest(const LotteryDefinition& lottery, const Catalogue& catalogue,
                           const DrawList& draws, const BacktestSettings& settings,
                           const Progress& progress, const BacktestDrawDone& drawDone) {
    BacktestReport report;
    report.method = settings.method;
    report.linePrice = settings.linePrice;
    const std::vector<DrawGroups> groups = classifyHistory(catalogue, draws);
    const PredictHistory all{draws, groups};
    int first = 1, last = settings.draws;
    if (settings.firstPosition > 0) {
        first = settings.firstPosition;
        last = settings.lastPosition;
    }
    last = std::min(last, all.size());
    const int tested = std::max(last - first + 1, 0);
    const int threads = resolveThreadCount(settings.threads);
    const int atOnce = drawsAtOnce(lottery, threads, tested);
    // Each draw's result depends only on its position and the seed, so draws
    // tested side by side give the report of one after the other. The threads
    // are shared out between the draws under way.
    BacktestSettings each = settings;
    each.threads = std::max(1, threads / atOnce);
    auto joinDraw = [&](BacktestDraw& row, bool prices) {
        if (prices) report.pricesRecorded = true;
        if (row.played) {
            report.methodTotal.add(row.method);
            report.randomTotal.add(row.random);
            ++report.drawsPlayed;
        }
        if (drawDone) drawDone(row);
        report.draws.push_back(std::move(row));
    };
    auto noteDraw = [&](int done) {
        if (done >= tested) return;
        char text[96];
        const std::string date = fieldText(draws[static_cast<size_t>(last - 1 - done)].date);
        std::snprintf(text, sizeof text, "Testing draw %d of %d (%s)", done + 1, tested,
                      date.c_str());
        progress.note(text);
    };
    if (atOnce <= 1) {
        for (int done = 0; done < tested; ++done) {
            noteDraw(done);
            const Progress part = progress.part(done * 100 / tested, (done + 1) * 100 / tested);
            BacktestDraw row;
            bool prices = false;
            if (!testDraw(lottery, catalogue, all, each, last - 1 - done, part, row, prices)) {
                report.stopped = true;
                break;
            }
            joinDraw(row, prices);
        }
    } else {
        // The workers see the stop flag alone; progress is told here, on the
        // calling thread, as each draw joins in order.
        const Progress quiet{progress.running, {}, {}};
        std::vector<BacktestDraw> rows(static_cast<size_t>(tested));
        enum : char { kStopped, kDone, kDoneWithPrices };
        std::vector<char> state(static_cast<size_t>(tested), kStopped);
        noteDraw(0);
        progress(0, 0);
        const bool complete = runInOrder(
            static_cast<size_t>(tested), atOnce,
            [&](size_t i, WalkPiece&) {
                bool p = false;
                const bool ok = testDraw(lottery, catalogue, all, each,
                                         last - 1 - static_cast<int>(i), quiet, rows[i], p);
                state[i] = !ok ? kStopped : p ? kDoneWithPrices : kDone;
                return ok;
            },
            [&](size_t i, WalkPiece&) {
                if (report.stopped) return;
                if (progress.stopped() || state[i] == kStopped) {
                    report.stopped = true;
                    return;
                }
                joinDraw(rows[i], state[i] == kDoneWithPrices);
                const int done = static_cast<int>(i) + 1;
                progress(done * 100 / tested, report.drawsPlayed);
                noteDraw(done);
            });
        if (!complete) report.stopped = true;
    }
    progress(100, report.drawsPlayed);
    return report;
}

std::vector<std::string> backtestHeader(const LotteryDefinition& lottery) {
    (void)lottery;
    return {"Draw",        "Date",       "Numbers",     "Lines",
            "Method hits", "Method won", "Random hits", "Random won"};
}

std::string backtestHits(const BacktestTally& tally, const LotteryDefinition& lottery) {
    (void)lottery;
    std::string s;
    char buf[48];
    for (int c = kCheckCategoryCount - 1; c >= 0; --c) {
        const std::int64_t n = tally.hits[static_cast<size_t>(c)];
        if (n == 0) continue;
        std::snprintf(buf, sizeof buf, "%s%s x%lld", s.empty() ? "" : ", ",
                      trimmed(checkCategories()[static_cast<size_t>(c)].label).c_str(),
                      static_cast<long long>(n));
        s += buf;
    }
    return s.empty() ? "-" : s;
}

std::vector<std::string> backtestRow(const BacktestDraw& draw, const LotteryDefinition& lottery,
                                     double linePrice) {
    (void)linePrice;
    std::vector<std::string> row{std::to_string(draw.position), draw.date, draw.numbers};
    if (!draw.played) {
        row.emplace_back("0");
        row.push_back(draw.note);
        row.insert(row.end(), {"", "", ""});
        return row;
    }
    row.push_back(std::to_string(draw.method.lines));
    row.push_back(backtestHits(draw.method, lottery));
    row.push_back(money(lottery, draw.method.won));
    row.push_back(backtestHits(draw.random, lottery));
    row.push_back(money(lottery, draw.random.won));
    return row;
}

std::string backtestSummary(const BacktestReport& r, const LotteryDefinition& lottery) {
    char buf[512];
    std::string s;
    std::snprintf(buf, sizeof buf, "%s played %d of %zu draws: %lld lines.",
                  backtestMethodName(r.method).c_str(), r.drawsPlayed, r.draws.size(),
                  static_cast<long long>(r.methodTotal.lines));
    s += buf;
    s += " Won " + money(lottery, r.methodTotal.won) + " (" + backtestHits(r.methodTotal, lottery) +
         "); as many random lines won " + money(lottery, r.randomTotal.won) + " (" +
         backtestHits(r.randomTotal, lottery) + ").";
    if (r.linePrice > 0)
        s +=
            " Cost " + money(lottery, r.linePrice * static_cast<double>(r.methodTotal.lines)) + ".";
    if (!r.pricesRecorded) s += " The history records no prize amounts.";
    if (r.methodTotal.unvaluedWins + r.randomTotal.unvaluedWins > 0) {
        std::snprintf(
            buf, sizeof buf, " %lld wins have no recorded amount.",
            static_cast<long long>(r.methodTotal.unvaluedWins + r.randomTotal.unvaluedWins));
        s += buf;
    }
    if (r.stopped) s += " Stopped.";
    return s;
}

}  // namespace sorvanta
