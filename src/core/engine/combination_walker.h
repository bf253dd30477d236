#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/engine/walk_plan.h"
#include "core/lines/line.h"

namespace sorvanta {

// Runs through the combinations of a lottery in lexicographic order (1 2 3 4 5 6,
// 1 2 3 4 5 7, ... N-k+1 .. N) and finds those a WalkPlan accepts, without
// testing them one by one: each prefix of numbers carries the partial state of
// every rule, prefixes that no completion can let through are skipped whole
// (a sum already above the highest passing sum, a banker passed over, ...), and
// the last number is chosen for all values at once with 64-bit masks.
//
// The walk is cut into tasks by the first two numbers, in walk order, so that
// tasks can run on several threads and be joined in order. Immutable after
// construction: any number of threads may run tasks at the same time.
class CombinationWalker {
public:
    // Largest number of rules of each role the walker takes (a bigger plan must
    // move tests to WalkPlan::lineTests).
    static constexpr int kMaxRules = 64;

    explicit CombinationWalker(const WalkPlan& plan);

    struct Task {
        std::uint8_t first = 0, second = 0;
        std::int64_t lines = 0;      // combinations in the task
        std::int64_t firstRank = 0;  // combinations before it in walk order
    };
    const std::vector<Task>& tasks() const { return tasks_; }
    std::int64_t totalLines() const { return total_; }
    int highest() const { return n_; }
    int balls() const { return k_; }

    // Walks task `t`. For every prefix of k-1 numbers it calls
    //   sink.leaf(prefix, bits)
    // with bit x set for each last number x that makes an accepted line (with
    // Complement: a line that is not accepted); prefixes come in walk order and
    // bits that are 0 may be left out. Returns false when `running` was found
    // cleared (checked once per prefix of k-2 numbers); the leaves handed over
    // until then are a prefix of the task's.
    template <bool Complement, class Sink>
    bool run(size_t t, Sink& sink, const std::atomic<bool>* running = nullptr) const;

private:
    // The states of a partition rule with C classes for k numbers, shared by every
    // rule and walker with the same C and k.
    struct PartitionStates {
        std::vector<int> totals;           // numbers counted in each state
        std::vector<std::uint16_t> trans;  // state * C + class -> next state
        // For a state of k-1 numbers and the class of the last number: the index
        // of the line's multiset of counts, and one counts vector of each.
        std::vector<std::uint16_t> multisetAfter;
        std::vector<std::array<int, 12>> multisets;
    };
    static std::shared_ptr<const PartitionStates> partitionStates(int classes, int balls);

    struct Rule {
        RuleKind kind;
        RuleRole role;
        int slot = 0;     // state slot (Count, Partition)
        int failBit = 0;  // bit in the failed masks (counted rules)
        int index = 0;
        std::uint64_t members = 0, pass = 0;
        int minPass = 0, maxPass = -1;
        int classes = 0;
        std::array<std::uint8_t, 64> classOf{};
        std::array<std::uint8_t, 64> above{}, nonAbove{};  // Count: members above x, others above x
        std::vector<int> passBelow;                        // Sum, Width: passing values < v
        std::vector<std::uint64_t> leaf;                   // masks of the last number by state
        std::shared_ptr<const PartitionStates> states;     // Partition
    };
    struct Node {
        std::array<std::uint8_t, 6> x{};
        std::uint64_t mask = 0;
        int sum = 0;
        unsigned cons = 0;
        std::uint64_t groupFailed = 0, setFailed = 0;
        int groupFails = 0, setFails = 0;
        bool dead = false;
        std::array<std::uint8_t, kMaxRules> count{};
        std::array<std::uint16_t, kMaxRules> part{};
    };
    // Verdicts of step().
    static constexpr int kAlive = 0, kDead = 1, kDeadFromHere = 2;

    void compileRule(const WalkRule& in, Rule& out);
    int step(const Node& p, Node& c, int d, int x) const;
    std::uint64_t leafMask(const Node& c, int x) const;
    bool anyPass(const Rule& r, int lo, int hi) const {
        lo = std::max(lo, 0);
        hi = std::min(hi, static_cast<int>(r.passBelow.size()) - 2);
        return lo <= hi &&
               r.passBelow[static_cast<size_t>(hi) + 1] > r.passBelow[static_cast<size_t>(lo)];
    }
    template <bool Complement, class Sink>
    bool descend(int d, std::array<Node, 6>& st, Sink& sink,
                 const std::atomic<bool>* running) const;
    // Hands over every line whose number d is `from` or more (with Complement: all fail).
    template <class Sink>
    void emitAll(int d, int from, std::array<Node, 6>& st, Sink& sink) const;

