#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "cli_runner.h"
#include "core/session/data_folder.h"
#include "support/bytes.h"
#include "support/test_paths.h"

namespace sorvanta::testing {
namespace {

class Hardening : public CliTest {
protected:
    Hardening() { options.insert(options.end(), {"--date-order", "dmy", "-l", "demo649"}); }
};

// A writer waits for the data folder's lock and fails when another program keeps
// it: two writers at once no longer lose one side's work. Readers never wait.
TEST_F(Hardening, AWriterFailsWhileAnotherProgramHoldsTheDataFolder) {
    ASSERT_EQ(cli({"history", "export", "demo.txt"}).status, 0);
    const std::string before = fileBytes(data() / "demo649.hst");
    DataFolderLock held;
    ASSERT_TRUE(held.acquire(data().string(), 0)) << held.error();
    const std::map<std::string, std::string> shortWait = {{"SORVANTA_LOCK_WAIT_MS", "200"}};
    const std::vector<std::vector<std::string>> writers = {
        {"history", "import", "demo.txt"},
        {"ranges", "set", "--category", "sum", "--ranges", "100-200"},
        {"lottery", "new", "--stem", "other", "--name", "Other", "--balls", "6", "--highest", "49"},
    };
    for (const auto& args : writers) {
        const CliRun run = cli(args, shortWait);
        EXPECT_EQ(run.status, 1) << args[0] << " " << run.err;
        EXPECT_NE(run.err.find("is in use by another Sorvanta program"), std::string::npos)
            << run.err;
    }
    EXPECT_TRUE(sameBytes(fileBytes(data() / "demo649.hst"), before));
    EXPECT_FALSE(std::filesystem::exists(data() / "other.kel"));
    // Reading commands run as before.
    EXPECT_EQ(cli({"lottery", "show"}, shortWait).status, 0);
    // Once the lock is given back, the writer waits for nothing; its own lock file
    // goes with it.
    held.release();
    const CliRun run = cli({"history", "import", "demo.txt"}, shortWait);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data() / kDataFolderLockName));
}

// Only a lock another program holds is worth waiting for; a lock file that
// cannot be made names the file and the system's reason, without "try again".
TEST_F(Hardening, ALockThatCannotBeTakenSaysWhatFailed) {
    namespace fs = std::filesystem;
    ASSERT_EQ(cli({"history", "export", "demo.txt"}).status, 0);
    const fs::path lock = data() / kDataFolderLockName;
    const struct {
        const char* name;
        bool heldByAnother;
        std::function<void()> plant;
        const char* expected;
    } cases[] = {
        {"held by another program", true, [] {},
         "is in use by another Sorvanta program; try again"},
        {"a folder in its place", false, [&] { fs::create_directory(lock); }, "Is a directory"},
        {"a symbolic link in its place", false,
         [&] { fs::create_symlink(data() / "elsewhere", lock); },
         "Too many levels of symbolic links"},
    };
    const std::map<std::string, std::string> shortWait = {{"SORVANTA_LOCK_WAIT_MS", "100"}};
    for (const auto& c : cases) {
        DataFolderLock held;
        if (c.heldByAnother) {
            ASSERT_TRUE(held.acquire(data().string(), 0)) << held.error();
        }
        c.plant();
        const CliRun run = cli({"history", "import", "demo.txt"}, shortWait);
        held.release();
        fs::remove(lock);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.name << ": " << run.err;
        if (!c.heldByAnother) {
            EXPECT_EQ(run.err.find("try again"), std::string::npos) << c.name << ": " << run.err;
            EXPECT_NE(run.err.find(lock.string()), std::string::npos) << c.name << ": " << run.err;
        }
    }
}

