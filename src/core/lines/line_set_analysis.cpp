#include "core/lines/line_set_analysis.h"

#include <algorithm>

#include "core/base/numbered_strings.h"

namespace sorvanta {

std::int64_t LineSetNumbers::maxCount() const {
    std::int64_t m = 0;
    for (int n = 1; n <= highest; ++n) m = std::max(m, count[static_cast<size_t>(n)]);
    return m;
}

std::int64_t LineSetNumbers::minCount() const {
    if (highest < 1) return 0;
    std::int64_t m = count[1];
    for (int n = 2; n <= highest; ++n) m = std::min(m, count[static_cast<size_t>(n)]);
    return m;
}

LineSetNumbers countLineSetNumbers(const LotteryDefinition& lottery, const LineList& lines) {
    LineSetNumbers r;
    r.highest = std::clamp(lottery.highestNumber, 0, 60);
    r.lines = lines.count();
    for (const Line& l : lines)
        for (std::uint8_t n : l.numbers)
            if (n >= 1 && n <= r.highest) ++r.count[n];
    const int balls = lottery.ballsDrawn == 5 ? 5 : 6;
    if (r.highest > 0)
        r.expected = static_cast<double>(r.lines) * balls / static_cast<double>(r.highest);
    return r;
}

std::string lineSetAnalysisCaption(const std::string& title, std::int64_t lines) {
    return strprintf("Analysis of Line Set %s - %lld lines", title.c_str(),
                     static_cast<long long>(lines));
}

std::string lineSetNumberText(const LineSetNumbers& numbers, int number) {
    const std::int64_t c =
        number >= 1 && number <= numbers.highest ? numbers.count[static_cast<size_t>(number)] : 0;
    return strprintf("%s %d %s %lld %s %0.1f %s", "Number", number, ": occurs",
                     static_cast<long long>(c), "times. Expected", numbers.expected, "times.");
}

Recency recencyOf(int position, const std::array<int, 3>& t) {
    if (position <= 0) return Recency::NotDrawn;
    if (position == 1) return Recency::LastDraw;
    if (position <= t[0]) return Recency::Recent;
    if (position <= t[1]) return Recency::Middle;
    if (position <= t[2]) return Recency::Older;
    return Recency::LongAgo;
}

std::string recencyLegendText(Recency recency, const std::array<int, 3>& t) {
    switch (recency) {
        case Recency::LastDraw:
            return "Last draw.";
        case Recency::Recent:
            return t[0] == 2 ? std::string("Previous draw.")
                             : strprintf("Last %d to %d draws.", 2, t[0]);
        case Recency::Middle:
            return strprintf("Last %d to %d draws.", t[0] + 1, t[1]);
        case Recency::Older:
            return strprintf("Last %d to %d draws.", t[1] + 1, t[2]);
        case Recency::LongAgo:
            return strprintf("Over %d draws ago.", t[2] + 1);
        case Recency::NotDrawn:
            return "Not drawn.";
    }
    return {};
}

}  // namespace sorvanta
