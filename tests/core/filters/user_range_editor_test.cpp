#include "core/filters/user_range_editor.h"

#include <gtest/gtest.h>

#include "core/filters/category.h"

namespace sorvanta {
namespace {

UserFilterBlock widths(std::initializer_list<UserRange> ranges) {
    UserFilterBlock b{};
    int i = 0;
    for (const UserRange& r : ranges) b.widthRanges[i++] = r;
    return b;
}

std::vector<std::pair<int, int>> pairs(const UserRangeEditor& e) {
    std::vector<std::pair<int, int>> out;
    for (const UserRange& r : e.ranges()) out.emplace_back(r.low, r.high);
    return out;
}

TEST(UserRangeEditorTest, HighSpinJumpsToTheNextFreeRunAbove) {
    // 6/49 widths 5..48: 5-8 edited, 9-12 and 21 used, 13-20 free.
    UserRangeEditor e(widths({{5, 8}, {9, 12}, {21, 21}}), cat::kUserWidth, 49, 6);
    EXPECT_EQ(e.domain().low, 5);
    EXPECT_EQ(e.domain().high, 48);
    ASSERT_TRUE(e.editRange(0));
    EXPECT_FALSE(e.canAddRange());
    EXPECT_TRUE(e.stepHigh(+1));
    EXPECT_EQ(std::make_pair(e.low(), e.high()), std::make_pair(13, 20));
    // Within a free run both spins move; a spin stops at the other's value.
    EXPECT_TRUE(e.stepLow(+1));
    for (int i = 0; i < 10; ++i) e.stepLow(+1);
    EXPECT_EQ(e.low(), 20);
    EXPECT_FALSE(e.stepHigh(-1));
    // Up again: 21 is used; the run above it reaches the top of the domain.
    EXPECT_TRUE(e.stepHigh(+1));
    EXPECT_EQ(std::make_pair(e.low(), e.high()), std::make_pair(22, 48));
    EXPECT_FALSE(e.stepHigh(+1));  // the spins never leave the domain
    // Down from 22: 21 is used, the run below is 13-20.
    EXPECT_TRUE(e.stepLow(-1));
    EXPECT_EQ(std::make_pair(e.low(), e.high()), std::make_pair(13, 20));
    EXPECT_TRUE(e.stepLow(-1));  // the edited range's own values are free again
    EXPECT_EQ(std::make_pair(e.low(), e.high()), std::make_pair(5, 8));
    EXPECT_FALSE(e.stepLow(-1));  // no free run below 5
    ASSERT_TRUE(e.commit());
    EXPECT_EQ(pairs(e), (std::vector<std::pair<int, int>>{{5, 8}, {9, 12}, {21, 21}}));
}

TEST(UserRangeEditorTest, NewSetDeleteAndStore) {
    UserRangeEditor e(widths({{5, 10}, {20, 30}}), cat::kUserWidth, 49, 6);
    EXPECT_EQ(e.listTexts(), (std::vector<std::string>{"5 - 10", "20 - 30"}));
    ASSERT_TRUE(e.newRange());  // first free value 11, its run ends at 19
    EXPECT_EQ(std::make_pair(e.low(), e.high()), std::make_pair(11, 19));
    EXPECT_TRUE(e.setHigh(15));
    EXPECT_FALSE(e.setHigh(25));  // beyond the free run
    ASSERT_TRUE(e.commit());
    EXPECT_EQ(pairs(e), (std::vector<std::pair<int, int>>{{5, 10}, {11, 15}, {20, 30}}));

    // Cancel in edit mode abandons the edit.
    ASSERT_TRUE(e.newRange());
    EXPECT_EQ(e.low(), 16);
    e.abandonEdit();
    EXPECT_EQ(e.ranges().size(), 3u);

    // Deleting the first range moves the others up.
    ASSERT_TRUE(e.deleteRange(0));
    EXPECT_EQ(pairs(e), (std::vector<std::pair<int, int>>{{11, 15}, {20, 30}}));

    const auto stored = e.stored();
    EXPECT_EQ(stored[0].low, 11);
    EXPECT_EQ(stored[1].high, 30);
    EXPECT_EQ(stored[2].low, 0);
}

TEST(UserRangeEditorTest, FullDomainAndElevenRanges) {
    // A 5/40 lottery: widths 4..39, sums 15..190.
    UserRangeEditor whole(widths({{4, 39}}), cat::kUserWidth, 40, 5);
    EXPECT_EQ(whole.domain().low, 4);
    EXPECT_EQ(whole.domain().high, 39);
    EXPECT_TRUE(whole.canAddRange());
    EXPECT_FALSE(whole.newRange());  // nothing free: nothing happens
    EXPECT_FALSE(whole.editing());

    UserFilterBlock sums{};
    for (int i = 0; i < 11; ++i) sums.sumRanges[i] = {15 + i, 15 + i};
    UserRangeEditor full(sums, cat::kUserSum, 40, 5);
    EXPECT_EQ(full.domain().high, 190);
    EXPECT_FALSE(full.canAddRange());
    EXPECT_FALSE(full.newRange());
}

}  // namespace
}  // namespace sorvanta
