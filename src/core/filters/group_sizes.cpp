#include "core/filters/group_sizes.h"

#include <algorithm>
#include <functional>

#include "core/base/binomial.h"
#include "core/filters/catalogue_data.h"
#include "core/filters/line_classifier.h"

namespace sorvanta {
namespace {

// Lines with exactly g numbers of a property that `marked` of the N numbers have.
void countCategory(std::array<std::int64_t, kMaxGroups>& row, int highest, int balls, int marked) {
    for (int g = 0; g <= balls; ++g)
        row[static_cast<size_t>(g)] = binomial(marked, g) * binomial(highest - marked, balls - g);
}

// All partitions of 0..6 (parts descending, zero-padded), and the partition
// that adding a part j to each gives.
struct PartialPartitions {
    std::vector<std::array<int, 6>> parts;
    std::vector<int> sum;
    std::vector<std::array<int, 7>> add;  // by j = 1..6; -1 when the sum passes 6

    PartialPartitions() {
        std::array<int, 6> p{};
        collect(p, 0, 0, 6);
        for (size_t i = 0; i < parts.size(); ++i) {
            std::array<int, 7> row;
            row.fill(-1);
            for (int j = 1; j + sum[i] <= 6; ++j)
                row[static_cast<size_t>(j)] = indexOf(with(parts[i], j));
            add.push_back(row);
        }
    }
    void collect(std::array<int, 6>& p, size_t n, int total, int maxPart) {
        parts.push_back(p);
        sum.push_back(total);
        if (n == p.size()) return;
        for (int j = 1; j <= maxPart && total + j <= 6; ++j) {
            p[n] = j;
            collect(p, n + 1, total + j, j);
            p[n] = 0;
        }
    }
    static std::array<int, 6> with(std::array<int, 6> p, int j) {
        size_t n = 0;
        while (n < p.size() && p[n] != 0) ++n;
        p[n] = j;
        for (size_t i = n; i > 0 && p[i - 1] < p[i]; --i) std::swap(p[i - 1], p[i]);
        return p;
    }
    int indexOf(const std::array<int, 6>& p) const {
        return static_cast<int>(std::find(parts.begin(), parts.end(), p) - parts.begin());
    }
};

const PartialPartitions& partialPartitions() {
    static const PartialPartitions kPartitions;
    return kPartitions;
}

// Partition category over classes of the given sizes: taking j_c numbers from
// class c (sum k) gives prod C(size_c, j_c) lines, all in the group of the
// partition of the counts (the 0 of a 5-ball line adds a part 1). Counted over
// the partial partitions class by class.
void partitionCategory(std::array<std::int64_t, kMaxGroups>& row, const std::vector<int>& sizes,
                       int balls) {
    const PartialPartitions& pp = partialPartitions();
    const size_t states = pp.parts.size();
    std::vector<std::int64_t> ways(states, 0), next(states);
    ways[0] = 1;  // the empty partition
    for (int size : sizes) {
        std::fill(next.begin(), next.end(), 0);
        for (size_t p = 0; p < states; ++p) {
            if (ways[p] == 0) continue;
            next[p] += ways[p];
            for (int j = 1; j <= size && pp.sum[p] + j <= balls; ++j)
                next[static_cast<size_t>(pp.add[p][static_cast<size_t>(j)])] +=
                    ways[p] * binomial(size, j);
        }
        ways.swap(next);
    }
    const int offset = partitionOffsetForClasses(static_cast<int>(sizes.size()));
    for (size_t p = 0; p < states; ++p) {
        if (ways[p] == 0 || pp.sum[p] != balls) continue;
        const int full = balls == 5 ? pp.add[p][1] : static_cast<int>(p);
        const int g = partitionIndex(pp.parts[static_cast<size_t>(full)]) - offset;
        if (g >= 0 && g < kMaxGroups) row[static_cast<size_t>(g)] += ways[p];
    }
}

// Consecutive: a line is a sequence of r runs; the lines whose runs have a given
// sequence of lengths number C(N - k + 1, r). Summed over the distinct orders of
// each multiset of run lengths.
void consecutiveCategory(std::array<std::int64_t, kMaxGroups>& row, int highest, int balls) {
    std::vector<int> runs;
    std::function<void(int)> walk = [&](int left) {
        if (left == 0) {
            std::array<int, 6> parts{};
            std::vector<int> sorted = runs;
            if (balls == 5) sorted.push_back(1);  // the 0 is a run of its own
            std::sort(sorted.begin(), sorted.end(), std::greater<>());
            std::copy(sorted.begin(), sorted.end(), parts.begin());
            const int g = partitionIndex(parts);
            row[static_cast<size_t>(g)] +=
                binomial(highest - balls + 1, static_cast<int>(runs.size()));
            return;
        }
        for (int len = 1; len <= left; ++len) {  // ordered sequences of run lengths
            runs.push_back(len);
            walk(left - len);
            runs.pop_back();
        }
    };
    walk(balls);
}

}  // namespace

std::vector<std::int64_t> widthDistribution(int highest, int balls) {
    std::vector<std::int64_t> d(static_cast<size_t>(highest), 0);
    for (int w = balls - 1; w < highest; ++w)
        d[static_cast<size_t>(w)] = (highest - w) * binomial(w - 1, balls - 2);
    return d;
}

std::vector<std::int64_t> sumDistribution(int highest, int balls) {
    const int greatest = maximumSum(highest, balls);
    // ways[j][s]: j-subsets of the numbers seen so far with sum s.
    std::vector<std::vector<std::int64_t>> ways(
        static_cast<size_t>(balls + 1),
        std::vector<std::int64_t>(static_cast<size_t>(greatest + 1)));
    ways[0][0] = 1;
    for (int n = 1; n <= highest; ++n)
        for (int j = std::min(n, balls); j >= 1; --j)
            for (int s = greatest; s >= n; --s)
                ways[static_cast<size_t>(j)][static_cast<size_t>(s)] +=
                    ways[static_cast<size_t>(j - 1)][static_cast<size_t>(s - n)];
    return ways[static_cast<size_t>(balls)];
}

GroupSizeTable computeStaticGroupSizes(const LotteryCatalogueRecord& record, int balls) {
    GroupSizeTable t{};
    const int n = record.highest;
    int odd = 0, low = 0, prime = 0, lucky = 0;
    for (int i = 1; i <= n; ++i) {
        odd += i % 2;
        low += isLowNumber(n, i);
        prime += isPrimeNumber(i);
        lucky += isLuckyNumber(i);
    }
    countCategory(t[cat::kOddEven], n, balls, odd);
    countCategory(t[cat::kLowHigh], n, balls, low);
    countCategory(t[cat::kPrime], n, balls, prime);
    countCategory(t[cat::kLucky], n, balls, lucky);
    countCategory(t[cat::kWithLastDraw], n, balls, balls);
    consecutiveCategory(t[cat::kConsecutive], n, balls);

    const std::vector<int> wb = widthBounds(n);
    const std::vector<std::int64_t> wd = widthDistribution(n, balls);
    for (int w = 0, g = 0; w < n; ++w) {
        while (w > wb[static_cast<size_t>(g)]) ++g;
        t[cat::kWidth][static_cast<size_t>(g)] += wd[static_cast<size_t>(w)];
    }
    const auto& sb = sumBounds();
    const std::vector<std::int64_t> sd = sumDistribution(n, balls);
    for (int s = 0, g = 0; s < static_cast<int>(sd.size()); ++s) {
        while (s > sb[static_cast<size_t>(g)]) ++g;
        t[cat::kSum][static_cast<size_t>(g)] += sd[static_cast<size_t>(s)];
    }

    auto classSizes = [&](int classes, auto classOf) {
        std::vector<int> sizes(static_cast<size_t>(classes), 0);
        for (int i = 1; i <= n; ++i) ++sizes[static_cast<size_t>(classOf(i))];
        return sizes;
    };
    partitionCategory(t[cat::kLastDigit], classSizes(10, [](int i) { return i % 10; }), balls);
    partitionCategory(t[cat::kSumOfDigits], classSizes(9, [](int i) { return i % 9; }), balls);
    for (int s = 0; s < kGridSlotCount; ++s) {
        const GridSlot& slot = record.grid[static_cast<size_t>(s)];
        if (slot.name.empty()) continue;
        partitionCategory(t[static_cast<size_t>(cat::kFirstGrid + s)],
                          classSizes(slot.classes, [&](int i) { return gridClassOf(n, slot, i); }),
                          balls);
    }

    // Spacing: with the gap at one position fixed to s skipped numbers, the other
    // k gaps (before the first number, between the others, after the last) share
    // N - k - s: C(N - s - 1, k - 1) lines, whichever position.
    for (int i = 0; i < balls - 1; ++i) {
        auto& row = t[static_cast<size_t>(cat::kFirstSpacing + i)];
        for (int s = 0; s <= n - balls; ++s)
            row[static_cast<size_t>(spacingGroup(s))] += binomial(n - s - 1, balls - 1);
    }
    return t;
}

}  // namespace sorvanta
