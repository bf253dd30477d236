#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "core/lottery/lottery_file.h"
#include "core/session/bundled_lotteries.h"
#include "support/bytes.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class LotteryCommands : public CliTest {};

TEST_F(LotteryCommands, FreshFolderListsTheBundledLotteries) {
    const CliRun run = cli({"lotteries", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto list = nlohmann::json::parse(run.out)["lotteries"];
    ASSERT_EQ(list.size(), bundledLotteries().size());
    for (const auto& entry : list) {
        const std::string stem = entry["stem"];
        EXPECT_TRUE(std::filesystem::exists(data() / (stem + ".kel"))) << stem;
        EXPECT_TRUE(std::filesystem::exists(data() / (stem + ".hst"))) << stem;
        if (stem == "demo649") {
            EXPECT_EQ(entry["name"], "Demo 6/49 (simulated draws)");
            EXPECT_GT(entry["draws"].get<int>(), 300);
            EXPECT_EQ(entry["newest"], "2024-12-28");  // ISO 8601 in any date order
        } else {
            EXPECT_EQ(entry["draws"], 0) << stem;
            EXPECT_TRUE(entry["newest"].is_null()) << stem;
        }
        if (stem == "euromill") {
            EXPECT_EQ(entry["balls"], 5);
            EXPECT_EQ(entry["highest"], 50);
            EXPECT_EQ(entry["bonusBalls"], 2);
            EXPECT_EQ(entry["separateBonusSet"], true);
            EXPECT_EQ(entry["bonusSetSize"], 12);
        }
    }
    // Text form: a header and one line per lottery.
    const CliRun text = cli({"lotteries"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'),
              static_cast<long>(bundledLotteries().size()) + 1);
    EXPECT_NE(text.out.find("uk659     UK Lotto"), std::string::npos) << text.out;
}

TEST_F(LotteryCommands, ShowPrintsTheRecordWithUtf8Currency) {
    const CliRun run = cli({"-l", "uk659", "lottery", "show", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto r = nlohmann::json::parse(run.out);
    EXPECT_EQ(r["stem"], "uk659");
    EXPECT_EQ(r["currencySign"], "\xC2\xA3");  // the pound sign
    EXPECT_EQ(r["currencyBefore"], true);
    EXPECT_EQ(r["prizeFlags"], 0x8 | 0x20 | 0x80 | 0x200 | 0x400 | 0x2000);
    EXPECT_EQ(r["filterFile"], "vandor.f59");
    for (const char* key : {"name", "balls", "highest", "bonusBalls", "separateBonusSet",
                            "bonusSetSize", "statsRange", "playDays", "overduePercent"})
        EXPECT_TRUE(r.contains(key)) << key;
}

TEST_F(LotteryCommands, CurrentLotteryAndDateOrderComeFromTheDesktopSettings) {
    std::filesystem::create_directories(tmp.path() / "xdg-config" / "Vandor");
    writeFile(tmp.path() / "xdg-config" / "Vandor" / "Sorvanta.conf",
              "[General]\nfoo=1\n\n[Settings]\nCurrentLottery=demo649.kel\nDateFormat=1\n");
    const CliRun show = cli({"lottery", "show", "--json"});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(nlohmann::json::parse(show.out)["stem"], "demo649");
    // The text follows the date order, the JSON is ISO 8601 whatever it is.
    EXPECT_NE(cli({"lotteries"}).out.find("28/12/2024"), std::string::npos);
    // --date-order wins over the setting.
    EXPECT_NE(cli({"--date-order", "mdy", "lotteries"}).out.find("12/28/2024"), std::string::npos);
    for (const char* order : {"dmy", "mdy"}) {
        const CliRun list = cli({"--date-order", order, "lotteries", "--json"});
        const auto listDoc = nlohmann::json::parse(list.out);
        for (const auto& e : listDoc["lotteries"])
            if (e["stem"] == "demo649") {
                EXPECT_EQ(e["newest"], "2024-12-28") << order;
            }
    }
}

TEST_F(LotteryCommands, NoLotteryChosenIsAUserError) {
    const CliRun run = cli({"lottery", "show"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("-l STEM"), std::string::npos) << run.err;
}

TEST_F(LotteryCommands, NewCreatesARecordWithTheDialogRules) {
    const CliRun run =
        cli({"lottery", "new", "--stem", "Big Draw-6.49!", "--name", "Big Draw", "--balls", "6",
             "--highest", "49", "--bonus", "1", "--prizes", "3,4,5,5+1,6+1", "--currency",
             "\xE2\x82\xAC", "--currency-after", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto r = nlohmann::json::parse(run.out);
    EXPECT_EQ(r["stem"], "bigdraw6");
    EXPECT_EQ(r["bonusSetSize"], 49);
    EXPECT_EQ(r["prizeFlags"], 0x20 | 0x80 | 0x200 | 0x400 | 0x800000);
    EXPECT_EQ(r["currencySign"], "\xE2\x82\xAC");
    EXPECT_EQ(r["filterFile"], "vandor.f49");
    // A new lottery's file is the bare record, with the euro as its code page 1252 byte.
    const std::string bytes = fileBytes(data() / "bigdraw6.kel");
    ASSERT_EQ(bytes.size(), kLotteryRecordSize);
    EXPECT_EQ(bytes.substr(92, 2), std::string("\x80\0", 2));
    EXPECT_FALSE(std::filesystem::exists(data() / "bigdraw6.hst"));
}

TEST_F(LotteryCommands, NewRefusesBadInputAndChangesNothing) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const std::string before = fileBytes(data() / "uk659.kel");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--stem", "uk659", "--name", "X", "--balls", "6", "--highest", "59", "--prizes", "3,6"},
         "This lottery name is already in use."},
        {{"--stem", "x1", "--name", "X", "--balls", "6", "--highest", "49", "--bonus", "1",
          "--prizes", "3,4,6"},
         "You have specified that the lottery uses bonus balls, but you have not selected any"},
        {{"--stem", "x2", "--name", "X", "--balls", "6", "--highest", "57"},
         "not an allowed highest number"},
        {{"--stem", "!!", "--name", "X", "--balls", "6", "--highest", "49"},
         "Please enter the name of the lottery file."},
        {{"--stem", "x3", "--name", "", "--balls", "6", "--highest", "49"},
         "Please enter the lottery name."},
        {{"--stem", "x\xE4\xB8\xAD", "--name", "X", "--balls", "6", "--highest", "49"},
         "Multibyte characters are not allowed in file names."},
        {{"--stem", "x4", "--name", "X", "--balls", "5", "--highest", "49", "--prizes", "3,4,6"},
         "'6' is not a prize category"},
        {{"--stem", "x5", "--name", "X", "--balls", "6", "--highest", "49", "--prizes", "3,5"},
         "top prize category must be all 6"},
        {{"--stem", "x6", "--name", "X", "--balls", "6", "--highest", "49", "--bonus", "1",
          "--prizes", "3,3+1,4+2,6"},
         "category 4+2 cannot be paid"},
        {{"--stem", "x7", "--name", "X", "--balls", "7", "--highest", "49"}, "--balls"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"lottery", "new"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_TRUE(sameBytes(fileBytes(data() / "uk659.kel"), before));
    for (const char* stem : {"x1", "x2", "x3", "x4", "x5", "x6", "x7"})
        EXPECT_FALSE(std::filesystem::exists(data() / (std::string(stem) + ".kel"))) << stem;
}

TEST_F(LotteryCommands, InvalidLotteryFileIsReportedNotDeleted) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    // The UK record copied under another stem fails validation.
    std::filesystem::copy_file(data() / "uk659.kel", data() / "copy.kel");
    writeFile(data() / "short.kel", "not a lottery");
    const CliRun show = cli({"-l", "copy", "lottery", "show"});
    EXPECT_EQ(show.status, 1);
    EXPECT_NE(show.err.find("copy.kel: the record belongs to the lottery of uk659.hst"),
              std::string::npos)
        << show.err;
    // A name that extends another stem is the same case.
    std::filesystem::copy_file(data() / "uk659.kel", data() / "uk659x.kel");
    const CliRun longer = cli({"-l", "uk659x", "lottery", "show"});
    EXPECT_EQ(longer.status, 1);
    EXPECT_NE(longer.err.find("uk659x.kel: the record belongs to the lottery of uk659.hst"),
              std::string::npos)
        << longer.err;
    EXPECT_TRUE(std::filesystem::exists(data() / "uk659x.kel"));
    std::filesystem::remove(data() / "uk659x.kel");
    const CliRun shortRun = cli({"-l", "short", "lottery", "show"});
    EXPECT_EQ(shortRun.status, 1);
    EXPECT_NE(shortRun.err.find("short.kel: not a lottery file"), std::string::npos);
    const CliRun list = cli({"lotteries", "--json"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(nlohmann::json::parse(list.out)["lotteries"].size(), bundledLotteries().size());
    EXPECT_TRUE(std::filesystem::exists(data() / "copy.kel"));
    EXPECT_TRUE(std::filesystem::exists(data() / "short.kel"));
    const CliRun missing = cli({"-l", "nosuch", "lottery", "show"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nosuch.kel: no such lottery"), std::string::npos);
}

TEST_F(LotteryCommands, DefaultDataFolderIsUnderXdgDataHome) {
    options.clear();  // no --data
    const CliRun run = cli({"lotteries", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "xdg-data/Vandor/Sorvanta/demo649.kel"));
}

}  // namespace
}  // namespace sorvanta::testing