// Two imports at once into one lottery: the second waits for the first, and
// both draws are kept.
TEST_F(Hardening, TwoImportsAtOnceKeepBothSidesDraws) {
    options = {"--data", data().string(), "--date-order", "dmy"};
    makeDataFolder();
    ASSERT_EQ(
        cli({"lottery", "new", "--stem", "two", "--name", "Two", "--balls", "6", "--highest", "49"})
            .status,
        0);
    std::string a;
    std::string b;
    // 1,680 draws each, so the two runs overlap.
    for (int y = 0; y < 5; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 28; ++d) {
                const std::string dm = (d < 10 ? "0" : "") + std::to_string(d) + "/" +
                                       (m < 10 ? "0" : "") + std::to_string(m) + "/";
                a += dm + std::to_string(2000 + y) + " 1 2 3 4 5 6\r\n";
                b += dm + std::to_string(2005 + y) + " 1 2 3 4 5 7\r\n";
            }
    writeFile(tmp.path() / "a.txt", a);
    writeFile(tmp.path() / "b.txt", b);
    CliRun first;
    CliRun second;
    std::thread one([&] { first = cli({"-l", "two", "history", "import", "a.txt"}); });
    std::thread two([&] { second = cli({"-l", "two", "history", "import", "b.txt"}); });
    one.join();
    two.join();
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(second.status, 0) << second.err;
    const CliRun shown = cli({"-l", "two", "lotteries", "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const auto shownDoc = nlohmann::json::parse(shown.out);
    for (const auto& lottery : shownDoc["lotteries"])
        if (lottery["stem"] == "two") {
            EXPECT_EQ(lottery["draws"], 3360);
        }
}

// A history file left over from a deleted lottery of the same name: one of
// another shape is set aside (it was adopted, and its draws read as damage),
// one that fits is taken with a word.
TEST_F(Hardening, LotteryNewSettlesALeftoverHistoryFile) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);  // installs the bundled lotteries
    const std::string demo = fileBytes(data() / "demo649.hst");
    ASSERT_GT(demo.size(), 128u);
    // Records of a 6-ball lottery read as a 5-ball lottery's have a sixth number.
    writeFile(data() / "odd.hst", demo.substr(0, 128 * 5));
    const CliRun odd = cli(
        {"lottery", "new", "--stem", "odd", "--name", "Odd", "--balls", "5", "--highest", "50"});
    ASSERT_EQ(odd.status, 0) << odd.err;
    EXPECT_NE(odd.err.find("odd.hst.old"), std::string::npos) << odd.err;
    EXPECT_EQ(fileBytes(data() / "odd.hst.old"), demo.substr(0, 128 * 5));
    EXPECT_EQ(fileBytes(data() / "odd.hst"), "");

    writeFile(data() / "same.hst", demo);
    const CliRun same = cli({"lottery", "new", "--stem", "same", "--name", "Same", "--balls", "6",
                             "--highest", "49", "--bonus", "1", "--prizes", "3,4,5,5+1,6"});
    ASSERT_EQ(same.status, 0) << same.err;
    EXPECT_NE(same.err.find("already in the data folder"), std::string::npos) << same.err;
    EXPECT_EQ(fileBytes(data() / "same.hst"), demo);
    EXPECT_FALSE(std::filesystem::exists(data() / "same.hst.old"));
}

