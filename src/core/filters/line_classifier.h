#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/filters/category.h"
#include "core/filters/line_groups.h"

namespace sorvanta {

struct LotteryCatalogueRecord;
struct UserFilterBlock;

// The part of a partition rule that depends only on the number of classes C:
// the multiset index of three classes by (c1 << 8) | (c2 << 4) | c3, and the
// group of two such multisets. Class C is the extra class of the 0 of a 5-ball
// line. Shared by every lottery; built once per C.
struct PartitionShape {
    int classes = 0;
    int multisets = 0;
    std::vector<std::uint16_t> tripleIndex;  // 4096 entries
    std::vector<std::int8_t> pairGroup;      // multisets * multisets entries
};
// The shape for C = 3..10 (built on first use, thread-safe).
const PartitionShape& partitionShape(int classes);

// The group rule of a partition category (Last Digit, Sum of Digits, the grid
// slots) as flat tables: the class of each number, and the group of a line
// from the classes of positions 1-3 and 4-6.
struct PartitionTable {
    int classes = 0;                         // C, without the extra class of the 0
    std::array<std::uint8_t, 64> classOf{};  // by number 0..63 (0 and unused: class C)
    const PartitionShape* shape = nullptr;

    bool inUse() const { return classes > 0; }
    int tripleOf(const std::uint8_t* x) const {
        return shape->tripleIndex[static_cast<unsigned>((classOf[x[0]] << 8) |
                                                        (classOf[x[1]] << 4) | classOf[x[2]])];
    }
    // The group of the six bytes x (ascending numbers; x[5] = 0 for k = 5).
    int group(const std::uint8_t* x) const {
        return shape
            ->pairGroup[static_cast<size_t>(tripleOf(x) * shape->multisets + tripleOf(x + 3))];
    }
};

// Builds the table of a partition category over `classes` classes, with
// `classOfNumber[n]` for n = 1..highest.
PartitionTable makePartitionTable(int classes, const std::vector<int>& classOfNumber);

// The partition rule on its own: `counts` are the numbers of positions in each
// class (for k = 5 including the extra class of the 0, holding one position);
// `classes` is C. Returns the group index (PartitionOrder index minus the offset
// of C), or -1 when the counts are not a partition of six.
int partitionGroup(const std::vector<int>& counts, int classes);

namespace detail {
// Spacing group by difference d = next - previous (d >= 1): s = d - 1 skipped numbers.
constexpr std::array<std::int8_t, 64> makeSpacingGroups() {
    std::array<std::int8_t, 64> t{};
    for (int d = 1; d < 64; ++d) {
        const int s = d - 1;
        t[static_cast<size_t>(d)] = static_cast<std::int8_t>(s <= 2   ? s
                                                             : s <= 4 ? 3
                                                             : s <= 6 ? 4
                                                             : s <= 8 ? 5
                                                                      : 6);
    }
    return t;
}
}  // namespace detail

// The classification tables of one lottery (N, k, outer marks, user ranges),
// built once when the lottery opens and again after a user range edit. Every
// group is a few table lookups on the six bytes of a line: no loop over the
// number range, no division, no allocation.
//
// Lines are six bytes: the k numbers ascending, then 0 for k = 5. Numbers are
// 1..highest; the behaviour for other bytes is undefined.
//
// Immutable after construction, so any number of threads may classify with one
// instance at the same time.
class LineClassifier {
public:
    LineClassifier() = default;
    // Tables for lottery `record` (N) with k balls. `outerMarks` (by number,
    // nonzero = outer) is used only when `hasOuterData`.
    LineClassifier(const LotteryCatalogueRecord& record, int balls, const std::int32_t* outerMarks,
                   bool hasOuterData);

    bool valid() const { return highest_ != 0; }
    int highest() const { return highest_; }
    int balls() const { return balls_; }
    bool hasOuterData() const { return hasOuter_; }

    // User ranges (categories 22, 23): position tables of Part "user filters".
    // `widthPositions[w]` / `sumPositions[s]` hold the 1-based position of the
    // range containing the value, 0 outside every range.
    void setUserPositions(const std::array<std::uint8_t, 100>& widthPositions,
                          const std::array<std::uint8_t, 346>& sumPositions);

    // The group of every category 0..23 at once (With Last Draw stays -1).
    LineGroups classify(const std::uint8_t* x) const;

    // The group of one category; category 8 counts `lastDrawMarks` (by number,
    // nonzero = in the last draw; entry 0 must be 0), other categories ignore it.
    int groupOf(int category, const std::uint8_t* x,
                const std::uint8_t* lastDrawMarks = nullptr) const;

