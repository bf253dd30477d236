#include "core/reduction/reduction_stats.h"

#include <algorithm>
#include <memory>
#include <thread>

#include "core/reduction/pair_runner.h"
#include "core/reduction/subset_index.h"

namespace sorvanta {

bool coveredBy(const std::vector<Line>& reduced, const Line& x, int m, int n) {
    const std::uint64_t xm = x.mask();
    int atM = 0;
    for (auto it = reduced.rbegin(); it != reduced.rend(); ++it) {
        const int c = __builtin_popcountll(xm & it->mask());
        if (c > m) return true;
        if (c == m && ++atM == n) return true;
    }
    return false;
}

void StatsAccumulator::add(const std::array<std::int64_t, 7>& cnt) {
    int best = 0;
    for (int c = 6; c >= 2; --c)
        if (cnt[static_cast<size_t>(c)] > 0) {
            best = c;
            break;
        }
    if (best >= 2) ++stats_.bestMatch[static_cast<size_t>(best - 2)];
    for (int j = 2; j <= 6; ++j)
        stats_.mostEntries[static_cast<size_t>(j - 2)] =
            std::max(stats_.mostEntries[static_cast<size_t>(j - 2)], cnt[static_cast<size_t>(j)]);
    consider(best, cnt);
}

// Keeps the worst-served line: the lowest best match, then the fewest lines at each
// number of common numbers from that best down to 2 (the first difference decides).
void StatsAccumulator::consider(int best, const std::array<std::int64_t, 7>& cnt) {
    if (best < worstBest_) {
        worstBest_ = best;
        worstCnt_ = cnt;
        return;
    }
    if (best != worstBest_ || best < 2) return;
    for (int j = best; j >= 2; --j) {
        const auto a = worstCnt_[static_cast<size_t>(j)];
        const auto b = cnt[static_cast<size_t>(j)];
        if (a != b) {
            if (b < a) worstCnt_ = cnt;
            return;
        }
    }
}

void StatsAccumulator::merge(const StatsAccumulator& other) {
    for (size_t i = 0; i < 5; ++i) {
        stats_.bestMatch[i] += other.stats_.bestMatch[i];
        stats_.mostEntries[i] = std::max(stats_.mostEntries[i], other.stats_.mostEntries[i]);
    }
    if (other.worstBest_ <= 6) consider(other.worstBest_, other.worstCnt_);
}

ReductionStats StatsAccumulator::result() const {
    ReductionStats s = stats_;
    s.guaranteed.fill(0);
    if (worstBest_ >= 2 && worstBest_ <= 6)
        for (int j = 2; j <= worstBest_; ++j)
            s.guaranteed[static_cast<size_t>(j - 2)] = worstCnt_[static_cast<size_t>(j)];
    return s;
}

StatsScratch::StatsScratch() = default;
StatsScratch::~StatsScratch() = default;

SubsetIndex& StatsScratch::index(int highestNumber, int ballsDrawn) {
    if (!index_ || highest_ != highestNumber || balls_ != ballsDrawn) {
        index_.reset();
        unsigned sizes = 0;
        for (int j = 2; j <= ballsDrawn; ++j) sizes |= 1u << j;
        index_ = std::make_unique<SubsetIndex>(highestNumber, ballsDrawn, sizes);
        highest_ = highestNumber;
        balls_ = ballsDrawn;
    }
    return *index_;
}

namespace {

// Counts, for each x, the reduced lines sharing 2..6 numbers with it. Written as
// sums of comparisons so that the compiler can vectorise it where the processor
// counts bits in vector registers.
#define SORVANTA_COMPARE_WITH_ALL_BODY                                                        \
    for (std::size_t i = 0; i < fullCount; ++i) {                                             \
        const std::uint64_t xm = full[i];                                                     \
        std::uint64_t n[7] = {};                                                              \
        for (std::size_t r = 0; r < reducedCount; ++r) {                                      \
            const auto c = static_cast<std::uint64_t>(__builtin_popcountll(xm & reduced[r])); \
            n[2] += c == 2;                                                                   \
            n[3] += c == 3;                                                                   \
            n[4] += c == 4;                                                                   \
            n[5] += c == 5;                                                                   \
            n[6] += c == 6;                                                                   \
        }                                                                                     \
        std::array<std::int64_t, 7> cnt{};                                                    \
        for (int c = 2; c <= 6; ++c)                                                          \
            cnt[static_cast<size_t>(c)] = static_cast<std::int64_t>(n[c]);                    \
        acc.add(cnt);                                                                         \
    }

__attribute__((target("avx512f,avx512vpopcntdq"))) void compareWithAllVector(
    const std::uint64_t* full, std::size_t fullCount, const std::uint64_t* reduced,
    std::size_t reducedCount, StatsAccumulator& acc) {
    SORVANTA_COMPARE_WITH_ALL_BODY
}

__attribute__((target_clones("popcnt", "default"))) void compareWithAllScalar(
    const std::uint64_t* full, std::size_t fullCount, const std::uint64_t* reduced,
    std::size_t reducedCount, StatsAccumulator& acc) {
    SORVANTA_COMPARE_WITH_ALL_BODY
}

void compareWithAll(const std::uint64_t* full, std::size_t fullCount, const std::uint64_t* reduced,
                    std::size_t reducedCount, StatsAccumulator& acc) {
    static const bool vector = __builtin_cpu_supports("avx512vpopcntdq");
    if (vector)
        compareWithAllVector(full, fullCount, reduced, reducedCount, acc);
    else
        compareWithAllScalar(full, fullCount, reduced, reducedCount, acc);
}

template <typename LineAt>
ReductionStats computeStats(std::size_t fullCount, LineAt lineAt, const std::vector<Line>& reduced,
                            int ballsDrawn, int highestNumber, PairRunner* runner,
                            StatsMethod method, StatsScratch* scratch,
                            const std::function<void()>* tick = nullptr,
                            const std::atomic<bool>* running = nullptr, int threads = 0) {
    if (method == StatsMethod::Auto)
        method = reduced.size() <= 768 ? StatsMethod::Compare : StatsMethod::Subsets;

    StatsScratch ownScratch;
    SubsetIndex* index = nullptr;
    std::vector<std::uint64_t> reducedMasks;
    if (method == StatsMethod::Subsets) {
        index = &(scratch ? scratch : &ownScratch)->index(highestNumber, ballsDrawn);
        for (const Line& y : reduced) index->add(y);
    } else {
        reducedMasks.reserve(reduced.size());
        for (const Line& y : reduced) reducedMasks.push_back(y.mask());
    }

    StatsAccumulator parts[2];
    const bool parallel = runner && runner->parallel() && fullCount >= 1024;
    constexpr std::size_t kTickLines = std::size_t{1} << 16;
    // How often a stoppable count looks at its flag.
    constexpr std::size_t kStopLines = 4096;
    auto stopped = [running] { return running && !running->load(std::memory_order_relaxed); };
    auto count = [&](std::size_t from, std::size_t to, StatsAccumulator& acc,
                     const std::function<void()>* t) {
        if (index) {
            std::array<std::int64_t, 7> cnt;
            for (std::size_t i = from; i < to; ++i) {
                index->exactCounts(lineAt(i), cnt);
                acc.add(cnt);
                if ((i - from + 1) % kStopLines == 0) {
                    if (t && (i - from + 1) % kTickLines == 0) (*t)();
                    if (stopped()) break;
                }
            }
        } else {
            constexpr std::size_t kChunk = 4096;
            static_assert(kTickLines % kChunk == 0);
            std::uint64_t masks[kChunk];
            for (std::size_t i = from; i < to; i += kChunk) {
                const std::size_t n = std::min(kChunk, to - i);
                for (std::size_t k = 0; k < n; ++k) masks[k] = lineAt(i + k).mask();
                compareWithAll(masks, n, reducedMasks.data(), reducedMasks.size(), acc);
                if (t && (i - from + kChunk) % kTickLines == 0) (*t)();
                static_assert(kChunk == kStopLines);
                if (stopped()) break;
            }
        }
    };
    if (threads > 2 && fullCount >= kStopLines * static_cast<std::size_t>(threads)) {
        // Slices on threads of their own; the figures do not depend on how the
        // lines are split.
        const auto n = static_cast<std::size_t>(threads);
        std::vector<StatsAccumulator> slices(n);
        {
            std::vector<std::jthread> helpers;
            helpers.reserve(n - 1);
            for (std::size_t k = 1; k < n; ++k)
                helpers.emplace_back([&, k] {
                    count(fullCount * k / n, fullCount * (k + 1) / n, slices[k], nullptr);
                });
            count(0, fullCount / n, slices[0], tick && (*tick) ? tick : nullptr);
        }
        if (index) index->removeAll(reduced);
        for (std::size_t k = 1; k < n; ++k) slices[0].merge(slices[k]);
        return slices[0].result();
    }
    auto work = [&](int half) {
        const std::size_t from = half == 0 ? 0 : fullCount / 2;
        const std::size_t to = half == 0 ? fullCount / 2 : fullCount;
        // The helper runs half 0: only the calling thread ticks.
        const std::function<void()>* t =
            tick && (*tick) && (!parallel || half == 1) ? tick : nullptr;
        count(from, to, parts[half], t);
    };
    if (parallel) {
        runner->runHalves(work);
    } else {
        work(0);
        work(1);
    }
    if (index) index->removeAll(reduced);
    parts[0].merge(parts[1]);
    return parts[0].result();
}

}  // namespace

ReductionStats computeReductionStats(const std::vector<Line>& full,
                                     const std::vector<Line>& reduced, int ballsDrawn,
                                     int highestNumber, PairRunner* runner, StatsMethod method,
                                     StatsScratch* scratch, const std::function<void()>* tick,
                                     const std::atomic<bool>* running) {
    return computeStats(
        full.size(), [&](std::size_t i) -> const Line& { return full[i]; }, reduced, ballsDrawn,
        highestNumber, runner, method, scratch, tick, running);
}

ReductionStats computeReductionStats(const LineList& full, const LineList& reduced, int ballsDrawn,
                                     int highestNumber, PairRunner* runner, int threads) {
    const std::vector<Line> r = reduced.toVector();
    const auto begin = full.begin();
    return computeStats(
        static_cast<std::size_t>(full.count()),
        [&](std::size_t i) -> const Line& { return begin[static_cast<std::ptrdiff_t>(i)]; }, r,
        ballsDrawn, highestNumber, runner, StatsMethod::Auto, nullptr, nullptr, nullptr, threads);
}

}  // namespace sorvanta
