#pragma once

#include <array>
#include <cstdint>

namespace sorvanta {

enum class ReductionMode { Standard, Optimum };

// What the search prefers. The values are those the setup dialog's combo uses.
enum class OptimiseFor { MinimumEntries = 0, MaximumReturns = 1 };

// The target of a reduction: if the full list holds the winning line, the reduced
// list holds at least K = `winningEntries` lines with at least M = `numbersCorrect`
// numbers correct.
struct ReductionRequest {
    ReductionMode mode = ReductionMode::Standard;
    int winningEntries = 1;
    int numbersCorrect = 3;
    OptimiseFor optimiseFor = OptimiseFor::MinimumEntries;
    int passes = 100;  // standard reduction only
};

inline constexpr std::array<int, 5> kWinningEntriesChoices = {1, 2, 3, 5, 10};
inline constexpr std::array<int, 13> kPassChoices = {10,   20,   50,    100,   200,   500,   1000,
                                                     2000, 5000, 10000, 20000, 50000, 100000};

// The setup dialog's result as one integer: 0 = cancelled, M for a standard
// reduction, M + ballsDrawn for the minimum list. The Filters window keeps it as
// its reduction state.
int reductionCode(const ReductionRequest& request, int ballsDrawn);
// Decodes a non-zero code into mode and M; the other fields are left as given.
ReductionRequest decodeReductionCode(int code, int ballsDrawn, ReductionRequest base = {});

// Checks a request against the lottery: K among kWinningEntriesChoices, M in 2..5
// (5 only with six balls drawn), passes >= 1; the minimum list needs K = 1.
bool isValidRequest(const ReductionRequest& request, int ballsDrawn);

// A reduced list R described against the full list L; index j - 2 for j = 2..6
// numbers in common (bonus numbers never count).
struct ReductionStats {
    // Lines x of L whose best line in R has exactly j numbers in common with x.
    std::array<std::int64_t, 5> bestMatch{};
    // The largest number of lines of R with exactly j common numbers with one x.
    std::array<std::int64_t, 5> mostEntries{};
    // The numbers of lines of R with exactly j common numbers for the worst-served
    // x of L: the x with the lowest best match, then the fewest lines at that
    // match, then the fewest at the next lower one, and so on.
    std::array<std::int64_t, 5> guaranteed{};

    friend bool operator==(const ReductionStats&, const ReductionStats&) = default;
};

// A recorded coverage level of a minimum list: keeping its first `lineCount` lines
// covers `percent` of the full list.
struct GuaranteeLevel {
    double percent = 0;
    std::int64_t lineCount = 0;
    friend bool operator==(const GuaranteeLevel&, const GuaranteeLevel&) = default;
};

inline constexpr std::array<double, 10> kCoverageThresholds = {50, 65, 75,   80, 85,
                                                               90, 95, 97.5, 99, 100};

}  // namespace sorvanta
