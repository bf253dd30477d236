#include "core/base/desktop_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/base/file_system.h"
#include "core/base/ini_file.h"
#include "core/session/data_folder.h"
#include "support/test_paths.h"

namespace sorvanta {
namespace {

EnvLookup envOf(std::map<std::string, std::string> vars) {
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(IniFile, ReadsWhatQSettingsWrites) {
    const IniFile ini = IniFile::parse(
        "[General]\r\nwindowState=@ByteArray(\\0\\0\\0\\xff)\r\n\r\n"
        "[Settings]\r\nCurrentLottery=uk659.kel\r\nDateFormat=2\r\n"
        "SearchDir=\"/home/a b/x,y\"\r\nNote=tab\\there\r\nUnicode=\\x20ac!\r\n"
        "; a comment\r\nbroken line\r\n[%General]\r\nbar=1\r\n");
    EXPECT_EQ(ini.value("Settings", "CurrentLottery"), "uk659.kel");
    EXPECT_EQ(ini.intValue("Settings", "DateFormat"), 2);
    EXPECT_EQ(ini.value("Settings", "SearchDir"), "/home/a b/x,y");
    EXPECT_EQ(ini.value("Settings", "Note"), "tab\there");
    EXPECT_EQ(ini.value("Settings", "Unicode"), "\xE2\x82\xAC!");
    EXPECT_EQ(ini.value("General", "bar"), "1");
    EXPECT_FALSE(ini.value("Settings", "currentlottery"));  // case-sensitive
    EXPECT_FALSE(ini.intValue("Settings", "CurrentLottery"));
    EXPECT_FALSE(ini.value("Display", "Main"));
}

TEST(DesktopSettings, PathsFollowTheXdgVariables) {
    EXPECT_EQ(desktopSettingsPath(envOf({{"HOME", "/h"}})), "/h/.config/Vandor/Sorvanta.conf");
    EXPECT_EQ(desktopSettingsPath(envOf({{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/c"}})),
              "/c/Vandor/Sorvanta.conf");
    EXPECT_EQ(defaultDataFolder(envOf({{"HOME", "/h"}})), "/h/.local/share/Vandor/Sorvanta");
    EXPECT_EQ(defaultDataFolder(envOf({{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}})),
              "/d/Vandor/Sorvanta");
}

TEST(DesktopSettings, ReadsCurrentLotteryAndDateFormat) {
    testing::TempDir tmp;
    const std::string path = tmp.str() + "/Sorvanta.conf";
    EXPECT_EQ(readDesktopSettings(path).currentLottery, "");
    EXPECT_FALSE(readDesktopSettings(path).dateFormat);
    std::ofstream(path) << "[Settings]\nCurrentLottery=demo649.kel\nDateFormat=3\n";
    EXPECT_EQ(readDesktopSettings(path).currentLottery, "demo649.kel");
    EXPECT_FALSE(readDesktopSettings(path).dateFormat);  // only 1 or 2
}

TEST(DesktopSettings, DateOrderFromTheShortDatePattern) {
    const std::pair<const char*, int> cases[] = {
        {"dd/MM/yyyy", 1}, {"d.M.yy", 1},      {"dd-MM-yyyy", 1}, {"%d/%m/%Y", 1},
        {"%m/%d/%y", 2},   {"M/d/yy", 2},      {"yyyy-MM-dd", 2}, {"%Y-%m-%d", 2},
        {"", 2},           {"dd MMM yyyy", 2},
    };
    for (const auto& [pattern, order] : cases)
        EXPECT_EQ(dateOrderFromPattern(pattern), order) << pattern;
}

TEST(DataFolder, FirstUseCreatesTheFolderAndInstallsOnce) {
    testing::TempDir tmp;
    const std::string folder = tmp.str() + "/a/b";
    DataFolderStatus first = prepareDataFolder(folder);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(first.created);
    EXPECT_EQ(first.installed.size(), 12u);
    // A user's changes survive the next use; the installation does not repeat.
    std::filesystem::remove(folder + "/uk659.kel");
    DataFolderStatus second = prepareDataFolder(folder);
    EXPECT_TRUE(second.ok);
    EXPECT_FALSE(second.created);
    EXPECT_TRUE(second.installed.empty());
    EXPECT_FALSE(std::filesystem::exists(folder + "/uk659.kel"));
}

TEST(DataFolder, AFileInTheWayIsAnError) {
    testing::TempDir tmp;
    const std::string file = tmp.str() + "/file";
    std::ofstream(file) << "x";
    const DataFolderStatus s = prepareDataFolder(file);
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.error.find("not a folder"), std::string::npos);
}

}  // namespace
}  // namespace sorvanta
