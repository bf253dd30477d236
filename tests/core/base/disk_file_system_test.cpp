#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/base/file_system.h"
#include "support/test_paths.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The temporary files of a save of `target` (".target.tmpNNN").
int temporaryFilesOf(const fs::path& folder, const std::string& target) {
    int n = 0;
    for (const auto& name : namesIn(folder))
        if (name.rfind("." + target + ".tmp", 0) == 0) ++n;
    return n;
}

// What a killed save left beside an output (outside the data folder nothing
// else removes it) goes at the next write of that output; the temporary file of
// a save still running, files of other targets and names that only look alike
// stay. Removing a whole folder's stale files spares a running save too.
TEST(DiskFileSystem, AWriteRemovesTheStaleTemporaryFilesOfItsTarget) {
    testing::TempDir dir;
    const fs::path out = dir.path() / "out";
    fs::create_directory(out);
    DiskFileSystem disk((dir.path() / "data").string());
    const std::string target = (out / "odd.csv").string();

    auto running = disk.openWrite(target);
    ASSERT_TRUE(running);
    ASSERT_EQ(temporaryFilesOf(out, "odd.csv"), 1);
    put(out / ".odd.csv.tmp123456", std::string(4096, 'x'));  // a killed save's
    const std::vector<std::string> others = {".odd.csv.tmp1234567", ".odd.csv.tmpx",
                                             "odd.csv.tmp12", ".other.csv.tmp12", ".odd.csv.tmp"};
    for (const auto& name : others) put(out / name, "not ours");

    auto next = disk.openWrite(target);
    ASSERT_TRUE(next);
    EXPECT_FALSE(fs::exists(out / ".odd.csv.tmp123456"));
    // The two saves' files and the three look-alikes.
    EXPECT_EQ(temporaryFilesOf(out, "odd.csv"), 5);
    for (const auto& name : others) EXPECT_TRUE(fs::exists(out / name)) << name;
    ASSERT_TRUE(running->append("first") && running->commit());
    ASSERT_TRUE(next->append("second") && next->commit());
    EXPECT_EQ(bytesOf(target), "second");

    auto other = disk.openWrite((out / "other.csv").string());
    ASSERT_TRUE(other);
    EXPECT_FALSE(fs::exists(out / ".other.csv.tmp12"));
    put(out / ".third.txt.tmp7", "killed");
    EXPECT_EQ(removeStaleTemporaryFiles(out.string()), 1);
    EXPECT_FALSE(fs::exists(out / ".third.txt.tmp7"));
    EXPECT_EQ(temporaryFilesOf(out, "other.csv"), 1);
    ASSERT_TRUE(other->append("other") && other->commit());
    EXPECT_EQ(bytesOf(out / "other.csv"), "other");
}

// An append never changes the file in place: the old bytes (as they are, line
// ends and all) and the new ones are one new file renamed over the old one, so
// a second name of the old file keeps the old bytes. Given up, it leaves the
// file and no temporary file. A link stays a link; the permissions stay.
TEST(DiskFileSystem, AnAppendReplacesTheFileWhole) {
    testing::TempDir dir;
    DiskFileSystem disk(dir.str());
    std::string old = "\r\n[One]\n 1\t 2";
    for (int i = 0; i < 100'000; ++i) old += "\r\n 1\t 2\t 3\t 4\t 5\t 6";  // 2 MB
    put(dir.path() / "Kellines.649", old);
    fs::permissions(dir.path() / "Kellines.649", fs::perms(0640));
    fs::create_hard_link(dir.path() / "Kellines.649", dir.path() / "second-name");

    {
        auto abandoned = disk.openAppend("Kellines.649");
        ASSERT_TRUE(abandoned);
        ASSERT_TRUE(abandoned->append("\r\n[Two]\r\n"));
        EXPECT_EQ(bytesOf(dir.path() / "Kellines.649"), old);
    }
    EXPECT_EQ(bytesOf(dir.path() / "Kellines.649"), old);
    EXPECT_EQ(temporaryFilesOf(dir.path(), "Kellines.649"), 0);

    auto f = disk.openAppend("Kellines.649");
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->append("\r\n[Two]\r\n") && f->commit());
    EXPECT_EQ(bytesOf(dir.path() / "Kellines.649"), old + "\r\n[Two]\r\n");
    EXPECT_EQ(bytesOf(dir.path() / "second-name"), old);
    EXPECT_EQ(fs::status(dir.path() / "Kellines.649").permissions(), fs::perms(0640));
    EXPECT_EQ(temporaryFilesOf(dir.path(), "Kellines.649"), 0);

    fs::create_directory(dir.path() / "real");
    put(dir.path() / "real" / "lines", "old");
    fs::create_symlink(dir.path() / "real" / "lines", dir.path() / "link");
    auto linked = disk.openAppend("link");
    ASSERT_TRUE(linked);
    ASSERT_TRUE(linked->append(" new") && linked->commit());
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
    EXPECT_EQ(bytesOf(dir.path() / "real" / "lines"), "old new");

    auto fresh = disk.openAppend("missing");
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(fresh->append("made") && fresh->commit());
    EXPECT_EQ(bytesOf(dir.path() / "missing"), "made");

    FileError error;
    EXPECT_FALSE(disk.openAppend("real", &error));
    EXPECT_FALSE(error.errorText.empty());
}

}  // namespace
}  // namespace sorvanta
