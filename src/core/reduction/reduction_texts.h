#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/reduction/reduction_types.h"

namespace sorvanta {

// The texts of the reduction dialogs, made here so that every figure and wording
// is tested without a window.

inline constexpr const char* kCannotReduceText = "This list cannot be reduced.";
// The results' summary when Stop left the statistics out (Line S&tats counts them).
inline constexpr const char* kStatsNotCountedText =
    "Stopped: the statistics were not counted (Line Stats counts them).";

// Building Reduced List dialog. The target, the optimisation and the Minimum
// List caption are in the user's language (UTF-8).
std::string reductionTargetText(int winningEntries, int numbersCorrect);
std::string optimisingForText(OptimiseFor optimiseFor);
std::string countText(std::int64_t count);     // "%ld"
std::string progressPercentText(int percent);  // "%d%%", centred on the overall bar

// Minimum List dialog caption.
std::string minimumListCaption(int numbersCorrect);

// One row of the Reduced Guarantee list box.
std::string guaranteeLevelRow(const GuaranteeLevel& level);

// What the List Reduction Results dialog shows.
struct ResultsInput {
    std::int64_t fullCount = 0;
    std::int64_t reducedCount = 0;
    ReductionStats stats;
    // False when a stopped reduction left the statistics out: the rows and the
    // summary say they were not counted.
    bool statsCounted = true;
    int ballsDrawn = 6;
    bool fromReduction = true;   // false: the Filters window's line statistics
    bool optimumResult = false;  // the minimum list
    int numbersCorrect = 0;      // M of the request
    // The level in force of a minimum list (none after Stop or for a standard result).
    std::optional<GuaranteeLevel> level;
    // A minimum list recorded coverage levels to choose from (a stopped run
    // keeps those it reached, though none is in force).
    bool levelsRecorded = false;
    // False for the line statistics of a filter set without filters: no probability text.
    bool probabilityAllowed = true;
};

struct ResultsRow {
    int correct = 0;         // j
    std::string percentage;  // "%2.2f%%" of the lines whose best match is j, or empty
    std::string text;        // "of lines give 2 - 5 entries having" and the like
    std::string label;       // "j correct."
};

struct ResultsTexts {
    std::string title;
    std::string fullLabel, reducedLabel, ratioLabel;
    std::string fullCount, reducedCount, ratio;
    std::vector<ResultsRow> rows;  // j = 2 .. ballsDrawn
    std::string summary;
    bool reducedGuaranteeEnabled = false;
};

ResultsTexts resultsTexts(const ResultsInput& input);

}  // namespace sorvanta