// Output targets: a symbolic link keeps being a link to the written file, a
// device is written as it is (it was replaced by a regular file), and the
// program's own data files are refused (a report destroyed the lottery).
TEST_F(Hardening, OutputTargetsAreWrittenForWhatTheyAre) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    const std::string kel = fileBytes(data() / "demo649.kel");
    std::filesystem::create_directory(tmp.path() / "real");
    std::filesystem::create_symlink(tmp.path() / "real" / "report.txt", tmp.path() / "link.txt");
    const CliRun linked = cli({"stats", "--report", "numbers", "--out", "link.txt"});
    ASSERT_EQ(linked.status, 0) << linked.err;
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.path() / "link.txt"));
    EXPECT_NE(fileBytes(tmp.path() / "real" / "report.txt").find("\r\n"), std::string::npos);
    // No temporary file is left beside the link or its file.
    for (const auto& folder : {tmp.path(), tmp.path() / "real"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path();

    const CliRun device = cli({"history", "export", "/dev/null"});
    EXPECT_EQ(device.status, 0) << device.err;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    for (const char* own : {"data/demo649.kel", "data/demo649.hst", "data/Kellines.649"}) {
        const CliRun run = cli({"stats", "--report", "numbers", "--out", own});
        EXPECT_EQ(run.status, 1) << own;
        EXPECT_NE(run.err.find("a file of the program's data folder"), std::string::npos)
            << run.err;
    }
    EXPECT_EQ(fileBytes(data() / "demo649.kel"), kel);
}

// A write error names the file once (it was "PATH: PATH ...").
TEST_F(Hardening, AWriteErrorNamesTheFileOnce) {
    writeFile(tmp.path() / "t.f49",
              "\r\n[Few]6.1\r\nCategory 0, group 3\r\nCategory 17, group 7,12,20,30\r\n\r\n");
    writeFile(tmp.path() / "plain", "a file, not a folder");
    const CliRun run = cli(
        {"build", "--filters", "t.f49", "--set", "Few", "--out", "plain/x.649", "--title", "T"});
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string path = (tmp.path() / "plain" / "x.649").string();
    const size_t first = run.err.find(path);
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(path, first + 1), std::string::npos) << run.err;
}

// A relative --data: the data folder's files are found in it, not in a folder
// of the same name inside it.
TEST_F(Hardening, ARelativeDataFolderFindsItsFiles) {
    ASSERT_EQ(cli({"lotteries"}).status, 0);
    writeFile(data() / "t.f49", "\r\n[Odd3]6.1\r\nCategory 0, group 3\r\n\r\n");
    options = {"--data", "data", "-l", "demo649"};
    const CliRun run = cli({"count", "--filters", "t.f49", "--set", "Odd3"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data() / "data"));
}

// What an interrupted save left (a hidden temporary file) goes at the next
// start of a writer; other hidden files stay.
TEST_F(Hardening, AWriterRemovesTheTemporaryFilesOfAnInterruptedSave) {
    ASSERT_EQ(cli({"history", "export", "demo.txt"}).status, 0);
    writeFile(data() / ".demo649.hst.tmp123456", std::string(1000, 'x'));
    writeFile(data() / ".hidden", "mine");
    EXPECT_EQ(cli({"lottery", "show"}).status, 0);  // a reader leaves them
    EXPECT_TRUE(std::filesystem::exists(data() / ".demo649.hst.tmp123456"));
    ASSERT_EQ(cli({"history", "import", "demo.txt"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(data() / ".demo649.hst.tmp123456"));
    EXPECT_TRUE(std::filesystem::exists(data() / ".hidden"));
}

// Outside the data folder no start-up clears what a killed save left beside an
// output: the next write of that output removes its stale temporary files
// (60 MB and more beside a large export), and nothing else.
TEST_F(Hardening, AnOutputRemovesWhatAKilledSaveLeftBesideIt) {
    std::filesystem::create_directory(tmp.path() / "out");
    const auto out = tmp.path() / "out";
    writeFile(out / ".draws.txt.tmp42", std::string(100'000, 'x'));
    for (const char* other : {".draws.txt.tmpx", ".notes.txt.tmp42", "draws.txt.tmp42"})
        writeFile(out / other, "someone else's");
    const CliRun run = cli({"history", "export", "out/draws.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out / ".draws.txt.tmp42"));
    for (const char* other : {".draws.txt.tmpx", ".notes.txt.tmp42", "draws.txt.tmp42"})
        EXPECT_TRUE(std::filesystem::exists(out / other)) << other;
    EXPECT_NE(fileBytes(out / "draws.txt"), "");
}

}  // namespace
}  // namespace sorvanta::testing
