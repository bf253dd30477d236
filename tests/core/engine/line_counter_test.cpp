#include "core/engine/line_counter.h"

#include <gtest/gtest.h>

#include <future>

#include "core/base/binomial.h"
#include "engine_fixtures.h"

namespace sorvanta {
namespace {

struct CountResult {
    std::vector<int> percents;
    std::int64_t count = -1;
};

CountResult countNow(const FilterChoice& choice, const Catalogue& catalogue,
                     const DrawList& draws) {
    CountResult r;
    std::promise<void> done;
    LineCounter counter;
    LineCounterCallbacks cb;
    cb.progress = [&](int percent, std::int64_t) { r.percents.push_back(percent); };
    cb.counted = [&](std::int64_t count) {
        r.count = count;
        done.set_value();
    };
    counter.start(choice, catalogue, draws, 10, cb, 2);
    done.get_future().wait();
    counter.stop();
    return r;
}

// Counts of single-group filter sets equal the catalogue's group sizes; b bankers
// give C(N - b, k - b).
TEST(LineCounter, CountsMatchTheCatalogue) {
    for (auto [n, k] : {std::pair{49, 6}, std::pair{39, 5}}) {
        const Catalogue catalogue = buildCatalogue(testing::engineLottery(n, k), UserFilterBlock{});
        const DrawList draws;
        for (int c : {cat::kOddEven, cat::kConsecutive, cat::kSum, cat::kLastDigit, cat::kFirstGrid,
                      cat::kFirstSpacing + 1}) {
            for (int g = 0; g < kMaxGroups; ++g) {
                if (!catalogue.hasLabel(c, g)) continue;
                FilterChoice choice;
                choice.groupSelected[static_cast<size_t>(c)][static_cast<size_t>(g)] = 1;
                const CountResult r = countNow(choice, catalogue, draws);
                EXPECT_EQ(r.count, catalogue.groupSize(c, g))
                    << n << "/" << k << " " << c << ":" << g;
                ASSERT_EQ(r.percents.size(), 20u);
                EXPECT_EQ(r.percents.front(), 5);
                EXPECT_EQ(r.percents.back(), 100);
            }
        }
        for (int b = 1; b < k; ++b) {
            FilterChoice choice;
            for (int i = 0; i < b; ++i) choice.bankers[static_cast<size_t>(3 + 5 * i)] = 1;
            choice.syncNumberFilterSwitches();
            EXPECT_EQ(countNow(choice, catalogue, draws).count, binomial(n - b, k - b));
        }
    }
}

TEST(LineCounter, StopEndsTheReports) {
    const Catalogue catalogue = buildCatalogue(testing::engineLottery(60, 6), UserFilterBlock{});
    const DrawList draws;
    FilterChoice choice;
    choice.groupSelected[cat::kConsecutive][0] = 1;
    std::atomic<int> reports{0};
    LineCounter counter;
    LineCounterCallbacks cb;
    cb.progress = [&](int, std::int64_t) { ++reports; };
    cb.counted = [&](std::int64_t) { ++reports; };
    counter.start(choice, catalogue, draws, 10, cb);
    counter.stop();
    const int atStop = reports;
    EXPECT_FALSE(counter.counting());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(reports, atStop);
    EXPECT_LT(atStop, 21);
}

// Restarts on every edit: each stopped count falls silent at once and the last
// one counts to its end, whatever the stopped ones still do.
TEST(LineCounter, RestartsSilenceTheStoppedCounts) {
    const Catalogue catalogue = buildCatalogue(testing::engineLottery(60, 6), UserFilterBlock{});
    const DrawList draws;
    LineCounter counter;
    std::atomic<int> staleReports{0};
    std::array<std::atomic<bool>, 5> current{};
    for (size_t edit = 0; edit < current.size(); ++edit) {
        FilterChoice choice;
        choice.groupSelected[cat::kOddEven][edit] = 1;
        current[edit] = true;
        LineCounterCallbacks cb;
        cb.progress = [&, edit](int, std::int64_t) { staleReports += !current[edit]; };
        cb.counted = [&, edit](std::int64_t) { staleReports += !current[edit]; };
        counter.start(choice, catalogue, draws, 10, cb);
        EXPECT_TRUE(counter.counting());
        counter.stop();
        current[edit] = false;
        EXPECT_FALSE(counter.counting());
    }
    FilterChoice last;
    last.groupSelected[cat::kOddEven][0] = 1;
    std::promise<std::int64_t> counted;
    LineCounterCallbacks cb;
    cb.counted = [&](std::int64_t count) { counted.set_value(count); };
    counter.start(last, catalogue, draws, 10, cb);
    EXPECT_EQ(counted.get_future().get(), catalogue.groupSize(cat::kOddEven, 0));
    EXPECT_EQ(staleReports, 0);
}

TEST(LineCounter, MatchingDraws) {
    const Catalogue catalogue = buildCatalogue(testing::engineLottery(49, 6), UserFilterBlock{});
    DrawList draws;
    for (int d = 0; d < 12; ++d) {
        DrawRecord r = emptyDrawRecord();
        // Draws 3, 6, 9 and 12 (positions) hold three odd numbers, the others five.
        const bool three = (d + 1) % 3 == 0;
        const int numbers[2][6] = {{1, 3, 5, 7, 9, 10}, {1, 3, 5, 8, 10, 12}};
        for (int i = 0; i < 6; ++i) r.numbers[i] = static_cast<std::int16_t>(numbers[three][i]);
        draws.push_back(r);
    }
    FilterChoice choice;
    choice.groupSelected[cat::kOddEven][3] = 1;
    std::array<int, 5> positions{};
    EXPECT_EQ(countMatchingDraws(choice, catalogue, draws, 10, positions), 3);
    EXPECT_EQ(positions, (std::array<int, 5>{3, 6, 9, 12, 0}));
    // With Last Draw compares every draw with the newest: the three-odd draws share
    // four numbers with it (1 3 5 10).
    choice = FilterChoice{};
    choice.groupSelected[cat::kWithLastDraw][4] = 1;
    EXPECT_EQ(countMatchingDraws(choice, catalogue, draws, 12, positions), 4);
    EXPECT_EQ(positions, (std::array<int, 5>{3, 6, 9, 12, 0}));
}

}  // namespace
}  // namespace sorvanta
