#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "cli/cli_prompt.h"
#include "cli/cli_session.h"
#include "cli/progress_bar.h"
#include "support/test_paths.h"

namespace sorvanta::cli {
namespace {

TEST(ProgressBar, DrawsOnlyWhenEnabledAndClearsItsLine) {
    EXPECT_EQ(ProgressBar::render("Counting", 50, 1234567, 10),
              "Counting [#####.....]  50%  1,234,567");
    EXPECT_EQ(ProgressBar::render("x", 140, -1, 4), "x [####] 100%");
    EXPECT_EQ(ProgressBar::render("x", -3, -1, 4), "x [....]   0%");

    std::FILE* out = std::tmpfile();
    {
        ProgressBar off("Off", false, out);
        off.update(10, 5);
        off.finish();
    }
    EXPECT_EQ(std::ftell(out), 0);
    {
        ProgressBar on("On", true, out);
        on.update(10, 5);
        on.update(10, 6);  // same per cent within 100 ms: not redrawn
        on.update(20, 7);
    }  // the destructor clears the line
    std::rewind(out);
    char buf[512] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, out);
    const std::string text(buf, n);
    EXPECT_NE(text.find("\rOn ["), std::string::npos);
    EXPECT_NE(text.find(" 10%  5"), std::string::npos);
    EXPECT_EQ(text.find(" 10%  6"), std::string::npos);
    EXPECT_NE(text.find(" 20%  7"), std::string::npos);
    EXPECT_EQ(text.back(), '\r');
    std::fclose(out);

    // The bar as the far end of a worker's Progress: the count only when asked for.
    out = std::tmpfile();
    {
        ProgressBar bar("Work", true, out);
        bar.progress(false)(30, 9);
        bar.progress().part(50, 100)(100, 12);
        bar.callbacks().progress(100, 13);
    }
    std::rewind(out);
    const std::string drawn(buf, std::fread(buf, 1, sizeof buf - 1, out));
    EXPECT_NE(drawn.find(" 30%\r"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("100%  12"), std::string::npos) << drawn;
    std::fclose(out);
}

TEST(CliPrompt, MessagesOnOneLineAndAnswersFromTheCommand) {
    std::ostringstream err;
    CliPrompt prompt(err);
    prompt.inform("File error:\n\tdisk \xA3 full\n");
    EXPECT_EQ(err.str(), "sorvanta-cli: File error: disk \xC2\xA3 full\n");
    EXPECT_EQ(prompt.askOkCancel("Go on?"), Answer::Ok);
    EXPECT_EQ(prompt.askYesNo("Sure?"), Answer::Yes);
    prompt.setDefaultAnswer(Answer::Cancel);
    EXPECT_EQ(prompt.askOkCancel("Go on?"), Answer::Cancel);
    EXPECT_EQ(prompt.askYesNoCancel("Sure?"), Answer::Cancel);
    EXPECT_EQ(prompt.askYesNo("Sure?"), Answer::No);

    Choice c{
        "duplicate-date", "An entry for 01/01/2020 already exists.", {"&Accept", "&Reject"}, 0};
    EXPECT_EQ(prompt.choose(c), 0);
    prompt.setChoice("duplicate-date", 1);
    EXPECT_EQ(prompt.choose(c), 1);
    EXPECT_NE(err.str().find("already exists. [Reject]"), std::string::npos);

    const auto before = err.str().size();
    prompt.setQuiet(true);
    prompt.inform("quiet");
    prompt.askOkCancel("quiet?");
    EXPECT_EQ(err.str().size(), before);
    EXPECT_EQ(prompt.texts().back(), "quiet?");
}

TEST(Session, PreparesTheDataFolderAndReadsLotteries) {
    testing::TempDir tmp;
    CommonOptions options;
    options.dataDir = tmp.str() + "/data";
    options.lottery = "demo649";
    options.dateOrder = "mdy";
    options.seed = 5;
    std::ostringstream err;
    const std::string config = tmp.str() + "/config";
    const EnvLookup env = [config](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_CONFIG_HOME") return config;
        return std::nullopt;
    };
    Session session(options, err, env);
    EXPECT_EQ(session.dateOrder(), 2);
    EXPECT_EQ(session.lotteryStems().size(), 12u);
    Workspace& ws = session.openLottery();
    EXPECT_EQ(ws.drawCount(), 313);
    EXPECT_EQ(fieldText(ws.drawList().front().date), "12/28/2024");
    std::mt19937 expected(5);
    EXPECT_EQ(session.random()(), expected());
    EXPECT_THROW(session.readLottery("../etc"), UserError);
    EXPECT_THROW(session.readLottery("nosuch"), UserError);

    CommonOptions none;
    none.dataDir = options.dataDir;
    Session noLottery(none, err, env);
    EXPECT_THROW(noLottery.lotteryStem(), UserError);
}

}  // namespace
}  // namespace sorvanta::cli
