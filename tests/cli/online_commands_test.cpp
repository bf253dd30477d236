#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_runner.h"
#include "support/update_server.h"

namespace sorvanta::testing {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = fileBytes(e.path());
    return files;
}

// The lottery files of the server's update file, in its order.
std::vector<std::string> servedLotteries(const fs::path& tree) {
    std::ifstream in(tree / "kelupdates" / "kelupdates.txt");
    std::vector<std::string> files;
    bool listing = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind('[', 0) == 0) {
            listing = line.rfind("[loadlots]", 0) == 0;
        } else if (listing && !line.empty()) {
            files.push_back(line + ".kel");
        }
    }
    return files;
}

bool hasControls(const std::string& text) {
    for (const char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f)
            return true;
    return false;
}

class OnlineCommands : public CliTest {
protected:
    // A server tree made from a fresh data folder (the bundled lotteries).
    fs::path makeTree() const {
        const fs::path source = tmp.path() / "server-data";
        EXPECT_EQ(runCli({"--data", source.string(), "lotteries"}, tmp.path()).status, 0);
        const fs::path tree = tmp.path() / "tree";
        EXPECT_TRUE(makeServerTree(source, tree));
        return tree;
    }
};

TEST_F(OnlineCommands, UpdateDownloadsMissingLotteriesAndNewDraws) {
    const fs::path tree = makeTree();
    UpdateServerProcess server(tree);
    ASSERT_FALSE(server.address().empty());
    ASSERT_EQ(cli({"lotteries"}).status, 0);  // the user's folder: the bundled lotteries

    // Two lottery files gone, and the demonstration history without its newest 5 draws.
    std::vector<std::string> kels;
    for (const auto& [name, bytes] : snapshot(data()))
        if (fs::path(name).extension() == ".kel" && name != "demo649.kel") kels.push_back(name);
    ASSERT_GE(kels.size(), 2u);
    fs::remove(data() / kels[0]);
    fs::remove(data() / kels[1]);
    const std::string full = fileBytes(data() / "demo649.hst");
    ASSERT_GT(full.size(), 5u * 128);
    writeFile(data() / "demo649.hst", full.substr(5 * 128));

    const CliRun run = cli({"-l", "demo649", "update", "--server", server.address(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["addedFiles"], nlohmann::json({kels[0], kels[1]}));
    EXPECT_EQ(doc["history"]["added"], 5);
    EXPECT_EQ(doc["problems"].size(), 0u);
    EXPECT_EQ(doc["messages"][0], "The latest draws have been added to your history.");
    EXPECT_TRUE(fs::exists(data() / kels[0]));
    EXPECT_EQ(fileBytes(data() / "demo649.hst"), full);

    // Run again: nothing new, nothing changed.
    const auto before = snapshot(data());
    const CliRun again = cli({"-l", "demo649", "update", "--server", server.address(), "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(again.out)["history"]["added"], 0);
    EXPECT_EQ(snapshot(data()), before);

    const CliRun news = cli({"news", "--server", server.address(), "--json"});
    ASSERT_EQ(news.status, 0) << news.err;
    const auto lines = nlohmann::json::parse(news.out)["lines"];
    EXPECT_EQ(lines[0], "Welcome to the Sorvanta update server.");
    for (const auto& l : lines) EXPECT_NE(l.get<std::string>().rfind('#', 0), 0u);
}

// A server that tries to write outside the data folder and serves broken
// files: every download is refused, reported, and the data folder stays as it was.
TEST_F(OnlineCommands, AHostileOrBrokenServerChangesNothing) {
    const fs::path tree = makeTree();
    writeFile(tree / "kelupdates" / "kelupdates.txt",
              "[paths]\r\nlottery2=lottery\r\nhistory2=history\r\nhistory_full2=../..\r\n"
              "messages=news\r\n[loadlots]\r\n../evil\r\n/etc/x\r\nc:x\r\na\\b\r\nshort\r\n"
              "garbage\r\n");
    writeFile(tree / "lottery" / "short.kel", std::string(100, '\0'));
    writeFile(tree / "lottery" / "garbage.kel", std::string(3328, 'g'));
    const std::string demo = fileBytes(tree / "history" / "demo649.hst");
    writeFile(tree / "history" / "demo649.hst", demo.substr(0, demo.size() - 7));  // cut short
    UpdateServerProcess server(tree);
    ASSERT_FALSE(server.address().empty());
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const auto before = snapshot(data());

    const CliRun run = cli({"-l", "demo649", "update", "--server", server.address(), "--json"});
    EXPECT_EQ(run.status, 1);
    const auto doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["addedFiles"].size(), 0u);
    EXPECT_EQ(doc["partial"], false);  // nothing changed: the plain failure
    // Four refused names, two broken lottery files, one cut history.
    EXPECT_EQ(doc["problems"].size(), 7u) << run.out;
    EXPECT_EQ(snapshot(data()), before);
    EXPECT_FALSE(fs::exists(tmp.path() / "evil.kel"));
}

// An update that fails after it has changed the folder keeps what completed
// and says so: exit status 3 and "partial", never the plain failure's 1 (which
// promises an unchanged folder). The time limit is one such failure: a server
// that sends a file at one byte a second holds the command (and the data
// folder's lock) only as long as --time-limit, however many files it lists.
TEST_F(OnlineCommands, AnUpdateThatFailsPartWayKeepsWhatCompleted) {
    const fs::path tree = makeTree();
    const std::string newest = fileBytes(tree / "history" / "demo649.hst");
    const struct {
        const char* name;
        bool slow;  // else the history is cut short
        std::vector<std::string> extra;
    } cases[] = {
        {"a later download is broken", false, {}},
        // Time enough for the quick files on a loaded machine; the slow ones still run out.
        {"the time runs out", true, {"--time-limit", "8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data());
        ASSERT_EQ(cli({"lotteries"}).status, 0);
        // Two lottery files gone (the first the server lists and a later one),
        // and the demonstration history without its newest 5 draws.
        std::vector<std::string> missing;
        for (const std::string& file : servedLotteries(tree))
            if (file != "demo649.kel" && fs::exists(data() / file)) missing.push_back(file);
        ASSERT_GE(missing.size(), 2u);
        const std::string first = missing.front();
        const std::string later = missing.back();
        fs::remove(data() / first);
        fs::remove(data() / later);
        const std::string full = fileBytes(data() / "demo649.hst");
        writeFile(data() / "demo649.hst", full.substr(5 * 128));
        const std::string shortened = fileBytes(data() / "demo649.hst");

        writeFile(tree / "history" / "demo649.hst",
                  c.slow ? newest : newest.substr(0, newest.size() - 7));
        const std::vector<std::string> slow = {"lottery/" + later, "history/demo649.hst"};
        UpdateServerProcess server(tree, c.slow ? slow : std::vector<std::string>{});
        ASSERT_FALSE(server.address().empty());
        std::vector<std::string> args = {"-l",       "demo649",        "update",
                                         "--server", server.address(), "--json"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const CliRun run = cli(args);

        EXPECT_EQ(run.status, 3) << run.err;
        const auto doc = nlohmann::json::parse(run.out);
        EXPECT_EQ(doc["partial"], true);
        EXPECT_NE(run.err.find("partly done"), std::string::npos) << run.err;
        EXPECT_TRUE(fs::exists(data() / first));  // what completed stays
        EXPECT_EQ(fileBytes(data() / "demo649.hst"), shortened);
        EXPECT_EQ(doc["history"]["added"], 0);
        if (c.slow) {
            EXPECT_FALSE(fs::exists(data() / later));
            EXPECT_EQ(doc["problems"],
                      nlohmann::json({later + ": the time limit of the update (8 s) ran out",
                                      "demo649.hst: not downloaded: the time limit of the update "
                                      "(8 s) ran out"}));
        } else {
            EXPECT_TRUE(fs::exists(data() / later));
            EXPECT_EQ(doc["problems"].size(), 1u) << run.out;
        }
    }
    writeFile(tree / "history" / "demo649.hst", newest);
}

// The server's text reaches the terminal without escape sequences (window
// title, clear screen) or control characters; a special news file that cannot
// be read after new draws is a remark, and the update still succeeds.
TEST_F(OnlineCommands, ServerTextIsShownCleanAndMissingSpecialNewsIsARemark) {
    const fs::path tree = makeTree();
    writeFile(tree / "news" / "kelmessages.txt",
              "<all>\r\n\x1b]0;owned\x07\x1b[2J\x1b[HToday\x1b[1;31m's\x1b[0m news\a\r\n<end>\r\n"
              "<special>\r\nNew\x1b"
              "c draws\x08\x7f\r\n<end>\r\n");
    UpdateServerProcess server(tree);
    ASSERT_FALSE(server.address().empty());
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const std::string full = fileBytes(data() / "demo649.hst");
    writeFile(data() / "demo649.hst", full.substr(2 * 128));

    const CliRun news = cli({"news", "--server", server.address()});
    ASSERT_EQ(news.status, 0) << news.err;
    EXPECT_EQ(news.out, "Today's news\n");
    const CliRun update = cli({"-l", "demo649", "update", "--server", server.address()});
    ASSERT_EQ(update.status, 0) << update.err;
    EXPECT_NE(update.out.find("\nNew draws\n"), std::string::npos) << update.out;
    EXPECT_FALSE(hasControls(update.out + news.out + update.err + news.err));

    // Too large a news file: the draws are added, the messages are missing, and
    // the reason is one remark.
    writeFile(data() / "demo649.hst", full.substr(2 * 128));
    writeFile(tree / "news" / "kelmessages.txt", "<special>\r\n" + std::string(300 * 1024, 'x'));
    const CliRun remark = cli({"-l", "demo649", "update", "--server", server.address(), "--json"});
    ASSERT_EQ(remark.status, 0) << remark.err;
    const auto doc = nlohmann::json::parse(remark.out);
    EXPECT_EQ(doc["history"]["added"], 2);
    EXPECT_EQ(doc["problems"].size(), 0u);
    EXPECT_EQ(doc["partial"], false);
    EXPECT_NE(remark.err.find("remark: the special messages could not be read: kelmessages.txt"),
              std::string::npos)
        << remark.err;
    EXPECT_EQ(fileBytes(data() / "demo649.hst"), full);
}

TEST_F(OnlineCommands, WithoutAServerNothingIsTried) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const auto before = snapshot(data());
    const CliRun run = cli({"update"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no update server"), std::string::npos) << run.err;

    // A server that does not answer: one message, no retry loop.
    const CliRun down = cli({"news", "--server", "http://127.0.0.1:9"});
    EXPECT_EQ(down.status, 1);
    EXPECT_NE(down.err.find("update server http://127.0.0.1:9"), std::string::npos) << down.err;
    EXPECT_EQ(cli({"update", "--server", "file:///etc"}).status, 1);
    EXPECT_EQ(snapshot(data()), before);
}

}  // namespace
}  // namespace sorvanta::testing
