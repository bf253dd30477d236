#include "core/history/demo_history.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/base/binomial.h"
#include "core/history/draw_date.h"
#include "core/lottery/lottery_definition.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta {
namespace {

// Portable draws from the engine's raw 32-bit outputs (std::uniform_int_distribution
// differs between standard libraries).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // 0 .. n - 1, without bias.
    std::uint32_t below(std::uint32_t n) {
        const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % n);
        std::uint32_t x;
        do x = static_cast<std::uint32_t>(engine_());
        while (x >= limit);
        return x % n;
    }
    // (0, 1).
    double unit() { return (static_cast<double>(engine_()) + 0.5) / 4294967296.0; }
    // A count with mean `mean`: 64 Bernoulli trials for small means, else a normal
    // approximation (sum of 12 uniforms).
    long long count(double mean) {
        if (mean <= 0) return 0;
        if (mean < 16) {
            long long n = 0;
            const double p = mean / 64.0;
            for (int i = 0; i < 64; ++i)
                if (unit() < p) ++n;
            return n;
        }
        double z = -6.0;
        for (int i = 0; i < 12; ++i) z += unit();
        const double v = mean + std::sqrt(mean) * z;
        return v < 0 ? 0 : static_cast<long long>(std::floor(v + 0.5));
    }

private:
    std::mt19937 engine_;
};

void setPair(DrawRecord& r, int slot, long long winners, long long winnings) {
    r.prizes[slot].winners = static_cast<std::int32_t>(winners);
    r.prizes[slot].winnings = static_cast<std::int32_t>(winnings);
}

}  // namespace

DrawList demoHistory(const LotteryDefinition& lot, std::uint32_t seed) {
    Dice dice(seed);
    const int n = lot.highestNumber;
    const double lines = static_cast<double>(binomial(n, 6));
    // Chances of one line: c correct of the six, the rest from the other n - 6
    // numbers (one of which is the bonus ball).
    auto exactly = [&](int c) {
        return static_cast<double>(binomial(6, c) * binomial(n - 6, 6 - c)) / lines;
    };
    const double p6 = 1.0 / lines;
    const double p5b = 6.0 / lines;
    const double p5 = exactly(5) - p5b;
    const double p4 = exactly(4);
    const double p3 = exactly(3);

    DrawList oldestFirst;
    long long jackpotPool = 2000000;
    const int first = dayNumber({1, 1, 2022});
    const int last = dayNumber({28, 12, 2024});
    for (int day = first; day <= last; ++day) {
        const CalendarDate date = dateOfDayNumber(day);
        const int weekday = weekdayOf(date);
        if (weekday != 3 && weekday != 6) continue;  // Wednesday, Saturday

        DrawRecord r = emptyDrawRecord();
        setFieldText(r.date, formatDate(date, kDayFirst));
        std::vector<int> pool(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) pool[static_cast<size_t>(i)] = i + 1;
        for (int i = 0; i < 7; ++i)
            std::swap(pool[static_cast<size_t>(i)],
                      pool[static_cast<size_t>(i) + dice.below(static_cast<std::uint32_t>(n - i))]);
        std::sort(pool.begin(), pool.begin() + 6);
        for (int i = 0; i < 6; ++i)
            r.numbers[i] = static_cast<std::int16_t>(pool[static_cast<size_t>(i)]);
        r.bonus[0] = static_cast<std::int16_t>(pool[6]);

        const long long tickets = 4000000 + dice.below(2000000);
        const long long w3 = dice.count(static_cast<double>(tickets) * p3);
        const long long w4 = dice.count(static_cast<double>(tickets) * p4);
        const long long w5 = dice.count(static_cast<double>(tickets) * p5);
        const long long w5b = dice.count(static_cast<double>(tickets) * p5b);
        const long long w6 = dice.count(static_cast<double>(tickets) * p6);
        auto share = [](long long money, long long winners) {
            return winners ? money / winners : 0;
        };
        if (lot.prizeFlags & 0x20) setPair(r, prizeSlot(3, 0), w3, w3 ? 10 : 0);
        if (lot.prizeFlags & 0x80) setPair(r, prizeSlot(4, 0), w4, share(tickets * 6 / 100, w4));
        if (lot.prizeFlags & 0x200) setPair(r, prizeSlot(5, 0), w5, share(tickets * 3 / 100, w5));
        if (lot.prizeFlags & 0x400) setPair(r, prizeSlot(5, 1), w5b, share(tickets * 2 / 100, w5b));
        jackpotPool += tickets * 16 / 100;
        if (w6 > 0) {
            setPair(r, kJackpotSlot, w6, jackpotPool / w6);
            jackpotPool = 2000000;
        }
        oldestFirst.push_back(r);
    }
    return DrawList(oldestFirst.rbegin(), oldestFirst.rend());
}

}  // namespace sorvanta
