#include "support/real_data.h"

#include <gtest/gtest.h>

#include <map>

#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "support/bytes.h"
#include "support/scripted_prompt.h"
#include "support/test_paths.h"

namespace sorvanta {
namespace {

using testing::RealLottery;

// The conversion of every real history, with what SOURCES.md says of the files.
TEST(RealData, EveryHistoryConvertsWithItsKnownCaveatsCounted) {
    if (!testing::realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    std::map<std::string, RealLottery> all;
    for (RealLottery& l : testing::convertRealHistories()) all[l.stem] = std::move(l);
    ASSERT_EQ(all.size(), 15u);
    for (const auto& [stem, l] : all) {
        SCOPED_TRACE(stem);
        EXPECT_TRUE(validateLotteryRecord(l.lottery, stem + ".kel"));
        EXPECT_EQ(static_cast<int>(l.draws.size()) + l.malformed + l.duplicates + l.conflicts +
                      l.beforeSixty,
                  l.rows);
        for (size_t i = 1; i < l.draws.size(); ++i)
            ASSERT_GT(dateKey(l.draws[i - 1].date, l.draws[i - 1].drawOfDay, 1),
                      dateKey(l.draws[i].date, l.draws[i].drawOfDay, 1));
    }
    // UK Lotto: 2678 draws numbered without gaps, split on 10/10/2015.
    EXPECT_EQ(all["uk649"].rows + all["uk659"].rows, 2678);
    EXPECT_EQ(fieldText(all["uk659"].draws.back().date), "10/10/2015");
    EXPECT_EQ(all["uk649"].malformed + all["uk659"].malformed, 0);
    EXPECT_EQ(all["ca649"].draws.size(), 4210u);
    // Polish Lotto: 6334 rows from 1957, several draws on one date.
    EXPECT_EQ(all["pl649"].rows, 6334);
    EXPECT_EQ(all["pl649"].beforeSixty, 150);
    EXPECT_EQ(all["pl649"].malformed, 0);
    // Take 5: two exact duplicates, 108 draws of 2008 with a stray bonus number.
    EXPECT_EQ(all["nytake5"].rows, 8007);
    EXPECT_EQ(all["nytake5"].duplicates, 2);
    EXPECT_EQ(all["nytake5"].strayBonus, 108);
    EXPECT_EQ(all["nytake5"].draws.size(), 8005u);
    EXPECT_EQ(all["ny659"].draws.size(), 2513u);
    EXPECT_EQ(all["ausat645"].draws.size(), 2053u);
    // EuroMillions: every star era in the 12-set; Eurojackpot likewise.
    EXPECT_EQ(all["euromill"].draws.size(), 1868u);
    EXPECT_EQ(all["eurojack"].draws.size(), 983u);
    // 6aus49: 271 draws repeated as identical rows.
    EXPECT_EQ(all["de6aus49"].rows, 3403);
    EXPECT_EQ(all["de6aus49"].duplicates, 271);
    EXPECT_EQ(all["de6aus49"].draws.size(), 3132u);
    EXPECT_EQ(all["frloto"].draws.size(), 1188u + 740u);
    EXPECT_EQ(all["frloto49"].draws.size(), 4858u);
    EXPECT_EQ(all["tx650"].rows + all["tx654"].rows + all["tx544"].rows, 3531);
    EXPECT_EQ(all["tx650"].malformed + all["tx654"].malformed + all["tx544"].malformed, 0);
    // The UK jackpot figures travel as prize data.
    int jackpots = 0;
    for (const DrawRecord& d : all["uk659"].draws) jackpots += d.prizes[19].winners > 0;
    EXPECT_GT(jackpots, 50);
}

TEST(RealData, InstalledHistoriesLoadBackUnchanged) {
    if (!testing::realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    testing::TempDir dir;
    DiskFileSystem disk(dir.str());
    for (const RealLottery& l : testing::installRealHistories(dir.path())) {
        SCOPED_TRACE(l.stem);
        ScriptedPrompt prompt;
        LotteryDefinition read{};
        ASSERT_EQ(readLotteryRecord(disk, prompt, l.stem + ".kel", read), ReadLotteryResult::Ok);
        DrawList draws;
        const LoadHistoryResult r = loadHistory(disk, prompt, read, 1, {}, draws);
        EXPECT_FALSE(r.corrupt);
        EXPECT_TRUE(prompt.log.empty());
        EXPECT_TRUE(testing::sameBytes(serializeHistory(read, 1, draws),
                                       serializeHistory(l.lottery, 1, l.draws)));
    }
}

}  // namespace
}  // namespace sorvanta
