#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/profile_file.h"
#include "core/filters/filter_file.h"
#include "core/online/news_file.h"
#include "core/online/update_file.h"
#include "support/memory_file_system.h"

namespace sorvanta {
namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";

// A text file that starts with a UTF-8 byte order mark (as editors on Windows
// save it) reads as the same file without it: the mark hid the first header.
// (Line set files and history text have tests of their own.)
TEST(ByteOrderMark, EveryTextReaderSkipsIt) {
    MemoryFileSystem fs;
    fs.files["mine.f49"] = std::string(kBom) + "[First]6.1\r\n\r\n[Second]6.1\r\n\r\n";
    std::vector<std::string> lines;
    ASSERT_TRUE(readFilterFile(fs, "mine.f49", lines, nullptr));
    EXPECT_EQ(findSection(lines, "First"), size_t{0});
    EXPECT_EQ(sectionTitles(lines), (std::vector<std::string>{"First", "Second"}));

    const IniFile ini = IniFile::parse(std::string(kBom) + "[Settings]\r\nDateFormat=2\r\n");
    EXPECT_EQ(ini.intValue("Settings", "DateFormat"), 2);

    fs.files["Control.ini"] = std::string(kBom) + "[Screen Saver.Pelarind]\r\nLotterySize=49\r\n";
    EXPECT_EQ(readProfileValue(fs, "Control.ini", "Screen Saver.Pelarind", "LotterySize"), "49");
    // Another program's file: written back with its mark and without a second section.
    ASSERT_TRUE(writeProfileValue(fs, "Control.ini", "Screen Saver.Pelarind", "LotterySize", "59"));
    EXPECT_EQ(fs.files["Control.ini"],
              std::string(kBom) + "[Screen Saver.Pelarind]\r\nLotterySize=59\r\n");

    const UpdateInfo update =
        parseUpdateFile(std::string(kBom) + "//paths\r\n[loadlots]\r\nuk649\r\n");
    EXPECT_EQ(update.supportedLotteries, std::vector<std::string>{"uk649.kel"});
    EXPECT_TRUE(update.refusedNames.empty());

    std::vector<std::string> news;
    EXPECT_TRUE(
        parseNews(std::string(kBom) + "<all>\r\nHello\r\n<end>\r\n", NewsMode::Manual, news));
    EXPECT_EQ(news, std::vector<std::string>{"Hello"});
}

// QSettings writes a character beyond U+FFFF of a key as two UTF-16 escapes.
TEST(IniFile, KeyEscapesOfSurrogatePairsAreJoined) {
    const IniFile ini =
        IniFile::parse("[Names]\r\nCaf%U00E9=1\r\nSmile%UD83D%UDE00=2\r\nHalf%UD83Dx=3\r\n");
    EXPECT_EQ(ini.value("Names", "Caf\xC3\xA9"), "1");
    EXPECT_EQ(ini.value("Names", "Smile\xF0\x9F\x98\x80"), "2");
    EXPECT_EQ(ini.value("Names", "Half\xEF\xBF\xBDx"), "3");
}

}  // namespace
}  // namespace sorvanta
