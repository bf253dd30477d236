#include "core/stats/winning_chart.h"

#include <algorithm>

#include "core/base/binomial.h"
#include "core/base/numbered_strings.h"
#include "core/base/translation.h"

namespace sorvanta {

RecencyClass recencyClass(int v, const std::array<int, 3>& t) {
    if (v <= 0) return RecencyClass::NotDrawn;
    if (v == 1) return RecencyClass::LastDraw;
    if (v <= t[0]) return RecencyClass::Recent;
    if (v <= t[1]) return RecencyClass::Middle;
    if (v <= t[2]) return RecencyClass::Older;
    return RecencyClass::LongAgo;
}

std::string legendText(RecencyClass c, const std::array<int, 3>& t, TextLanguage language) {
    constexpr std::string_view kContext = "WinningChart";
    const char* const lastRange = SORVANTA_TRANSLATE_NOOP("WinningChart", "Last %d to %d draws.");
    switch (c) {
        case RecencyClass::LastDraw:
            return formatIn(language, kContext,
                            SORVANTA_TRANSLATE_NOOP("WinningChart", "Last draw."));
        case RecencyClass::Recent:
            return t[0] == 2 ? formatIn(language, kContext,
                                        SORVANTA_TRANSLATE_NOOP("WinningChart", "Previous draw."))
                             : formatIn(language, kContext, lastRange, 2, t[0]);
        case RecencyClass::Middle:
            return formatIn(language, kContext, lastRange, t[0] + 1, t[1]);
        case RecencyClass::Older:
            return formatIn(language, kContext, lastRange, t[1] + 1, t[2]);
        case RecencyClass::LongAgo:
            return formatIn(language, kContext,
                            SORVANTA_TRANSLATE_NOOP("WinningChart", "Over %d draws ago."),
                            t[2] + 1);
        case RecencyClass::NotDrawn:
            break;
    }
    return formatIn(language, kContext, SORVANTA_TRANSLATE_NOOP("WinningChart", "Not drawn."));
}

std::array<std::uint32_t, 3> classColours(RecencyClass c) {
    switch (c) {
        case RecencyClass::LastDraw:
            return {0xFF0000, 0xFFFF00, 0x800000};
        case RecencyClass::Recent:
            // Orange, so that the legend tells it from the last draw's red.
            return {0xFF8C00, 0xFFB347, 0x8B4500};
        case RecencyClass::Middle:
            return {0xFFFF00, 0xC0C000, 0x808000};
        case RecencyClass::Older:
            return {0x00FF00, 0x00C000, 0x008000};
        case RecencyClass::LongAgo:
            return {0x8080FF, 0x8080C0, 0x606080};
        case RecencyClass::NotDrawn:
            break;
    }
    return {0xC0C0C0, 0x808080, 0x606060};
}

double positionProbability(int highest, int balls, int i, int number) {
    const std::int64_t total = binomial(highest, balls);
    if (total <= 0 || number < 1 || number > highest || i < 0 || i >= balls) return 0;
    return static_cast<double>(binomial(highest - number, balls - i - 1)) *
           static_cast<double>(binomial(number - 1, i)) / static_cast<double>(total);
}

namespace {

int ballsOf(const DrawRecord& d, int balls) {
    int n = 0;
    for (int i = 0; i < balls && i < 6; ++i)
        if (d.numbers[i] > 0) ++n;
    return n;
}

void countNumbers(const DrawList& draws, const ChartRequest& r, ChartFigures& f) {
    const bool bonus = r.kind == ChartKind::Bonus;
    const int bars = bonus ? r.bonusSetSize : r.highestNumber;
    f.bars.assign(static_cast<size_t>(std::max(0, bars)), ChartBar{});
    for (int n = 1; n <= bars; ++n) f.bars[static_cast<size_t>(n - 1)].numbers[0] = n;
    const int b = bonus ? 0 : r.ballPosition;
    for (size_t i = 0; i < draws.size(); ++i) {
        const DrawRecord& d = draws[i];
        const int position = static_cast<int>(i) + 1;
        auto note = [&](int n) {
            if (n < 1 || n > bars) return;
            ChartBar& bar = f.bars[static_cast<size_t>(n - 1)];
            if (position <= r.range) ++bar.count;
            noteOccurrence(bar.recent, position);
        };
        if (bonus) {
            const int drawn = r.bonusBallsDrawn >= 2 ? 2 : 1;
            for (int k = 0; k < drawn; ++k) note(d.bonus[k]);
        } else if (b == 0) {
            for (int k = 0; k < ballsOf(d, r.ballsDrawn); ++k) note(d.numbers[k]);
        } else if (b <= ballsOf(d, r.ballsDrawn)) {
            note(d.numbers[b - 1]);
        }
    }
}

}  // namespace

void setCountRange(ChartFigures& f) {
    if (!f.bars.empty()) {
        f.maxCount = f.bars.front().count;
        f.minCount = f.bars.front().count;
        for (const ChartBar& bar : f.bars) {
            f.maxCount = std::max(f.maxCount, bar.count);
            f.minCount = std::min(f.minCount, bar.count);
        }
    }
    const ChartKind kind = f.request.kind;
    const bool numberBars = kind == ChartKind::Numbers || kind == ChartKind::Bonus;
    f.zoomAllowed = numberBars && f.minCount >= 2 && f.minCount != f.maxCount;
}

ChartFigures computeChart(const DrawList& draws, const ChartRequest& request) {
    ChartFigures f;
    f.request = request;
    f.totalDraws = static_cast<int>(draws.size());
    ChartRequest& r = f.request;
    r.range = std::clamp(r.range <= 0 ? f.totalDraws : r.range, 0, f.totalDraws);
    if (r.kind != ChartKind::Numbers) r.ballPosition = 0;
    r.ballPosition = std::clamp(r.ballPosition, 0, r.ballsDrawn);

    if (r.kind == ChartKind::Pairs || r.kind == ChartKind::Triads) {
        std::vector<PairStat> list;
        const bool ok = r.kind == ChartKind::Pairs
                            ? computePairStats(draws, r.highestNumber, r.ballsDrawn, r.range, list,
                                               kChartPairBars)
                            : computeTriadStats(draws, r.highestNumber, r.ballsDrawn, r.range, list,
                                                kChartPairBars);
        if (ok) {
            for (const PairStat& p : list) {
                ChartBar bar;
                bar.numbers = {p.numbers[0], p.numbers[1],
                               r.kind == ChartKind::Triads ? p.numbers[2] : 0};
                bar.count = p.times;
                bar.recent = p.recentDraws;
                f.bars.push_back(bar);
            }
        }
    } else {
        countNumbers(draws, r, f);
    }
    for (ChartBar& bar : f.bars) bar.recency = recencyClass(bar.recent[0], r.thresholds);

    setCountRange(f);

    if (r.kind == ChartKind::Numbers && r.ballPosition > 0) {
        for (const ChartBar& bar : f.bars)
            f.expected.push_back(r.range * positionProbability(r.highestNumber, r.ballsDrawn,
                                                               r.ballPosition - 1, bar.numbers[0]));
    } else if (r.kind == ChartKind::Numbers && r.highestNumber > 0) {
        f.expected.push_back(static_cast<double>(r.range) * r.ballsDrawn / r.highestNumber);
    } else if (r.kind == ChartKind::Bonus && r.bonusSetSize > 0) {
        const int drawn = r.separateBonusSet ? std::max(1, r.bonusBallsDrawn) : 1;
        f.expected.push_back(static_cast<double>(r.range) * drawn / r.bonusSetSize);
    }
    return f;
}

std::string chartCaption(ChartKind kind, bool zoom, int range, int totalDraws) {
    const char* zoomed = zoom ? " [Zoom]" : "";
    switch (kind) {
        case ChartKind::Pairs:
            return strprintf("Winning Number Pairs - Last %d from %d Draws", range, totalDraws);
        case ChartKind::Triads:
            return strprintf("Winning Number Triads - Last %d from %d Draws", range, totalDraws);
        case ChartKind::Bonus:
            return strprintf("Winning Bonus Numbers%s - Last %d from %d Draws", zoomed, range,
                             totalDraws);
        case ChartKind::Numbers:
            break;
    }
    return strprintf("Winning Numbers%s - Last %d from %d Draws", zoomed, range, totalDraws);
}

std::string barText(const ChartFigures& f, const ChartBar& bar, double expected) {
    std::string positions;
    for (int p : bar.recent)
        if (p > 0) positions += strprintf(" %d", p);
    const ChartKind kind = f.request.kind;
    const char* drawn = f.lineSet ? ": occurs" : ": drawn";
    if (kind == ChartKind::Pairs || kind == ChartKind::Triads) {
        const bool triad = kind == ChartKind::Triads;
        std::string numbers = strprintf("%d,%d", bar.numbers[0], bar.numbers[1]);
        if (triad) numbers += strprintf(",%d", bar.numbers[2]);
        const char* label = triad ? "Triads" : "Pair";
        if (bar.count == 0 && bar.recent[0] == 0)
            return strprintf("%s %s %s", label, numbers.c_str(),
                             ": selected but not found in current draws.");
        return strprintf("%s %s %s %d %s", label, numbers.c_str(), drawn, bar.count,
                         "times. Draw history (all draws)") +
               positions + ".";
    }
    if (bar.recent[0] == 0 && f.lineSet)
        return strprintf("%s %d %s %d %s %0.1f %s", "Number", bar.numbers[0], drawn, bar.count,
                         "times. Expected", expected, "times : has not been drawn.");
    if (bar.recent[0] == 0)
        return strprintf("%s %d %s %0.1f %s", "Number", bar.numbers[0], "times. Expected", expected,
                         "times : has not been drawn.");
    return strprintf("%s %d %s %d %s %0.1f %s", "Number", bar.numbers[0], drawn, bar.count,
                     "times. Expected", expected, "times. Draw history (all draws)") +
           positions + ".";
}

std::vector<std::string> rangeItems(int totalDraws) {
    std::vector<std::string> items;
    if (totalDraws <= 0) return items;
    items.emplace_back("Last Draw");
    for (int n = 2; n < totalDraws; ++n) items.push_back(strprintf("Last %3d Draws", n));
    if (totalDraws > 1) items.push_back(strprintf("All %d Draws", totalDraws));
    return items;
}

RecencyClass legendClass(const ChartBar& bar, int range) {
    if (bar.recent[0] == 0 || bar.recent[0] > range) return RecencyClass::NotDrawn;
    return bar.recency;
}

}  // namespace sorvanta

namespace sorvanta {

bool chartLargeLayout(double w, double h) {
    return w >= 276 && h >= 181;
}

std::optional<std::string> chartPaperProblem(double w, double h) {
    if (chartLargeLayout(w, h) || (w >= 181 && h >= 231)) return std::nullopt;
    if (w >= h && h > 180 && w > 230)
        return std::string(
            "The paper size selected for the printer is too small\nto accommodate this image in "
            "landscape orientation.\nPlease reset to portrait orientation and try again.");
    return std::string(
        "The paper size selected for the printer\nis too small to accommodate this image.");
}

std::string chartDocumentName(ChartKind kind) {
    switch (kind) {
        case ChartKind::Pairs:
            return "Winning Number Pairs";
        case ChartKind::Triads:
            return "Winning Number Triads";
        case ChartKind::Bonus:
            return "Winning Bonus Numbers";
        case ChartKind::Numbers:
            break;
    }
    return "Winning Numbers";
}

}  // namespace sorvanta
