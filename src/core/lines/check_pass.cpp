/*
 * Checks a pass of lines against a range of draws in two stages: a parallel scan, then a recording
 * step that goes draw by draw. ScanPool hands blocks of lines to its threads; PassScan::scan
 * counts each draw's matches per match key, raises the lines' win counters and picks out wins to
 * list, but leaves the results alone. recordDraw then moves counts and picks into CheckResults in
 * draw order, because whether a category stays listed depends on what was won before. scan keeps
 * only the address of the lines, so they must outlive the recording.
 */
#include "core/lines/internal/check_pass.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "core/lines/check_categories.h"
#include "core/lines/internal/check_scan.h"

namespace sorvanta::check_scan {

// ---------------------------------------------------------------------------
// The pool.

struct ScanPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    // Goes up by one per run. A helper compares it with the last value it served, so a spurious
    // wake does no work and a helper that starts late still joins a run already announced.
    std::uint64_t generation = 0;
    bool quit = false;
    const std::function<void(std::size_t, int)>* job = nullptr;
    std::size_t jobs = 0;
    std::atomic<std::size_t> next{0};
    int active = 0;  // helpers still at the current run
    std::vector<std::thread> helpers;

    void takeJobs(int worker) {
        // fetch_add gives each job number to one thread, so no job runs twice; a number at or past
        // jobs ends the loop.
        for (std::size_t j = next.fetch_add(1); j < jobs; j = next.fetch_add(1)) (*job)(j, worker);
    }

    void helper(int worker) {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return quit || generation != seen; });
                if (quit) return;
                seen = generation;
            }
            takeJobs(worker);
            std::lock_guard lock(mutex);
            // Each helper reports here, even one that found no job left. run returns only after
            // that, so no helper can still read job or next when the following run sets them.
            if (--active == 0) done.notify_all();
        }
    }
};

ScanPool::ScanPool(int threads) : state_(std::make_unique<State>()) {
    // Worker 0 is the thread that calls run, so helpers are numbered from 1 and a count of 1 or
    // less starts none. If the third of seven helpers fails to start, workers 0 to 2 remain and
    // threads() gives 3, so worker numbers stay below threads().
    for (int w = 1; w < threads; ++w) {
        try {
            state_->helpers.emplace_back([s = state_.get(), w] { s->helper(w); });
        } catch (const std::system_error&) {
            break;  // the threads started so far do the work
        }
    }
}

ScanPool::~ScanPool() {
    {
        // Set under the mutex: otherwise a helper that has tested the condition but is not yet
        // asleep could miss the wake, and join would wait for ever.
        std::lock_guard lock(state_->mutex);
        state_->quit = true;
    }
    state_->wake.notify_all();
    for (std::thread& t : state_->helpers) t.join();
}

int ScanPool::threads() const {
    return static_cast<int>(state_->helpers.size()) + 1;
}

// Calls job(j, worker) for each j below jobs and returns when all are finished. Only one run may
// be under way at a time, since the counters in State are shared. The caller works too, as worker
// 0.
void ScanPool::run(std::size_t jobs, const std::function<void(std::size_t, int)>& job) {
    State& s = *state_;
    if (s.helpers.empty() || jobs <= 1) {
        for (std::size_t j = 0; j < jobs; ++j) job(j, 0);
        return;
    }
    {
        std::lock_guard lock(s.mutex);
        s.job = &job;
        s.jobs = jobs;
        s.next = 0;
        s.active = static_cast<int>(s.helpers.size());
        ++s.generation;
    }
    s.wake.notify_all();
    s.takeJobs(0);
    std::unique_lock lock(s.mutex);
    s.done.wait(lock, [&] { return s.active == 0; });
    s.job = nullptr;
}

// ---------------------------------------------------------------------------
// A pass.

