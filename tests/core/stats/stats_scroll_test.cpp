#include "core/stats/stats_scroll.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

// 100 lines of 10 pixels under a 20-pixel header band; 15-pixel bars.
StatsViewGeometry geometry(int width, int height, int lines = 100) {
    StatsViewGeometry g;
    g.clientWidth = width;
    g.clientHeight = height;
    g.headerHeight = 20;
    g.lineHeight = 10;
    g.textWidth = 600;
    g.verticalBarWidth = 15;
    g.horizontalBarHeight = 15;
    g.lineCount = lines;
    return g;
}

TEST(StatsScroll, BarsAppearWhenTheTextDoesNotFit) {
    StatsScroll s;
    s.layout(geometry(800, 2000));
    EXPECT_FALSE(s.verticalShown());
    EXPECT_FALSE(s.horizontalShown());
    s.layout(geometry(800, 220));  // 200 pixels of text area for 1000 of text
    EXPECT_TRUE(s.verticalShown());
    EXPECT_FALSE(s.horizontalShown());
    EXPECT_EQ(s.verticalMax(), (100 - 20 + 6) * 10);
    s.layout(geometry(610, 220));  // fits only without the vertical bar
    EXPECT_TRUE(s.horizontalShown());
    EXPECT_EQ(s.horizontalMax(), 600 + 15 - 610);
    EXPECT_EQ(s.textAreaHeight(), 185);
    EXPECT_EQ(s.verticalMax(), (100 - 18 + 6) * 10);
}

TEST(StatsScroll, MovesAndClamping) {
    StatsScroll s;
    s.layout(geometry(500, 220));
    EXPECT_EQ(s.page(), 19 * 10);
    s.lineDown();
    EXPECT_EQ(s.verticalOffset(), 10);
    s.pageDown();
    EXPECT_EQ(s.verticalOffset(), 200);
    s.wheel(240);  // two notches up
    EXPECT_EQ(s.verticalOffset(), 180);
    s.wheel(-100);  // less than a notch
    EXPECT_EQ(s.verticalOffset(), 180);
    s.releaseVertical(50);
    EXPECT_EQ(s.verticalOffset(), 500);
    EXPECT_EQ(s.verticalPercent(), 500 * 100 / s.verticalMax());
    s.releaseVertical(100);
    EXPECT_EQ(s.verticalOffset(), s.verticalMax());
    s.pageUp(), s.pageUp(), s.pageUp(), s.pageUp(), s.pageUp(), s.pageUp();
    EXPECT_EQ(s.verticalOffset(), 0);
    s.lineUp();
    EXPECT_EQ(s.verticalOffset(), 0);

    s.releaseHorizontal(100);
    EXPECT_EQ(s.horizontalOffset(), s.horizontalMax());
    s.pageLeft();
    EXPECT_EQ(s.horizontalOffset(), 0);  // a trough step of 400 pixels, clamped
    // Growing the window hides the bars and resets their offsets.
    s.layout(geometry(900, 2000));
    EXPECT_EQ(s.verticalOffset(), 0);
    EXPECT_EQ(s.horizontalOffset(), 0);
    s.wheel(-120);
    EXPECT_EQ(s.verticalOffset(), 0);
}

}  // namespace
}  // namespace sorvanta
