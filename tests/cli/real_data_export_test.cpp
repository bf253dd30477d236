#include <gtest/gtest.h>

#include "cli_runner.h"
#include "core/base/text_codec.h"
#include "core/history/history_text.h"
#include "support/bytes.h"
#include "support/real_data.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

// Each real history, converted into its lottery, comes out of `history export`
// draw for draw, and imports again into an empty copy of its lottery.
TEST(RealDataExport, ExportReproducesEveryConvertedHistory) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    TempDir tmp;
    const auto data = tmp.path() / "data";
    std::filesystem::create_directories(data);
    const auto lotteries = installRealHistories(data);
    ASSERT_FALSE(lotteries.empty());
    for (const RealLottery& l : lotteries) {
        SCOPED_TRACE(l.stem);
        const std::string out = l.stem + ".txt";
        const CliRun run = runCli({"--data", data.string(), "-l", l.stem, "--date-order", "dmy",
                                   "history", "export", out},
                                  tmp.path());
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = fileBytes(tmp.path() / out);
        EXPECT_TRUE(sameBytes(text, toCrLf(historyText(l.draws, l.lottery))));
        EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), l.draws.size());
    }
}

TEST(RealDataExport, AnExportImportsIntoAnEmptyLotteryByteForByte) {
    if (!realDataAvailable()) GTEST_SKIP() << "real draw histories not available";
    TempDir tmp;
    const auto data = tmp.path() / "data";
    std::filesystem::create_directories(data);
    for (const char* stem : {"uk659", "euromill", "frloto49"}) {
        SCOPED_TRACE(stem);
        const auto lotteries = installRealHistories(data);
        ASSERT_EQ(runCli({"--data", data.string(), "-l", stem, "--date-order", "dmy", "history",
                          "export", "h.txt"},
                         tmp.path())
                      .status,
                  0);
        const std::string original = fileBytes(data / (std::string(stem) + ".hst"));
        writeFile(data / (std::string(stem) + ".hst"), "");
        const CliRun imp = runCli({"--data", data.string(), "-l", stem, "--date-order", "dmy",
                                   "history", "import", "h.txt"},
                                  tmp.path());
        ASSERT_EQ(imp.status, 0) << imp.err;
        EXPECT_TRUE(sameBytes(fileBytes(data / (std::string(stem) + ".hst")), original));
    }
}

}  // namespace
}  // namespace sorvanta::testing