namespace {

constexpr std::int64_t kBlockLines = 4096;
constexpr std::int64_t kListLimit = kMaxListedPerCategory;
constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

using Picked = PassScan::Picked;

// A block of the pass's lines in scan form.
struct Block {
    // Points into the pass's own arrays or into the buffers given to BlockSource::block, so a
    // block is usable only as long as those are. bonus may be null.
    const std::uint64_t* masks;
    const std::uint16_t* bonus;
    std::int64_t begin;
    std::size_t count;
};

class BlockSource {
public:
    explicit BlockSource(const PassLines& lines) : lines_(lines) {}
    std::size_t blocks() const {
        // Rounds up: 10000 lines give 14095 / 4096 = 3 blocks, the last with 1808 lines.
        return static_cast<std::size_t>((lines_.count + kBlockLines - 1) / kBlockLines);
    }
    // Block b; made in the buffers when the pass has no scan form of its own.
    Block block(std::size_t b, std::uint64_t* masks, std::uint16_t* bonus) const {
        const std::int64_t begin = static_cast<std::int64_t>(b) * kBlockLines;
        const std::int64_t end = std::min(lines_.count, begin + kBlockLines);
        const auto n = static_cast<std::size_t>(end - begin);
        if (lines_.masks)
            return {lines_.masks + begin, lines_.bonus ? lines_.bonus + begin : nullptr, begin, n};
        lines_.fill(begin, end, masks, bonus);
        return {masks, bonus, begin, n};
    }

private:
    const PassLines& lines_;
};

// Visits every line of the pass in order with its category in a draw.
template <class Visit>
void eachLine(const BlockSource& source, const DrawKey& key, Visit&& visit) {
    std::vector<std::uint64_t> masks(static_cast<std::size_t>(kBlockLines));
    std::vector<std::uint16_t> bonus(static_cast<std::size_t>(kBlockLines));
    for (std::size_t b = 0; b < source.blocks(); ++b) {
        const Block blk = source.block(b, masks.data(), bonus.data());
        for (std::size_t i = 0; i < blk.count; ++i) {
            const int k = matchKey(key, blk.masks[i], blk.bonus ? blk.bonus[i] : 0);
            if (!visit(blk.begin + static_cast<std::int64_t>(i), key.category[k])) return;
        }
    }
}

bool isJackpot(const LotteryDefinition& lottery, int category) {
    return categoryPay(lottery.prizeFlags, category) == CategoryPay::Jackpot;
}

std::int32_t winValue(const LotteryDefinition& lottery, const DrawRecord& draw, int category) {
    // A category paid as a jackpot takes its amount from the last prize slot, any other from its
    // own.
    return draw.prizes[isJackpot(lottery, category) ? kCheckCategoryCount - 1 : category].winnings;
}

}  // namespace

void PassScan::scan(ScanPool& pool, const LotteryDefinition& lottery, const DrawList& draws,
                    int first, int last, const PassLines& lines, const CheckResults& results) {
    lines_ = &lines;
    first_ = next_ = first;
    last_ = std::max(first, last);
    pickedAt_ = 0;
    picked_.clear();
    keys_.clear();
    const int drawCount = last_ - first_;
    tallies_.assign(static_cast<std::size_t>(drawCount) * kMatchKeys, 0);
    // keys_ stays empty here, and recordDraw takes that as nothing to count: it steps to the next
    // draw and leaves the results unchanged.
    if (drawCount == 0 || lines.count <= 0) return;
    constexpr auto kCategories = static_cast<std::size_t>(kCheckCategoryCount);
    keys_.reserve(static_cast<std::size_t>(drawCount));
    for (int d = first; d < last; ++d)
        keys_.push_back(drawKey(lottery, draws[static_cast<std::size_t>(d)]));
    const std::int8_t* categoryOf = keys_.front().category;  // the same for every draw
    std::array<std::uint32_t, kCategories> keysOf{};
    for (int k = 0; k < kMatchKeys; ++k)
        if (categoryOf[k] >= 0) keysOf[static_cast<std::size_t>(categoryOf[k])] |= 1u << k;

    // Only the wins of listed categories are picked out, each category's up to
    // the count that keeps it within the listing limit; past the limit it stays
    // listed only while no higher category wins, and then it keeps every win.
    // A draw whose wins of a listed category were not all picked is scanned
    // again for them when it is recorded.
    std::uint32_t wanted = 0;
    std::array<std::int64_t, kCategories> limit{};
    for (std::size_t c = 0; c < kCategories; ++c) {
        if (!results.listed[c]) continue;
        wanted |= keysOf[c];
        // With 4990 wins counted and a limit of 5000, 10 more may be picked; from 5000 on there is
        // no cap.
        limit[c] = results.categoryCount[c] >= kListLimit ? kNoLimit
                                                          : kListLimit - results.categoryCount[c];
    }

    const BlockSource source(lines);
    const int workers = pool.threads();
    const std::size_t tallyRow = tallies_.size();
    // Each worker counts into a row of its own, laid out draw by draw, so counting needs no
    // atomics; the rows are summed after the run.
    std::vector<std::int64_t> tallies(static_cast<std::size_t>(workers) * tallyRow, 0);
    std::vector<std::vector<Picked>> picked(static_cast<std::size_t>(workers));
    std::array<std::atomic<std::int64_t>, kCategories> taken{};
    std::array<std::atomic<bool>, kCategories> overflow{};
    std::atomic<bool> failed{false};
    pool.run(source.blocks(), [&](std::size_t b, int w) {
        try {
            std::uint64_t masks[kBlockLines];
            std::uint16_t bonus[kBlockLines];
            const Block blk = source.block(b, masks, bonus);
            std::uint32_t want = wanted;
            // Seeing overflow late changes no result: taken still refuses the pick, and only some
            // scanning is wasted.
            for (std::size_t c = 0; c < kCategories; ++c)
                if (overflow[c].load(std::memory_order_relaxed)) want &= ~keysOf[c];
            LineWins* wins = lines.wins ? lines.wins + blk.begin : nullptr;
            std::int64_t* tally = tallies.data() + static_cast<std::size_t>(w) * tallyRow;
            std::vector<Picked>& out = picked[static_cast<std::size_t>(w)];
            std::vector<std::uint32_t> offsets;
            for (int d = 0; d < drawCount; ++d) {
                const DrawKey& key = keys_[static_cast<std::size_t>(d)];
                offsets.clear();
                scanMatches(blk.masks, blk.bonus, blk.count, key, want,
                            tally + static_cast<std::size_t>(d) * kMatchKeys, offsets, wins);
                for (std::uint32_t i : offsets) {
                    const int k = matchKey(key, blk.masks[i], blk.bonus ? blk.bonus[i] : 0);
                    // want may have lost a category since this draw's offsets were gathered.
                    if (!((want >> k) & 1)) continue;
                    const auto c = static_cast<std::size_t>(categoryOf[k]);
                    // taken is shared by all blocks and draws of the pass, so which wins get the
                    // last places depends on thread timing. The final list does not: recordDraw
                    // notices a draw whose picks fall short and gathers its wins again.
                    if (taken[c].fetch_add(1, std::memory_order_relaxed) < limit[c]) {
                        out.push_back({first + d, static_cast<std::int32_t>(c),
                                       blk.begin + static_cast<std::int64_t>(i)});
                    } else {
                        overflow[c] = true;
                        want &= ~keysOf[c];
                    }
                }
            }
        } catch (const std::bad_alloc&) {
            // An exception leaving a helper thread would end the program, so it is noted here and
            // thrown again on the caller's thread.
            failed = true;
        }
    });
    if (failed) throw std::bad_alloc();
    for (int w = 0; w < workers; ++w)
        for (std::size_t i = 0; i < tallyRow; ++i)
            tallies_[i] += tallies[static_cast<std::size_t>(w) * tallyRow + i];
    for (const auto& part : picked) picked_.insert(picked_.end(), part.begin(), part.end());
    // Workers finish blocks in no fixed order. Sorting by draw and line gives recordDraw each
    // draw's picks as one unbroken stretch; a line has one category per draw, so no two picks tie.
    std::sort(picked_.begin(), picked_.end(), [](const Picked& a, const Picked& b) {
        return a.draw != b.draw ? a.draw < b.draw : a.index < b.index;
    });
}

