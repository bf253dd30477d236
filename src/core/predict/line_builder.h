#pragma once

#include <optional>

#include "core/filters/catalogue.h"
#include "core/filters/filter_set.h"
#include "core/lines/line_list.h"
#include "core/predict/predict_history.h"

namespace sorvanta {

// The lines of the lottery that pass `choice`, in combination order, built with
// the build's walk on `threads` threads (0: the machine's). nullopt when
// stopped, or when the list could not grow (`outOfMemory` set).
std::optional<LineList> buildPassingLines(const FilterChoice& choice, const Catalogue& catalogue,
                                          const DrawList& draws, int statsRange,
                                          const Progress& progress = {}, int threads = 0,
                                          bool* outOfMemory = nullptr);

// How filterLines tests the lines.
enum class LineFilterWay {
    Fastest,   // the faster of the two for the list
    EachLine,  // every line tested alone, the list split between the threads
    Walk,      // the lottery's walk with the filters, met with a list in line order
};

// The lines of `lines` that pass `choice` (the build over the current lines),
// in their order, on `threads` threads (0: the machine's). nullopt when stopped
// or when the list could not grow.
std::optional<LineList> filterLines(const LineList& lines, const FilterChoice& choice,
                                    const Catalogue& catalogue, const DrawList& draws,
                                    int statsRange, const Progress& progress = {}, int threads = 0,
                                    LineFilterWay way = LineFilterWay::Fastest);

}  // namespace sorvanta
