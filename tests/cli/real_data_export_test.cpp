#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/base/text_codec.h"
#include "core/history/history_text.h"
#include "support/bytes.h"
#include "support/real_data.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class RealDataExport : public CliTest {
protected:
    RealDataExport() { options.insert(options.end(), {"--date-order", "dmy"}); }
};

// Each real history, converted into its lottery, comes out of `history export`
// draw for draw, and imports again into an empty copy of its lottery.
TEST_F(RealDataExport, ExportReproducesEveryConvertedHistory) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    const auto lotteries = installRealHistories(makeDataFolder());
    ASSERT_FALSE(lotteries.empty());
    for (const RealLottery& l : lotteries) {
        SCOPED_TRACE(l.stem);
        const std::string out = l.stem + ".txt";
        const CliRun run = cli({"-l", l.stem, "history", "export", out});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = fileBytes(tmp.path() / out);
        EXPECT_TRUE(sameBytes(text, toCrLf(historyText(l.draws, l.lottery))));
        EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), l.draws.size());
    }
}

TEST_F(RealDataExport, AnExportImportsIntoAnEmptyLotteryByteForByte) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    makeDataFolder();
    for (const char* stem : {"uk659", "euromill", "frloto49"}) {
        SCOPED_TRACE(stem);
        const auto lotteries = installRealHistories(data());
        ASSERT_EQ(cli({"-l", stem, "history", "export", "h.txt"}).status, 0);
        const std::string original = fileBytes(data() / (std::string(stem) + ".hst"));
        writeFile(data() / (std::string(stem) + ".hst"), "");
        const CliRun imp = cli({"-l", stem, "history", "import", "h.txt"});
        ASSERT_EQ(imp.status, 0) << imp.err;
        EXPECT_TRUE(sameBytes(fileBytes(data() / (std::string(stem) + ".hst")), original));
    }
}

}  // namespace
}  // namespace sorvanta::testing
