#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/history/draw_record.h"

namespace sorvanta {

// A proposed number set: its members, how many of the newest draws it would
// have let through under the current limits, and the first five of them.
struct NumberSetCandidate {
    std::array<std::uint8_t, 101> members{};  // by number; 1 = member
    int size = 0;
    int jackpotsCovered = 0;
    std::array<int, 5> coveredDraws{};  // positions, newest first; 0 = empty
    int max = 0;                        // "no more than" (hot sets)
    int min = 0;                        // "at least" (hot sets)
    friend bool operator==(const NumberSetCandidate&, const NumberSetCandidate&) = default;
};

struct WinningSetsRequest {
    int highestNumber = 0;
    int ballsDrawn = 6;
    int range = 0;  // the chart's range: the newest draws searched and covered
    int atLeast = 0;
    int noMoreThan = 0;
};

// The Winning Sets search, one draw A per step so a front can show progress
// and stop between two steps. Candidates grow out of the numbers of A and of
// each older draw B of the range: for g = balls down to 1, every draw with at
// least g numbers in the candidate adds its other numbers (the candidate is
// dropped, for this and the smaller g, once it holds more than
// min(highest - 1, 36)); each grown candidate whose coverage reaches the
// threshold max(3, range / 100 + size / 3) is kept, at most ten per size and
// coverage above the threshold, never twice with the same members.
//
// The counts of every draw against a candidate are kept bit-sliced (a number
// joining the candidate is a few word operations for 64 draws at a time); a
// grow walk whose draws already at its level would overfill the candidate is
// not walked; and once the count of every size a candidate could still reach
// is full (at the shared excess of 100, under limits where coverage only
// grows), nothing more is grown from it. The result is that of the plain
// steps (tests/support/winning_sets_reference.h), about 30 times faster.
class WinningSetsSearch {
public:
    WinningSetsSearch(const DrawList& draws, const WinningSetsRequest& request);

    // Handles the next draw A. False when no draw is left.
    bool step();
    bool done() const { return next_ >= range_; }
    int drawsHandled() const { return next_; }
    int drawsToHandle() const { return range_; }
    // The kept candidates, in winningSetOrder.
    std::vector<NumberSetCandidate> sets() const;
    int maxSize() const { return maxSize_; }

private:
    // The counts of every draw of the range against a candidate, bit-sliced:
    // three planes of `words_` words (bit i of plane p = bit p of the count of
    // draw i), so a number joins the candidate with a few word operations and
    // the draws at or above a level are a few more.
    struct State {
        std::uint64_t candidate = 0;
        int size = 0;
        std::vector<std::uint64_t> planes;  // 3 x words
    };
    // The loops run over W words (0: words_), so that the compiler knows the
    // small ranges' word counts.
    template <std::size_t W>
    void addNumber(State& s, int n) const;
    // The draws of word `w` whose count is at least g and that still have a
    // number outside the candidate.
    template <std::size_t W>
    std::uint64_t qualifying(const State& s, int g, std::size_t w) const;
    // The grow walk of level g; false when the candidate grew too big.
    template <std::size_t W>
    bool grow(State& s, int g) const;
    // The candidates grown out of draw A.
    template <std::size_t W>
    void search(int a);
    template <std::size_t W>
    void consider(const State& s);
    // The draws the candidate covers; the first five of them into `first`.
    template <std::size_t W>
    int coverage(const State& s, std::array<int, 5>* first) const;
    // Whether no candidate grown further from `s` could be kept.
    template <std::size_t W>
    bool nothingToKeep(const State& s) const;
    // Whether the counts of every size above `size` are full at excess 100.
    bool sizesFull(int size) const;
    // Whether no candidate larger than `size` covering at least `covered`
    // draws could be kept (limits under which coverage only grows).
    bool noneToKeep(int size, int covered) const;

    std::vector<std::uint64_t> draws_;    // the newest `range_` draws as bit masks
    std::vector<std::uint64_t> holders_;  // by number n: words_ words, the draws holding n
    std::vector<std::uint64_t> meeting_;  // by draw: words_ words, the draws sharing a number
    std::vector<std::uint64_t> full_;     // the draws' sizes, bit-sliced (3 x words)
    std::uint64_t lastWord_ = 0;          // the bits of the last word that are draws
    int range_ = 0;
    int balls_ = 6;
    int atLeast_ = 0;
    int noMoreThan_ = 0;
    int maxSize_ = 0;
    int next_ = 0;
    std::size_t words_ = 0;
    State base_;  // scratch: draw A alone, and A with B
    State work_;
    std::vector<NumberSetCandidate> kept_;
    std::unordered_set<std::uint64_t> keptMasks_;
    std::unordered_map<int, int> tally_;  // size * 1000 + min(excess, 100) -> kept
    std::uint64_t fullSizes_ = 0;         // sizes whose count at excess 100 is full
};

// Runs the whole search.
std::vector<NumberSetCandidate> findWinningSets(const DrawList& draws,
                                                const WinningSetsRequest& request);

// The order of the list: size ascending; jackpots covered descending; the
// covered draws slot by slot, smaller first (empty = 0); ties as kept.
void sortWinningSets(std::vector<NumberSetCandidate>& sets);

// A row of the "Winning Number Sets" list:
// "\t%3d\t%3d\t%3d\t%3d\t%3d\t%3d\t%3d", an empty position written "  -".
std::string winningSetRow(const NumberSetCandidate& set);

// The dialog's caption "Winning Number Sets (Last %d Draws)": English for the
// command line, UTF-8 in the user's language for the window.
std::string winningSetsCaption(int range, TextLanguage language = TextLanguage::English);
inline constexpr const char* kNoWinningSets = "Sorry, no winning sets found.";

}  // namespace sorvanta
