/*
 * Looks for a small choice of lines from a list such that every line of the list shares at least M
 * numbers with a chosen one. An index from each M-subset to the lines holding it gives a line's
 * neighbours, and add and remove walk these to keep cover counts, scores and the uncovered list
 * exact. A run loads a start, drops a line whenever the choice covers everything, and otherwise
 * exchanges lines until the cover is whole again or the budget ends. Weights on lines left
 * uncovered steer the exchanges, and progress goes out through SearchShared.
 */
#include "core/reduction/covering_list_cover.h"

#include <algorithm>
#include <random>

#include "core/base/binomial.h"

namespace sorvanta::covering {

namespace {

constexpr std::uint32_t kNone = 0xffffffffu;

class ListCover {
public:
    ListCover(const Targets& targets, SearchShared& shared, std::uint64_t seed);
    SearchRun run(const std::vector<Mask>& start);

private:
    // The lines of the list sharing at least M numbers with line `id` (itself
    // included), each once. Two levels, so that one walk can hold another.
    template <int Level, class F>
    void forNeighbours(std::uint32_t id, F&& f) {
        // A line has been seen when its stamp equals the mark of this walk, so nothing needs
        // clearing between walks. A walk inside another must use the other level, or it would
        // change the mark under the outer one.
        std::uint32_t& mark = marks_[Level];
        std::vector<std::uint32_t>& stamp = stamps_[Level];
        // When the mark wraps round to 0, stamps from long ago could match again, so all are
        // cleared and counting restarts at 1.
        if (++mark == 0) {
            std::fill(stamp.begin(), stamp.end(), 0);
            mark = 1;
        }
        int nums[6];
        numbersOf(lines_[id], nums);
        for (std::uint8_t pick : places_) {
            const std::uint32_t q = rankOf(pickNumbers(nums, pick));
            for (std::uint32_t j = first_[q]; j < first_[q + 1]; ++j) {
                const std::uint32_t c = holders_[j];
                // A line sharing more than M numbers is found under several M-subsets: at M = 3,
                // one with 4 numbers in common turns up C(4,3) = 4 times.
                if (stamp[c] == mark) continue;
                stamp[c] = mark;
                f(c);
            }
        }
    }
    void load(const std::vector<Mask>& start);
    void add(std::uint32_t s);
    void remove(std::uint32_t s);
    void bumpWeights();
    void exchange();
    std::uint32_t leastChosen(std::uint32_t except);
    void recordBest(std::vector<std::uint32_t>& best);
    bool budgetLeft();
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }

