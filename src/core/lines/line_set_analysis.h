#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/lines/line_list.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// "Analyse" of the Selected Lottery Lines window: how many lines of a set hold
// each number, against the count expected of that many random lines.

struct LineSetNumbers {
    std::int64_t lines = 0;
    int highest = 0;                       // numbers 1..highest
    std::array<std::int64_t, 61> count{};  // lines holding number n (index n)
    double expected = 0;                   // lines × ballsDrawn / highestNumber
    std::int64_t maxCount() const;
    std::int64_t minCount() const;  // over 1..highest
};
LineSetNumbers countLineSetNumbers(const LotteryDefinition& lottery, const LineList& lines);

// "Analysis of Line Set %s - %d lines" (the set's title, the number of lines).
std::string lineSetAnalysisCaption(const std::string& title, std::int64_t lines);
// "Number %d : occurs %d times. Expected %0.1f times."
std::string lineSetNumberText(const LineSetNumbers& numbers, int number);

// How recently a number was drawn, by the position v of its most recent draw
// (1 = newest, 0 = never) and the thresholds T1, T2, T3 of the lottery: last
// draw (v = 1), recent (to T1), middle (to T2), older (to T3), long ago, not drawn.
enum class Recency { LastDraw, Recent, Middle, Older, LongAgo, NotDrawn };
inline constexpr int kRecencyClasses = 6;
Recency recencyOf(int position, const std::array<int, 3>& thresholds);
// The legend texts: "Last draw.", "Previous draw." or "Last %d to %d draws.", ...,
// "Over %d draws ago.", "Not drawn.".
std::string recencyLegendText(Recency recency, const std::array<int, 3>& thresholds);

}  // namespace sorvanta
