#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sorvanta {

// A build's tests in the form the combination walker runs them: each test is a
// rule on the set of numbers of a line, and a line is accepted when every strict
// rule passes and the failures of the counted rules are an allowed number.
// Numbers are 1..highest; bit n of a mask stands for number n.
//
// The plan is compiled from a filter set once per build or count (see
// build_plan.h) and is then read-only: any number of threads may walk with it.

// How a rule's failure is treated.
enum class RuleRole : std::uint8_t {
    Strict,        // the line fails
    GroupCounted,  // counts towards the tolerated group failures
    SetCounted,    // counts towards the tolerated number-set failures
};

enum class RuleKind : std::uint8_t {
    Count,        // how many numbers are members: odd, low, prime, bankers, number sets...
    Sum,          // the sum of the numbers
    Width,        // last minus first
    Consecutive,  // the run pattern of adjacent numbers
    Spacing,      // numbers skipped between the g-th and (g+1)-th number
    Partition,    // counts of numbers per class
    Position,     // the p-th smallest number is a member
};

struct WalkRule {
    RuleKind kind = RuleKind::Count;
    RuleRole role = RuleRole::Strict;
    // Count, Position: the member numbers.
    std::uint64_t members = 0;
    // Count: bit c set = a count of c passes. Consecutive: bit p set = the
    // five-bit adjacency pattern p passes. Spacing: bit s set = s skipped numbers
    // pass. Partition: bit g set = group g passes.
    std::uint64_t pass = 0;
    // Sum (index = sum) and Width (index = width): whether the value passes.
    std::vector<bool> passValue;
    // Spacing: the gap after the g-th number (0-based). Position: p (1-based).
    int index = 0;
    // Partition: number of classes C, class of each number 1..highest, and the
    // group of a vector of class counts (entry C counts the 0 of a 5-number line;
    // -1 = no group), which depends only on the multiset of the counts.
    int classes = 0;
    std::array<std::uint8_t, 64> classOf{};
    std::function<int(const std::array<int, 12>& counts)> groupOfCounts;
};

// A test run on single lines after the rules (number pairs, triads, the history
// filter). `numbers` are the six bytes of the line, `mask` its number bits.
class LineTest {
public:
    virtual ~LineTest() = default;
    virtual bool passes(const std::uint8_t* numbers, std::uint64_t mask) const = 0;
};

struct WalkPlan {
    int highest = 0;  // N
    int balls = 0;    // k, 5 or 6
    std::vector<WalkRule> rules;
    // Bit f set: f failures of GroupCounted (SetCounted) rules are allowed.
    std::uint64_t allowedGroupFailures = 1;
    std::uint64_t allowedSetFailures = 1;
    // Tests on single lines, run last on lines that passed everything else.
    std::vector<std::shared_ptr<const LineTest>> lineTests;
};

// Whether a line of ascending numbers passes the plan: the rules evaluated one by
// one on the whole line. The walker's results equal this for every line.
bool planAcceptsLine(const WalkPlan& plan, const std::uint8_t* numbers);

}  // namespace sorvanta