    const Targets& t_;
    SearchShared& sh_;
    std::mt19937_64 rng_;
    std::vector<std::uint8_t> places_;
    std::vector<Mask> lines_;  // the list in rank order; a line's id is its place
    std::vector<std::uint32_t> ranks_;
    std::vector<std::uint32_t> first_;    // by M-subset rank, into holders_
    std::vector<std::uint32_t> holders_;  // line ids
    std::uint32_t marks_[2] = {0, 0};
    std::vector<std::uint32_t> stamps_[2];
    std::vector<std::int32_t> cover_;   // chosen lines covering each line
    std::vector<std::uint64_t> idSum_;  // the sum of their ids (the one, when one)
    // Starts at 1 and only grows, by 1 for each exchange that leaves the line uncovered.
    std::vector<std::int64_t> weight_;
    // For a line not chosen, the weight of the uncovered lines it would cover; for a chosen one,
    // the weight of the lines that it alone covers. So it is the gain of adding or the loss of
    // removing.
    std::vector<std::int64_t> score_;
    std::vector<std::int32_t> chosenAt_;  // place in chosen_, -1 none
    std::vector<std::uint32_t> chosen_;
    std::vector<std::int32_t> uncoveredAt_;
    std::vector<std::uint32_t> uncovered_;
    std::uint32_t lastAdded_ = kNone;
    std::uint32_t lastRemoved_ = kNone;
    std::int64_t steps_ = 0;
};

ListCover::ListCover(const Targets& targets, SearchShared& shared, std::uint64_t seed)
    : t_(targets), sh_(shared), rng_(seed) {
    const int k = targets.k;
    const int m = shared.s.numbersCorrect;
    places_ = placeSubsets(k, m);
    for (std::size_t w = 0; w < t_.bits.size(); ++w)
        for (Mask word = t_.bits[w]; word; word &= word - 1) {
            // Words and bits are walked upwards, so ranks_ is ascending, as the binary search in
            // load needs. Bit 5 of word 2 is rank 133.
            const auto r = static_cast<std::uint32_t>(w * 64 + __builtin_ctzll(word));
            ranks_.push_back(r);
            lines_.push_back(maskOfRank(r, k));
        }
    first_.assign(static_cast<std::size_t>(binomial(t_.highest, m)) + 1, 0);
    auto forSubsets = [&](auto&& f) {
        int nums[6];
        for (std::size_t id = 0; id < lines_.size(); ++id) {
            numbersOf(lines_[id], nums);
            for (std::uint8_t pick : places_)
                f(rankOf(pickNumbers(nums, pick)), static_cast<std::uint32_t>(id));
        }
    };
    // Counted one place up, so that the running sum turns counts into starts: counts 2, 0, 3 are
    // stored as 0, 2, 0, 3 and become 0, 2, 2, 5, where subset 2 owns places 2 to 4.
    forSubsets([&](std::uint32_t q, std::uint32_t) { ++first_[q + 1]; });
    for (std::size_t i = 1; i < first_.size(); ++i) first_[i] += first_[i - 1];
    holders_.resize(first_.back());
    // The next free place of each M-subset, kept apart because first_ must go on holding the
    // starts.
    std::vector<std::uint32_t> fill(first_.begin(), first_.end() - 1);
    forSubsets([&](std::uint32_t q, std::uint32_t id) { holders_[fill[q]++] = id; });
    const std::size_t n = lines_.size();
    stamps_[0].assign(n, 0);
    stamps_[1].assign(n, 0);
    cover_.assign(n, 0);
    idSum_.assign(n, 0);
    weight_.assign(n, 1);
    score_.assign(n, 0);
    chosenAt_.assign(n, -1);
    uncoveredAt_.assign(n, -1);
}

void ListCover::add(std::uint32_t s) {
    std::int64_t own = 0;
    forNeighbours<0>(s, [&](std::uint32_t e) {
        if (cover_[e] == 0) {
            const std::int64_t w = weight_[e];
            // e is no longer there to be gained, so every line that could cover it loses its
            // weight, s among them.
            forNeighbours<1>(e, [&](std::uint32_t c) { score_[c] -= w; });
            const std::int32_t at = uncoveredAt_[e];
            uncovered_[static_cast<std::size_t>(at)] = uncovered_.back();
            uncoveredAt_[uncovered_.back()] = at;
            uncovered_.pop_back();
            uncoveredAt_[e] = -1;
            own += w;
        } else if (cover_[e] == 1) {
            // e had a single cover, whose id is the whole sum as s is not yet added. That line can
            // now go without uncovering e.
            score_[idSum_[e]] -= weight_[e];
        }
        ++cover_[e];
        idSum_[e] += s;
    });
    // Set after the walk, which has taken the gain of s down to 0; the same amount now stands as
    // its loss.
    score_[s] = own;
    chosenAt_[s] = static_cast<std::int32_t>(chosen_.size());
    chosen_.push_back(s);
}

void ListCover::remove(std::uint32_t s) {
    const std::int32_t at = chosenAt_[s];
    chosen_[static_cast<std::size_t>(at)] = chosen_.back();
    chosenAt_[chosen_.back()] = at;
    chosen_.pop_back();
    // Comes after the move above, which writes the old place back when s is itself the last entry.
    chosenAt_[s] = -1;
    // Cleared before the walk: s is among the neighbours of each line it uncovers, so its former
    // loss builds up again as its gain.
    score_[s] = 0;
    forNeighbours<0>(s, [&](std::uint32_t e) {
        --cover_[e];
        // Subtracted before the test below, so that with one cover left the sum is the id of that
        // line.
        idSum_[e] -= s;
        if (cover_[e] == 0) {
            const std::int64_t w = weight_[e];
            forNeighbours<1>(e, [&](std::uint32_t c) { score_[c] += w; });
            uncoveredAt_[e] = static_cast<std::int32_t>(uncovered_.size());
            uncovered_.push_back(e);
        } else if (cover_[e] == 1) {
            score_[idSum_[e]] += weight_[e];
        }
    });
}

// Every line left uncovered weighs one more, and so every candidate covering it.
void ListCover::bumpWeights() {
    for (std::uint32_t e : uncovered_) {
        ++weight_[e];
        forNeighbours<0>(e, [&](std::uint32_t c) { ++score_[c]; });
    }
}

// The chosen line whose loss uncovers the least weight (ties: the first).
std::uint32_t ListCover::leastChosen(std::uint32_t except) {
    std::uint32_t pick = kNone;
    // The line just added is passed over, or it could go straight out again. When it is the only
    // one chosen, it is returned all the same, so chosen_ must not be empty.
    for (std::uint32_t s : chosen_)
        if (s != except && (pick == kNone || score_[s] < score_[pick])) pick = s;
    return pick == kNone ? chosen_.front() : pick;
}

void ListCover::exchange() {
    const std::uint32_t out = leastChosen(lastAdded_);
    remove(out);
    lastRemoved_ = out;
    // Run calls this only with something uncovered, and the removal can only add to the list, so
    // there is a line to draw.
    const std::uint32_t e = uncovered_[below(uncovered_.size())];
    std::uint32_t in = kNone;
    std::size_t ties = 0;
    forNeighbours<0>(e, [&](std::uint32_t c) {
        // Taking the removed line back would undo the exchange.
        if (c == lastRemoved_) return;
        // All candidates are unchosen, because a chosen neighbour would cover e; their scores are
        // therefore gains. Ties are drawn evenly, the n-th one winning with chance 1/n.
        if (in == kNone || score_[c] > score_[in]) {
            in = c;
            ties = 1;
        } else if (score_[c] == score_[in] && below(++ties) == 0) {
            in = c;
        }
    });
    if (in == kNone) in = lastRemoved_;  // e is covered by nothing else
    add(in);
    lastAdded_ = in;
    bumpWeights();
}

void ListCover::recordBest(std::vector<std::uint32_t>& best) {
    best = chosen_;
    std::int64_t shared = sh_.bestSize.load();
    const auto size = static_cast<std::int64_t>(best.size());
    // A failed exchange reloads the shared size, so the loop ends once this size is stored or one
    // at least as small is already there.
    while (size < shared && !sh_.bestSize.compare_exchange_weak(shared, size)) {
    }
    sh_.report(true);
}

bool ListCover::budgetLeft() {
    const CoveringSettings& s = sh_.s;
    if (s.stepBudget > 0 && steps_ >= s.stepBudget) return false;
    // The optimum, the flag and the clock are looked at every 16 steps, the step limit before each
    // one.
    if ((steps_ & 15) != 0) return true;
    if (sh_.optimum > 0 && sh_.bestSize.load(std::memory_order_relaxed) <= sh_.optimum)
        return false;
    if (!sh_.running.load(std::memory_order_relaxed)) {
        sh_.stopped = true;
        return false;
    }
    return s.timeBudget.count() <= 0 ||
           std::chrono::steady_clock::now() - sh_.started < s.timeBudget;
}

// The start's lines of the list chosen, the counts and scores set directly
// (walking only the start's neighbours and the lines it leaves uncovered).
void ListCover::load(const std::vector<Mask>& start) {
    for (Mask m : start) {
        // The search gives the first rank not below this one, so the masks are compared too: a
        // start line that is not on the list is skipped, and a repeated one is taken once. Nothing
        // is reset here, so load needs a newly built object.
        const auto it = std::lower_bound(ranks_.begin(), ranks_.end(), rankOf(m));
        if (it == ranks_.end() || lines_[static_cast<std::size_t>(it - ranks_.begin())] != m)
            continue;
        const auto id = static_cast<std::uint32_t>(it - ranks_.begin());
        if (chosenAt_[id] >= 0) continue;
        chosenAt_[id] = static_cast<std::int32_t>(chosen_.size());
        chosen_.push_back(id);
        forNeighbours<0>(id, [&](std::uint32_t e) {
            ++cover_[e];
            idSum_[e] += id;
        });
    }
    // Scores wait until all start lines are counted, since only then is it known which lines have
    // one cover or none.
    for (std::uint32_t e = 0; e < lines_.size(); ++e) {
        if (cover_[e] == 1) score_[idSum_[e]] += weight_[e];
        if (cover_[e] != 0) continue;
        uncoveredAt_[e] = static_cast<std::int32_t>(uncovered_.size());
        uncovered_.push_back(e);
        forNeighbours<0>(e, [&](std::uint32_t c) { score_[c] += weight_[e]; });
    }
}

SearchRun ListCover::run(const std::vector<Mask>& start) {
    load(start);
    SearchRun out;
    // The start's lines stand as the best until a smaller full cover is found.
    std::vector<std::uint32_t> best = chosen_;
    while (!uncovered_.empty() || chosen_.size() > 1) {
        if (uncovered_.empty()) {
            if (chosen_.size() < best.size()) recordBest(best);
            if (sh_.optimum > 0 && static_cast<std::int64_t>(best.size()) <= sh_.optimum) break;
            // Removals happen outside the step count and may follow one another while the rest
            // still covers the list.
            const std::uint32_t out = leastChosen(kNone);
            remove(out);
            lastRemoved_ = out;
            continue;
        }
        if (!budgetLeft()) break;
        exchange();
        ++steps_;
        sh_.steps.fetch_add(1, std::memory_order_relaxed);
        if ((steps_ & 63) == 0) sh_.report(false);
    }
    // When a single line covers the whole list the loop ends before recordBest is reached, so that
    // cover is taken here.
    if (uncovered_.empty() && chosen_.size() < best.size()) best = chosen_;
    for (std::uint32_t id : best) out.best.push_back(lines_[id]);
    std::sort(out.best.begin(), out.best.end());
    out.steps = steps_;
    return out;
}

}  // namespace

SearchRun searchListCover(const Targets& targets, SearchShared& shared, std::uint64_t seed,
                          const std::vector<Mask>& start) {
    // Each call builds its own index and counts; only `shared` carries anything over between
    // searches.
    ListCover search(targets, shared, seed);
    return search.run(start);
}

}  // namespace sorvanta::covering
