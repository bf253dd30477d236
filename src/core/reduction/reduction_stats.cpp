#include "core/reduction/reduction_stats.h"

#include <algorithm>
#include <memory>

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

namespace {

__attribute__((target_clones("popcnt", "default"))) void compareWithAll(
    const std::uint64_t* full, std::size_t fullCount, const std::uint64_t* reduced,
    std::size_t reducedCount, StatsAccumulator& acc) {
    for (std::size_t i = 0; i < fullCount; ++i) {
        const std::uint64_t xm = full[i];
        std::array<std::int64_t, 7> cnt{};
        for (std::size_t r = 0; r < reducedCount; ++r)
            ++cnt[static_cast<size_t>(__builtin_popcountll(xm & reduced[r]))];
        cnt[0] = cnt[1] = 0;
        acc.add(cnt);
    }
}

template <typename LineAt>
ReductionStats computeStats(std::size_t fullCount, LineAt lineAt, const std::vector<Line>& reduced,
                            int ballsDrawn, int highestNumber, PairRunner* runner,
                            StatsMethod method) {
    if (method == StatsMethod::Auto)
        method = reduced.size() <= 192 ? StatsMethod::Compare : StatsMethod::Subsets;

    std::unique_ptr<SubsetIndex> index;
    std::vector<std::uint64_t> reducedMasks;
    if (method == StatsMethod::Subsets) {
        unsigned sizes = 0;
        for (int j = 2; j <= ballsDrawn; ++j) sizes |= 1u << j;
        index = std::make_unique<SubsetIndex>(highestNumber, ballsDrawn, sizes);
        for (const Line& y : reduced) index->add(y);
    } else {
        reducedMasks.reserve(reduced.size());
        for (const Line& y : reduced) reducedMasks.push_back(y.mask());
    }

    StatsAccumulator parts[2];
    auto work = [&](int half) {
        const std::size_t from = half == 0 ? 0 : fullCount / 2;
        const std::size_t to = half == 0 ? fullCount / 2 : fullCount;
        StatsAccumulator& acc = parts[half];
        if (index) {
            std::array<std::int64_t, 7> cnt;
            for (std::size_t i = from; i < to; ++i) {
                index->exactCounts(lineAt(i), cnt);
                acc.add(cnt);
            }
        } else {
            constexpr std::size_t kChunk = 4096;
            std::uint64_t masks[kChunk];
            for (std::size_t i = from; i < to; i += kChunk) {
                const std::size_t n = std::min(kChunk, to - i);
                for (std::size_t k = 0; k < n; ++k) masks[k] = lineAt(i + k).mask();
                compareWithAll(masks, n, reducedMasks.data(), reducedMasks.size(), acc);
            }
        }
    };
    if (runner && runner->parallel() && fullCount >= 1024) {
        runner->runHalves(work);
    } else {
        work(0);
        work(1);
    }
    parts[0].merge(parts[1]);
    return parts[0].result();
}

}  // namespace

ReductionStats computeReductionStats(const std::vector<Line>& full,
                                     const std::vector<Line>& reduced, int ballsDrawn,
                                     int highestNumber, PairRunner* runner, StatsMethod method) {
    return computeStats(
        full.size(), [&](std::size_t i) -> const Line& { return full[i]; }, reduced, ballsDrawn,
        highestNumber, runner, method);
}

ReductionStats computeReductionStats(const LineList& full, const LineList& reduced,
                                     int ballsDrawn, int highestNumber, PairRunner* runner) {
    const std::vector<Line> r = reduced.toVector();
    const auto begin = full.begin();
    return computeStats(
        static_cast<std::size_t>(full.count()),
        [&](std::size_t i) -> const Line& { return begin[static_cast<std::ptrdiff_t>(i)]; }, r,
        ballsDrawn, highestNumber, runner, StatsMethod::Auto);
}

}  // namespace sorvanta
