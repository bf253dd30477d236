// sorvanta-cli catalogue and classify, run as the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "cli_runner.h"
#include "core/base/binomial.h"
#include "core/filters/catalogue_data.h"
#include "core/filters/category.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "support/filter_fixtures.h"
#include "support/test_paths.h"

namespace sorvanta {
namespace {

// Runs of catalogue and classify: each test names its lottery's shape or data
// folder in the run's own arguments.
class CliCatalogue : public testing::CliTest {
protected:
    CliCatalogue() { options.clear(); }
    nlohmann::json catalogueJson(const std::string& args) const {
        const testing::CliRun r = cliLine("catalogue " + args + " --json");
        EXPECT_EQ(r.status, 0) << args;
        return nlohmann::json::parse(r.out, nullptr, false);
    }
};
class CliClassify : public CliCatalogue {};

std::int64_t labelledSum(const nlohmann::json& category) {
    std::int64_t sum = 0;
    for (const auto& g : category["groups"]) sum += g["size"].get<std::int64_t>();
    return sum;
}

// (N, k, category) whose lines are not all in labelled groups (those lines fail
// whenever the category is active).
const std::set<std::tuple<int, int, int>> kUnlabelled = {
    {26, 6, 11}, {26, 6, 12}, {28, 5, 7}, {28, 6, 7},  {31, 6, 11}, {31, 6, 12}, {33, 5, 4},
    {33, 5, 11}, {33, 5, 12}, {33, 6, 4}, {33, 6, 5},  {33, 6, 11}, {33, 6, 12}, {35, 5, 5},
    {36, 6, 5},  {40, 6, 5},  {41, 6, 5}, {41, 6, 11}, {41, 6, 12}, {43, 5, 5},  {46, 6, 11},
    {46, 6, 12}, {47, 5, 5},  {53, 6, 5}, {60, 6, 14},
};

TEST_F(CliCatalogue, EveryShapeSharesOutItsLines) {
    for (const auto& record : catalogueRecords()) {
        for (int k : {5, 6}) {
            const int n = record.highest;
            const auto doc =
                catalogueJson("--highest " + std::to_string(n) + " --balls " + std::to_string(k));
            ASSERT_FALSE(doc.is_discarded());
            const std::int64_t total = binomial(n, k);
            EXPECT_EQ(doc["total"].get<std::int64_t>(), total);
            for (const auto& category : doc["categories"]) {
                const int c = category["index"];
                if (!isGroupCategory(c) || isUserCategory(c)) {
                    EXPECT_TRUE(category["groups"].empty());  // no user ranges, number filters
                    continue;
                }
                const std::int64_t sum = labelledSum(category);
                if (c == cat::kWithLastDraw) {
                    EXPECT_EQ(sum, total - 1) << n << "/" << k;  // the draw itself has no label
                } else if (kUnlabelled.count({n, k, c})) {
                    EXPECT_LT(sum, total) << n << "/" << k << " category " << c;
                } else {
                    EXPECT_EQ(sum, total) << n << "/" << k << " category " << c;
                }
            }
        }
    }
}

TEST_F(CliCatalogue, FiguresAndLabels) {
    auto sizes = [](const nlohmann::json& doc, int c) {
        std::vector<std::int64_t> v;
        for (const auto& cat : doc["categories"])
            if (cat["index"] == c)
                for (const auto& g : cat["groups"]) v.push_back(g["size"]);
        return v;
    };
    EXPECT_EQ(sizes(catalogueJson("--highest 49 --balls 6"), cat::kConsecutive),
              (std::vector<std::int64_t>{7059052, 5430040, 814506, 13244, 543004, 79464, 946, 39732,
                                         1892, 1892, 44}));
    EXPECT_EQ(sizes(catalogueJson("--highest 25 --balls 5"), cat::kOddEven),
              (std::vector<std::int64_t>{792, 6435, 17160, 18876, 8580, 1287}));
    EXPECT_EQ(sizes(catalogueJson("--highest 37 --balls 5"), cat::kLowHigh),
              (std::vector<std::int64_t>{8568, 58140, 139536, 148257, 69768, 11628}));
    const auto doc = catalogueJson("--highest 39 --balls 5");
    std::vector<int> indexes;
    for (const auto& c : doc["categories"]) indexes.push_back(c["index"]);
    // One grid slot, no "5th to 6th", no Outer - Inner data, no separate bonus set.
    EXPECT_EQ(indexes, (std::vector<int>{0,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                         17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(doc["categories"][10]["name"], "Decades");
    EXPECT_EQ(doc["categories"][0]["groups"][0]["label"], "0 - 5");
    EXPECT_EQ(cliLine("catalogue --highest 27 --balls 6").status, 1);
    EXPECT_EQ(cliLine("catalogue --highest 49 --balls 7").status, 1);
    const std::string folder = makeDataFolder().string();
    const testing::CliRun missing = cliLine("catalogue --data " + folder + " -l nosuch");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(folder + "/nosuch.kel: no such lottery"), std::string::npos)
        << missing.err;
}

TEST_F(CliCatalogue, LotteryFileWithOuterDataAndUserRanges) {
    const std::string folder = makeDataFolder().string();
    LotteryDefinition l = testing::makeLottery(30, 5, true, 10);
    setFieldText(l.historyFile, "mini.hst");
    testing::setOuterMarks(l, [](int n) { return n <= 6 || n > 24; });
    UserFilterBlock user{};
    user.widthRanges[0] = {4, 10};
    user.sumRanges[0] = {15, 60};
    user.sumRanges[1] = {61, 140};
    std::ofstream(data() / "mini.kel", std::ios::binary)
        << serializeLotteryRecord(l) << serializeUserFilterBlock(user);
    const auto doc = catalogueJson("--data " + folder + " -l mini");
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc["stem"], "mini");
    std::map<int, nlohmann::json> byIndex;
    for (const auto& c : doc["categories"]) byIndex[c["index"]] = c;
    ASSERT_TRUE(byIndex.count(cat::kOuterInner));
    EXPECT_EQ(labelledSum(byIndex[cat::kOuterInner]), binomial(30, 5));
    ASSERT_EQ(byIndex[cat::kUserWidth]["groups"].size(), 1u);
    EXPECT_EQ(byIndex[cat::kUserWidth]["groups"][0]["label"], " 4 - 10");
    EXPECT_EQ(labelledSum(byIndex[cat::kUserSum]), binomial(30, 5));  // 15..140: every sum
    EXPECT_TRUE(byIndex.count(cat::kBonusBalls));

    const testing::CliRun r = cliLine("classify --data " + folder + " -l mini 30 1 2 3 29 --json");
    ASSERT_EQ(r.status, 0);
    const auto groups = nlohmann::json::parse(r.out)["groups"];
    EXPECT_EQ(groups[cat::kOuterInner], 5);
    EXPECT_EQ(groups[cat::kUserWidth], -1);     // width 29
    EXPECT_EQ(groups[cat::kUserSum], 1);        // sum 65
    EXPECT_EQ(groups[cat::kWithLastDraw], -1);  // no draws, no last draw

    // With draws, With Last Draw counts the numbers shared with the newest one.
    DrawList draws(2, emptyDrawRecord());
    const int newest[5] = {3, 9, 17, 25, 29}, older[5] = {1, 2, 3, 29, 30};
    for (int i = 0; i < 5; ++i) {
        draws[0].numbers[i] = static_cast<std::int16_t>(newest[i]);
        draws[1].numbers[i] = static_cast<std::int16_t>(older[i]);
    }
    setFieldText(draws[0].date, "02/01/2020");
    setFieldText(draws[1].date, "01/01/2020");
    draws[0].bonus[0] = 4;
    draws[1].bonus[0] = 5;
    std::ofstream(data() / "mini.hst", std::ios::binary) << serializeHistory(l, 1, draws);
    for (const auto& [line, shared] : std::vector<std::pair<std::string, int>>{
             {"30 1 2 3 29", 2}, {"3 9 17 25 29", 5}, {"4 5 6 7 8", 0}}) {
        const testing::CliRun run =
            cliLine("classify --data " + folder + " -l mini --date-order dmy --json " + line);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["groups"][cat::kWithLastDraw], shared) << line;
    }
}

TEST_F(CliClassify, GroupsOfALine) {
    testing::CliRun r = cliLine("classify 1 2 3 4 5 6 --highest 49 --balls 6 --json");
    ASSERT_EQ(r.status, 0);
    auto groups = nlohmann::json::parse(r.out)["groups"].get<std::vector<int>>();
    ASSERT_EQ(groups.size(), 24u);
    EXPECT_EQ(groups[cat::kConsecutive], 10);
    EXPECT_EQ(groups[cat::kOddEven], 3);
    EXPECT_EQ(groups[cat::kWithLastDraw], -1);
    EXPECT_EQ(groups[cat::kLastSpacing], 0);
    r = cliLine("classify 5 4 3 2 1 --highest 25 --balls 5 --json");  // any order
    groups = nlohmann::json::parse(r.out)["groups"].get<std::vector<int>>();
    EXPECT_EQ(groups[cat::kConsecutive], 9);
    EXPECT_EQ(groups[cat::kLastSpacing], -1);
    for (const char* bad :
         {"1 2 3 4 5", "1 1 2 3 4 5", "0 1 2 3 4 5", "1 2 3 4 5 50", "1 2 3 4 5 x"})
        EXPECT_EQ(cliLine(std::string("classify --highest 49 --balls 6 ") + bad).status, 1) << bad;
    r = cliLine("classify 1 2 3 4 5 6 --highest 49 --balls 6");
    EXPECT_NE(r.out.find("Consecutive"), std::string::npos);
    EXPECT_NE(r.out.find("6-0-0-0-0-0"), std::string::npos);
}

// Each lottery a fresh data folder receives shares out its lines like its shape.
TEST_F(CliCatalogue, BundledLotteries) {
    const std::string folder = makeDataFolder().string();
    const testing::CliRun list = cliLine("lotteries --json --data " + folder);
    ASSERT_EQ(list.status, 0) << list.err;
    const auto lotteries = nlohmann::json::parse(list.out)["lotteries"];
    ASSERT_FALSE(lotteries.empty());
    for (const auto& lottery : lotteries) {
        const std::string stem = lottery["stem"];
        const auto doc = catalogueJson("--data " + folder + " -l " + stem);
        ASSERT_FALSE(doc.is_discarded()) << stem;
        EXPECT_EQ(doc["stem"], stem);
        const int n = doc["highest"], k = doc["balls"];
        EXPECT_EQ(n, lottery["highest"]);
        EXPECT_EQ(doc["total"].get<std::int64_t>(), binomial(n, k)) << stem;
        for (const auto& category : doc["categories"]) {
            const int c = category["index"];
            if (c == cat::kWithLastDraw || !isGroupCategory(c) || isUserCategory(c) ||
                kUnlabelled.count({n, k, c}))
                continue;
            EXPECT_EQ(labelledSum(category), binomial(n, k)) << stem << " category " << c;
        }
    }
}

}  // namespace
}  // namespace sorvanta