    int n_ = 0, k_ = 0;
    std::uint64_t all_ = 0;  // bits 1..N
    std::vector<Rule> rules_;
    int groupCounted_ = 0, setCounted_ = 0;
    std::uint64_t allowedGroup_ = 1, allowedSet_ = 1;
    int maxGroupFails_ = 0, maxSetFails_ = 0;
    std::vector<std::shared_ptr<const LineTest>> lineTests_;
    std::vector<Task> tasks_;
    std::int64_t total_ = 0;
};

// Bit-sliced counters: for 64 candidates at once, how many masks each was in.
class MaskCounter {
public:
    void add(std::uint64_t m) {
        for (auto& p : planes_) {
            const std::uint64_t carry = p & m;
            p ^= m;
            m = carry;
            if (!m) break;
        }
    }
    // Candidates whose count is v.
    std::uint64_t equal(int v) const {
        std::uint64_t r = ~std::uint64_t{0};
        for (size_t i = 0; i < planes_.size(); ++i) r &= ((v >> i) & 1) ? planes_[i] : ~planes_[i];
        return r;
    }

private:
    std::array<std::uint64_t, 7> planes_{};
};

template <class Sink>
void CombinationWalker::emitAll(int d, int from, std::array<Node, 6>& st, Sink& sink) const {
    if (d < 1 || d > 4) return;
    const Node& p = st[static_cast<size_t>(d - 1)];
    Node& c = st[static_cast<size_t>(d)];
    const int hi = n_ - (k_ - 1 - d);
    c.x = p.x;
    for (int x = from; x <= hi; ++x) {
        c.x[static_cast<size_t>(d)] = static_cast<std::uint8_t>(x);
        if (d == k_ - 2)
            sink.leaf(c.x.data(), all_ & ~((std::uint64_t{2} << x) - 1));
        else
            emitAll(d + 1, x + 1, st, sink);
    }
}

template <bool Complement, class Sink>
bool CombinationWalker::descend(int d, std::array<Node, 6>& st, Sink& sink,
                                const std::atomic<bool>* running) const {
    if (d < 1 || d > 4) return true;  // k <= 6: numbers 2..4 are chosen here
    const Node& p = st[static_cast<size_t>(d - 1)];
    Node& c = st[static_cast<size_t>(d)];
    const bool leafLevel = d == k_ - 2;
    if (leafLevel && running && !running->load(std::memory_order_relaxed)) return false;
    const int hi = n_ - (k_ - 1 - d);
    for (int x = p.x[static_cast<size_t>(d - 1)] + 1; x <= hi; ++x) {
        const int v = step(p, c, d, x);
        if (v != kAlive) {
            if constexpr (Complement) {
                if (v == kDeadFromHere) {
                    // Every line from here to the end of this level fails.
                    emitAll(d, x, st, sink);
                    return true;
                }
                if (leafLevel)
                    sink.leaf(c.x.data(), all_ & ~((std::uint64_t{2} << x) - 1));
                else
                    emitAll(d + 1, x + 1, st, sink);
                continue;
            } else {
                if (v == kDeadFromHere) return true;
                continue;
            }
        }
        if (leafLevel) {
            const std::uint64_t valid = all_ & ~((std::uint64_t{2} << x) - 1);
            const std::uint64_t accepted = leafMask(c, x) & valid;
            if constexpr (Complement) {
                if (valid & ~accepted) sink.leaf(c.x.data(), valid & ~accepted);
            } else {
                if (accepted) sink.leaf(c.x.data(), accepted);
            }
        } else if (!descend<Complement>(d + 1, st, sink, running)) {
            return false;
        }
    }
    return true;
}

template <bool Complement, class Sink>
bool CombinationWalker::run(size_t t, Sink& sink, const std::atomic<bool>* running) const {
    const Task& task = tasks_[t];
    std::array<Node, 6> st;
    Node root;
    const int v0 = step(root, st[0], 0, task.first);
    const int v1 = v0 == kAlive ? step(st[0], st[1], 1, task.second) : v0;
    if (v1 != kAlive) {
        if constexpr (Complement) {
            st[1].x[0] = task.first;
            st[1].x[1] = task.second;
            emitAll(2, task.second + 1, st, sink);
        }
        return true;
    }
    return descend<Complement>(2, st, sink, running);
}

// Sinks for run(): count the lines, or collect them in walk order.
struct CountingSink {
    std::int64_t count = 0;
    void leaf(const std::uint8_t*, std::uint64_t bits) { count += std::popcount(bits); }
};

struct CollectingSink {
    int balls = 6;
    std::vector<Line>* out = nullptr;
    void leaf(const std::uint8_t* prefix, std::uint64_t bits);
};

}  // namespace sorvanta
