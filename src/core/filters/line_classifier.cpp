#include "core/filters/line_classifier.h"

#include <algorithm>
#include <functional>

#include "core/filters/catalogue_data.h"

namespace sorvanta {

int partitionGroup(const std::vector<int>& counts, int classes) {
    std::array<int, 6> parts{};
    size_t n = 0;
    int total = 0;
    for (int c : counts) {
        if (c < 0) return -1;
        if (c == 0) continue;
        if (n == parts.size()) return -1;
        parts[n++] = c;
        total += c;
    }
    if (total != 6) return -1;
    for (size_t i = 1; i < n; ++i)  // descending insertion sort of at most six parts
        for (size_t j = i; j > 0 && parts[j - 1] < parts[j]; --j) std::swap(parts[j - 1], parts[j]);
    const int index = partitionIndex(parts);
    return index < 0 ? -1 : index - partitionOffsetForClasses(classes);
}

namespace {

PartitionShape makeShape(int classes) {
    PartitionShape t;
    t.classes = classes;
    const int b = classes + 1;  // with the class of the 0 of a 5-ball line
    std::vector<std::array<int, 3>> multisets;
    std::vector<int> indexOfSorted(4096, -1);
    for (int i = 0; i < b; ++i)
        for (int j = i; j < b; ++j)
            for (int k = j; k < b; ++k) {
                indexOfSorted[static_cast<size_t>((i << 8) | (j << 4) | k)] =
                    static_cast<int>(multisets.size());
                multisets.push_back({i, j, k});
            }
    t.multisets = static_cast<int>(multisets.size());
    t.tripleIndex.assign(4096, 0);
    for (int i = 0; i < b; ++i)
        for (int j = 0; j < b; ++j)
            for (int k = 0; k < b; ++k) {
                std::array<int, 3> m = {i, j, k};
                std::sort(m.begin(), m.end());
                t.tripleIndex[static_cast<size_t>((i << 8) | (j << 4) | k)] =
                    static_cast<std::uint16_t>(
                        indexOfSorted[static_cast<size_t>((m[0] << 8) | (m[1] << 4) | m[2])]);
            }
    const size_t count = multisets.size();
    t.pairGroup.assign(count * count, -1);
    std::vector<int> counts(static_cast<size_t>(b));
    for (size_t p = 0; p < count; ++p) {
        for (size_t q = 0; q < count; ++q) {
            std::fill(counts.begin(), counts.end(), 0);
            for (int c : multisets[p]) ++counts[static_cast<size_t>(c)];
            for (int c : multisets[q]) ++counts[static_cast<size_t>(c)];
            t.pairGroup[p * count + q] = static_cast<std::int8_t>(partitionGroup(counts, classes));
        }
    }
    return t;
}

}  // namespace

const PartitionShape& partitionShape(int classes) {
    static const std::array<PartitionShape, 11> kShapes = [] {
        std::array<PartitionShape, 11> shapes;
        for (int c = 3; c <= 10; ++c) shapes[static_cast<size_t>(c)] = makeShape(c);
        return shapes;
    }();
    return kShapes[static_cast<size_t>(std::clamp(classes, 3, 10))];
}

PartitionTable makePartitionTable(int classes, const std::vector<int>& classOfNumber) {
    PartitionTable t;
    t.classes = classes;
    t.shape = &partitionShape(classes);
    t.classOf.fill(static_cast<std::uint8_t>(classes));
    for (size_t n = 1; n < classOfNumber.size() && n < t.classOf.size(); ++n)
        t.classOf[n] = static_cast<std::uint8_t>(classOfNumber[n]);
    return t;
}

LineClassifier::LineClassifier(const LotteryCatalogueRecord& record, int balls,
                               const std::int32_t* outerMarks, bool hasOuterData)
    : highest_(record.highest), balls_(balls), lastIndex_(balls - 1), hasOuter_(hasOuterData) {
    const int n = highest_;
    for (int i = 1; i <= n; ++i) {
        const auto u = static_cast<size_t>(i);
        odd_[u] = i % 2;
        low_[u] = isLowNumber(n, i);
        prime_[u] = isPrimeNumber(i);
        lucky_[u] = isLuckyNumber(i);
        outer_[u] = hasOuterData && outerMarks && outerMarks[i] != 0;
    }

    // Width and sum groups from their upper bounds.
    widthGroup_.fill(-1);
    const std::vector<int> wb = widthBounds(n);
    for (int w = 0, g = 0; w < n && g < static_cast<int>(wb.size()); ++w) {
        while (g < static_cast<int>(wb.size()) && w > wb[static_cast<size_t>(g)]) ++g;
        if (g < static_cast<int>(wb.size()))
            widthGroup_[static_cast<size_t>(w)] = static_cast<std::int8_t>(g);
    }
    sumGroup_.fill(-1);
    const auto& sb = sumBounds();
    for (int s = 0, g = 0; s < static_cast<int>(sumGroup_.size()); ++s) {
        while (g < static_cast<int>(sb.size()) && s > sb[static_cast<size_t>(g)]) ++g;
        if (g < static_cast<int>(sb.size()))
            sumGroup_[static_cast<size_t>(s)] = static_cast<std::int8_t>(g);
    }

    std::vector<int> digit(static_cast<size_t>(n + 1)), root(static_cast<size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
        digit[static_cast<size_t>(i)] = i % 10;
        root[static_cast<size_t>(i)] = i % 9;
    }
    partitions_[0] = makePartitionTable(10, digit);
    partitions_[1] = makePartitionTable(9, root);
    for (int s = 0; s < kGridSlotCount; ++s) {
        const GridSlot& slot = record.grid[static_cast<size_t>(s)];
        if (slot.name.empty()) continue;
        std::vector<int> cls(static_cast<size_t>(n + 1));
        for (int i = 1; i <= n; ++i) cls[static_cast<size_t>(i)] = gridClassOf(n, slot, i);
        partitions_[static_cast<size_t>(2 + s)] = makePartitionTable(slot.classes, cls);
    }
}

void LineClassifier::setUserPositions(const std::array<std::uint8_t, 100>& widthPositions,
                                      const std::array<std::uint8_t, 346>& sumPositions) {
    userWidth_ = widthPositions;
    userSum_.fill(0);
    std::copy(sumPositions.begin(), sumPositions.end(), userSum_.begin());
}

LineGroups LineClassifier::classify(const std::uint8_t* x) const {
    LineGroups g;
    g.fill(-1);
    g[cat::kOddEven] = oddCount(x);
    g[cat::kLowHigh] = lowCount(x);
    g[cat::kOuterInner] = outerGroup(x);
    g[cat::kConsecutive] = consecutiveGroup(x);
    g[cat::kWidth] = widthGroup(x);
    g[cat::kSum] = sumGroup(x);
    g[cat::kLastDigit] = partitions_[0].group(x);
    g[cat::kSumOfDigits] = partitions_[1].group(x);
    g[cat::kPrime] = primeCount(x);
    g[cat::kLucky] = luckyCount(x);
    for (int s = 0; s < kGridSlotCount; ++s) {
        const PartitionTable& t = partitions_[static_cast<size_t>(2 + s)];
        if (t.inUse()) g[static_cast<size_t>(cat::kFirstGrid + s)] = t.group(x);
    }
    for (int i = 0; i < balls_ - 1; ++i)
        g[static_cast<size_t>(cat::kFirstSpacing + i)] = spacingGroup(i, x);
    g[cat::kUserWidth] = userWidthGroup(x);
    g[cat::kUserSum] = userSumGroup(x);
    return g;
}

int LineClassifier::groupOf(int c, const std::uint8_t* x, const std::uint8_t* marks) const {
    switch (c) {
        case cat::kOddEven:
            return oddCount(x);
        case cat::kLowHigh:
            return lowCount(x);
        case cat::kOuterInner:
            return outerGroup(x);
        case cat::kConsecutive:
            return consecutiveGroup(x);
        case cat::kWidth:
            return widthGroup(x);
        case cat::kSum:
            return sumGroup(x);
        case cat::kLastDigit:
        case cat::kSumOfDigits:
            return partition(c).group(x);
        case cat::kWithLastDraw:
            return marks ? lastDrawCount(x, marks) : -1;
        case cat::kPrime:
            return primeCount(x);
        case cat::kLucky:
            return luckyCount(x);
        case cat::kUserWidth:
            return userWidthGroup(x);
        case cat::kUserSum:
            return userSumGroup(x);
        default:
            break;
    }
    if (isGridCategory(c)) return partition(c).inUse() ? partition(c).group(x) : -1;
    if (isSpacingCategory(c)) return spacingGroup(c - cat::kFirstSpacing, x);
    return -1;
}

}  // namespace sorvanta