    // Per-category group functions, all inline table lookups.
    int oddCount(const std::uint8_t* x) const { return count(odd_, x); }
    int lowCount(const std::uint8_t* x) const { return count(low_, x); }
    int primeCount(const std::uint8_t* x) const { return count(prime_, x); }
    int luckyCount(const std::uint8_t* x) const { return count(lucky_, x); }
    int outerGroup(const std::uint8_t* x) const { return hasOuter_ ? count(outer_, x) : -1; }
    int consecutiveGroup(const std::uint8_t* x) const {
        const unsigned bits = (unsigned(x[0] + 1 == x[1]) << 4) |
                              (unsigned(x[1] + 1 == x[2]) << 3) |
                              (unsigned(x[2] + 1 == x[3]) << 2) |
                              (unsigned(x[3] + 1 == x[4]) << 1) | unsigned(x[4] + 1 == x[5]);
        return kConsecutiveGroups[bits];
    }
    int sumOf(const std::uint8_t* x) const { return x[0] + x[1] + x[2] + x[3] + x[4] + x[5]; }
    int widthOf(const std::uint8_t* x) const { return x[lastIndex_] - x[0]; }
    int sumGroup(const std::uint8_t* x) const { return sumGroup_[static_cast<size_t>(sumOf(x))]; }
    int widthGroup(const std::uint8_t* x) const {
        return widthGroup_[static_cast<size_t>(widthOf(x))];
    }
    // Spacing after the i-th number (i = 0..4, category 17 + i); -1 for i = 4 when k = 5.
    int spacingGroup(int i, const std::uint8_t* x) const {
        if (i >= balls_ - 1) return -1;
        return kSpacingGroups[static_cast<size_t>(x[i + 1] - x[i])];
    }
    int userWidthGroup(const std::uint8_t* x) const {
        return int(userWidth_[static_cast<size_t>(widthOf(x))]) - 1;
    }
    int userSumGroup(const std::uint8_t* x) const {
        return int(userSum_[static_cast<size_t>(sumOf(x))]) - 1;
    }
    int lastDrawCount(const std::uint8_t* x, const std::uint8_t* marks) const {
        return marks[x[0]] + marks[x[1]] + marks[x[2]] + marks[x[3]] + marks[x[4]] + marks[x[5]];
    }
    // Partition categories: 6 Last Digit, 7 Sum of Digits, 11..16 the grid slots.
    const PartitionTable& partition(int category) const {
        return partitions_[static_cast<size_t>(partitionSlot(category))];
    }
    bool gridSlotInUse(int category) const { return partition(category).inUse(); }

    // Per-value lookups from the same tables, for callers that evaluate many
    // lines at once (the build's combination walker). -1 = no group.
    // Whether number n (0..63) counts in count category 0, 1, 2, 9 or 10.
    bool numberCounts(int category, int n) const {
        if (n < 0 || n >= 64) return false;
        const auto u = static_cast<size_t>(n);
        switch (category) {
            case cat::kOddEven:
                return odd_[u] != 0;
            case cat::kLowHigh:
                return low_[u] != 0;
            case cat::kOuterInner:
                return hasOuter_ && outer_[u] != 0;
            case cat::kPrime:
                return prime_[u] != 0;
            case cat::kLucky:
                return lucky_[u] != 0;
            default:
                return false;
        }
    }
    int sumGroupOfValue(int sum) const {
        return sum >= 0 && sum < static_cast<int>(sumGroup_.size())
                   ? sumGroup_[static_cast<size_t>(sum)]
                   : -1;
    }
    int widthGroupOfValue(int width) const {
        return width >= 0 && width < static_cast<int>(widthGroup_.size())
                   ? widthGroup_[static_cast<size_t>(width)]
                   : -1;
    }
    int userSumGroupOfValue(int sum) const {
        return sum >= 0 && sum < static_cast<int>(userSum_.size())
                   ? int(userSum_[static_cast<size_t>(sum)]) - 1
                   : -1;
    }
    int userWidthGroupOfValue(int width) const {
        return width >= 0 && width < static_cast<int>(userWidth_.size())
                   ? int(userWidth_[static_cast<size_t>(width)]) - 1
                   : -1;
    }
    // Spacing group of two neighbours `difference` apart (difference >= 1).
    static int spacingGroupOfDifference(int difference) {
        return difference >= 1 && difference < 64 ? kSpacingGroups[static_cast<size_t>(difference)]
                                                  : -1;
    }

    // The 32-entry run table of Consecutive, by the five adjacency bits.
    static constexpr std::array<std::int8_t, 32> kConsecutiveGroups = {
        0, 1, 1, 4, 1, 2, 4, 7, 1, 2, 2, 5, 4, 5, 7, 9,
        1, 2, 2, 5, 2, 3, 5, 8, 4, 5, 5, 6, 7, 8, 9, 10};

private:
    static int partitionSlot(int category) { return category <= 7 ? category - 6 : category - 9; }
    static int count(const std::array<std::uint8_t, 64>& t, const std::uint8_t* x) {
        return t[x[0]] + t[x[1]] + t[x[2]] + t[x[3]] + t[x[4]] + t[x[5]];
    }
    static constexpr std::array<std::int8_t, 64> kSpacingGroups = detail::makeSpacingGroups();

    int highest_ = 0;
    int balls_ = 0;
    int lastIndex_ = 0;
    bool hasOuter_ = false;
    std::array<std::uint8_t, 64> odd_{}, low_{}, prime_{}, lucky_{}, outer_{};
    std::array<std::int8_t, 64> widthGroup_{};
    std::array<std::int8_t, 384> sumGroup_{};
    std::array<std::uint8_t, 100> userWidth_{};
    std::array<std::uint8_t, 384> userSum_{};
    std::array<PartitionTable, 8> partitions_{};  // 6, 7, 11..16
};

}  // namespace sorvanta