// Moves the next draw of the pass into results. levelsWon brings in the levels already won in this
// draw, one bit per level, and takes back the new ones, so a draw checked in several passes counts
// once per level.
void PassScan::recordDraw(const LotteryDefinition& lottery, const DrawList& draws,
                          CheckResults& results, std::uint8_t& levelsWon) {
    if (next_ >= last_) return;
    const int d = next_ - first_;
    constexpr auto kCategories = static_cast<std::size_t>(kCheckCategoryCount);
    std::array<std::int64_t, kCategories> n{};
    std::size_t pickedEnd = pickedAt_;
    while (pickedEnd < picked_.size() && picked_[pickedEnd].draw == next_) ++pickedEnd;
    const auto advance = [&] {
        pickedAt_ = pickedEnd;
        ++next_;
    };
    if (keys_.empty()) {
        advance();
        return;
    }
    const DrawKey& key = keys_[static_cast<std::size_t>(d)];
    const std::int8_t* categoryOf = key.category;
    const std::int64_t* tally = tallies_.data() + static_cast<std::size_t>(d) * kMatchKeys;
    for (int k = 0; k < kMatchKeys; ++k)
        if (categoryOf[k] >= 0) n[static_cast<std::size_t>(categoryOf[k])] += tally[k];
    const BlockSource source(*lines_);

    // The listing rule first: it sees the counts as they stood before each win.
    const std::array<int, kCategories> listedBefore = results.listed;
    // For example, with 4998 wins counted and 4 more in this draw, the third and fourth are past
    // 5000. The category stays listed while no higher category has won, and stops if one won in an
    // earlier draw.
    for (std::size_t c = 0; c < kCategories; ++c) {
        if (!results.listed[c] || n[c] == 0 || results.categoryCount[c] + n[c] <= kListLimit)
            continue;
        bool higherBefore = false, higherNow = false;
        for (std::size_t j = c + 1; j < kCategories; ++j) {
            higherBefore = higherBefore || results.categoryCount[j] > 0;
            higherNow = higherNow || n[j] > 0;
        }
        bool stops = higherBefore;
        if (!stops && higherNow) {
            // Whether a win past the limit comes after the draw's first higher win.
            std::int64_t count = results.categoryCount[c];
            bool higherSeen = false;
            eachLine(source, key, [&](std::int64_t, int cat) {
                if (cat > static_cast<int>(c)) higherSeen = true;
                if (cat == static_cast<int>(c) && ++count > kListLimit && higherSeen) stops = true;
                return !stops;
            });
        }
        if (stops) results.listed[c] = 0;
    }

    const DrawRecord& draw = draws[static_cast<std::size_t>(next_)];
    const std::uint8_t before = levelsWon;
    std::uint8_t won = levelsWon;
    for (std::size_t c = 0; c < kCategories; ++c) {
        if (n[c] == 0) continue;
        const int category = static_cast<int>(c);
        const std::int32_t value = winValue(lottery, draw, category);
        results.categoryCount[c] += static_cast<int>(n[c]);
        results.categoryValue[c] += static_cast<double>(value) * static_cast<double>(n[c]);
        if (value == 0 && isJackpot(lottery, category))
            results.unvaluedJackpots += static_cast<int>(n[c]);
        won = static_cast<std::uint8_t>(won | (1u << correctLevel(category)));
    }
    levelsWon = won;
    for (std::size_t l = 0; l < results.winningDraws.size(); ++l) {
        const bool now = (won >> l) & 1;
        // Counted only when the bit is new: if an earlier pass already won level 3 in this draw,
        // the draw is not counted for that level again.
        if (now && !((before >> l) & 1)) ++results.winningDraws[l];
        results.levelSeenInDraw[l] = now;
    }

    // The entries: the categories that stopped being listed lose theirs; those
    // still listed get the draw's wins in line order.
    bool dropped = false;
    std::array<std::int64_t, kCategories> pickedOf{};
    for (std::size_t c = 0; c < kCategories; ++c)
        dropped = dropped || (listedBefore[c] && !results.listed[c]);
    // A category that is no longer listed keeps its counts and value; only its entries go.
    if (dropped)
        std::erase_if(results.entries, [&](const WinningEntry& e) {
            return !results.listed[static_cast<std::size_t>(e.category)];
        });
    for (std::size_t i = pickedAt_; i < pickedEnd; ++i)
        ++pickedOf[static_cast<std::size_t>(picked_[i].category)];
    std::uint32_t again = 0;  // listed categories whose wins were not all picked
    for (std::size_t c = 0; c < kCategories; ++c)
        if (results.listed[c] && n[c] > 0 && pickedOf[c] < n[c]) again |= 1u << c;
    std::vector<Picked> kept;
    for (std::size_t i = pickedAt_; i < pickedEnd; ++i) {
        const Picked& p = picked_[i];
        // Picks of a category that is gathered again are left out, or those wins would be listed
        // twice.
        if (results.listed[static_cast<std::size_t>(p.category)] && !((again >> p.category) & 1))
            kept.push_back(p);
    }
    if (again != 0) {
        eachLine(source, key, [&](std::int64_t i, int cat) {
            if (cat >= 0 && ((again >> cat) & 1)) kept.push_back({next_, cat, i});
            return true;
        });
        // The gathered wins were appended after the kept picks, so line order has to be restored.
        std::sort(kept.begin(), kept.end(),
                  [](const Picked& a, const Picked& b) { return a.index < b.index; });
    }
    results.entries.reserve(results.entries.size() + kept.size());
    for (const Picked& p : kept) {
        const Line& line = lines_->line(p.index);
        results.entries.push_back({p.category,
                                   winningEntryText(lottery, draw, line, p.category,
                                                    winValueText(lottery, draw, p.category)),
                                   next_, line, winValue(lottery, draw, p.category)});
    }
    advance();
}

// scan adds the wins of all its draws to the line counters at once, so a pass ended early has
// counted too many. For a pass over draws 10 to 19 recorded up to 13, this walks draws 14 to 19
// again and takes their wins off.
void PassScan::dropUnrecordedWins() {
    if (lines_ && lines_->wins && next_ < last_ && !keys_.empty()) {
        const BlockSource source(*lines_);
        for (int d = next_; d < last_; ++d)
            eachLine(source, keys_[static_cast<std::size_t>(d - first_)],
                     [&](std::int64_t i, int cat) {
                         if (cat >= 0) --lines_->wins[i].wins;
                         return true;
                     });
    }
    last_ = next_;
}

// Scans and records a whole pass without a break. levelsWon needs one byte per draw of the pass,
// the first belonging to draw first.
void checkPass(ScanPool& pool, const LotteryDefinition& lottery, const DrawList& draws, int first,
               int last, const PassLines& lines, CheckResults& results, std::uint8_t* levelsWon) {
    PassScan scan;
    scan.scan(pool, lottery, draws, first, last, lines, results);
    while (scan.next() < scan.last())
        scan.recordDraw(lottery, draws, results, levelsWon[scan.next() - first]);
}

}  // namespace sorvanta::check_scan
