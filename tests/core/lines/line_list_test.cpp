#include "core/lines/line_list.h"

#include <gtest/gtest.h>

#include <random>

#include "core/base/user_prompt.h"

namespace sorvanta {
namespace {

Line makeLine(int a, int b, int c, int d, int e, int f = 0) {
    return toLine({a, b, c, d, e, f, 0, 0});
}

TEST(LineList, AppendAndPopAcrossBlocks) {
    LineList list;
    const int n = static_cast<int>(LineList::kBlockLines) * 2 + 17;
    for (int i = 0; i < n; ++i) ASSERT_TRUE(list.append(makeLine(1, 2, 3, 4, 5, i % 250 + 1)));
    EXPECT_EQ(list.count(), n);
    int walked = 0;
    for (auto it = list.begin(); it != list.end(); ++it, ++walked)
        ASSERT_EQ(it->numbers[5], walked % 250 + 1);
    EXPECT_EQ(walked, n);
    for (int i = 0; i < n - 3; ++i) list.popFront();
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.front().numbers[5], (n - 3) % 250 + 1);
    // Backward walk.
    std::vector<int> back;
    for (auto it = list.end(); it != list.begin();) back.push_back((--it)->numbers[5]);
    EXPECT_EQ(back, (std::vector<int>{(n - 1) % 250 + 1, (n - 2) % 250 + 1, (n - 3) % 250 + 1}));
    std::vector<int> reversed;
    for (auto it = list.rbegin(); it != list.rend(); ++it) reversed.push_back(it->numbers[5]);
    EXPECT_EQ(reversed, back);
    list.popFront();
    list.popFront();
    list.popFront();
    EXPECT_TRUE(list.empty());
    list.popFront();  // no-op
    EXPECT_EQ(list.begin(), list.end());
}

TEST(LineList, AppendManyFillsBlocksInOrder) {
    std::vector<Line> lines;
    for (int i = 0; i < static_cast<int>(LineList::kBlockLines) * 2 + 5; ++i)
        lines.push_back(makeLine(1, 2, 3, 4, 5, i % 200 + 1));
    LineList list;
    list.append(makeLine(9, 9, 9, 9, 9, 9));
    ASSERT_TRUE(list.append(lines.data(), lines.size()));
    ASSERT_TRUE(list.append(lines.data(), 3));
    std::vector<Line> expected{makeLine(9, 9, 9, 9, 9, 9)};
    expected.insert(expected.end(), lines.begin(), lines.end());
    expected.insert(expected.end(), lines.begin(), lines.begin() + 3);
    EXPECT_EQ(list.toVector(), expected);
    EXPECT_EQ(list.count(), static_cast<std::int64_t>(expected.size()));
}

TEST(LineList, SortMatchesTheOrderOfLines) {
    std::mt19937 rng(7);
    LineList list;
    std::vector<Line> ref;
    for (int i = 0; i < 40000; ++i) {
        Line l = toLine({static_cast<int>(rng() % 3 + 1), static_cast<int>(rng() % 50),
                         static_cast<int>(rng() % 50), 1, 1, 1, static_cast<int>(rng() % 3),
                         static_cast<int>(rng() % 3)});
        list.append(l);
        ref.push_back(l);
    }
    for (int i = 0; i < 100; ++i) list.popFront();
    ref.erase(ref.begin(), ref.begin() + 100);
    list.sort();
    std::sort(ref.begin(), ref.end());
    EXPECT_EQ(list.toVector(), ref);
}

// appendAll moves a list whose head is partway into its first block behind one
// whose tail is partway into its last: every line once, in order.
TEST(LineList, AppendAllAcrossBlocks) {
    const std::size_t n = LineList::kBlockLines;
    std::vector<Line> ref;
    LineList a, b;
    for (std::size_t i = 0; i < n + 7; ++i) {
        const Line l = makeLine(1, 2, 3, 4, static_cast<int>(i % 40) + 5, 49);
        a.append(l);
        ref.push_back(l);
    }
    for (std::size_t i = 0; i < 2 * n + 100; ++i)
        b.append(makeLine(static_cast<int>(i % 30) + 1, 31, 32, 33, 34, 35));
    for (int i = 0; i < 50; ++i) b.popFront();
    std::vector<Line> tail = b.toVector();
    ref.insert(ref.end(), tail.begin(), tail.end());
    ASSERT_TRUE(a.appendAll(b));
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(a.toVector(), ref);
    LineList empty;
    ASSERT_TRUE(empty.appendAll(a));  // onto an empty list: a move
    EXPECT_EQ(empty.count(), static_cast<std::int64_t>(ref.size()));
}

TEST(LineList, MoveCopyTakeAndInsertSorted) {
    LineList a, b;
    for (int i = 1; i <= 5; ++i) a.append(makeLine(i, 10, 11, 12, 13, 14));
    b.moveFrom(a);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b.count(), 5);
    a.copyFrom(b);
    EXPECT_EQ(a.toVector(), b.toVector());

    EXPECT_FALSE(b.takeIfFirst(makeLine(2, 10, 11, 12, 13, 14)));
    EXPECT_TRUE(b.takeIfFirst(makeLine(1, 10, 11, 12, 13, 14)));
    EXPECT_EQ(b.count(), 4);

    LineList s;
    for (int v : {5, 1, 9, 3, 7}) EXPECT_TRUE(s.insertSorted(makeLine(v, 20, 21, 22, 23)));
    EXPECT_FALSE(s.insertSorted(makeLine(3, 20, 21, 22, 23)));
    std::vector<int> firsts;
    for (const Line& l : s) firsts.push_back(l.numbers[0]);
    EXPECT_EQ(firsts, (std::vector<int>{1, 3, 5, 7, 9}));
}

TEST(Line, OrderIsLexicographicOverEightBytes) {
    EXPECT_LT(makeLine(1, 2, 3, 4, 5, 6), makeLine(1, 2, 3, 4, 5, 7));
    Line withBonus = makeLine(1, 2, 3, 4, 5);
    withBonus.bonus[0] = 1;
    EXPECT_LT(makeLine(1, 2, 3, 4, 5), withBonus);
    EXPECT_EQ(makeLine(1, 2, 3, 4, 5, 6).mask(), 0b1111110ULL);
}

}  // namespace
}  // namespace sorvanta
