/*
 * Checks how working files are named, copied out and brought in, using a file system in memory and
 * a prompt with scripted answers. Bare names such as vandor.f49 lie in the working folder, while
 * paths under /backup/ stand for the other side of a copy. Answers are queued before the call that
 * asks for them, and the messages are read back from the prompt afterwards. Importing is more than
 * copying: line sets are merged into an existing file, a lottery record is adjusted, and the
 * current lottery's history is loaded into the workspace.
 */
#include "core/session/working_files.h"

#include <gtest/gtest.h>

#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "support/lottery_fixtures.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"
#include "support/workspace_state.h"

namespace sorvanta {
namespace {

class WorkingFiles : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the workspace can be given its
    // lottery here. The patterns and the history test depend on it: 6 of 49 leads to f49 and 649,
    // and its name to uk649.hst.
    WorkingFiles() { testing::state(ws).lottery = testing::makeLottery("uk649", "UK", 49, 6, 1); }
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    Workspace ws{fs, prompt};
};

TEST_F(WorkingFiles, PatternsTitlesAndTheDefaultExportName) {
    const LotteryDefinition euro = testing::makeLottery("euromill", "Euro", 50, 5, 2, true, 12);
    EXPECT_EQ(workingFilePattern(WorkingFileKind::Filter, ws.lottery()), "*.f49");
    EXPECT_EQ(workingFilePattern(WorkingFileKind::History, ws.lottery()), "*.hst");
    EXPECT_EQ(workingFilePattern(WorkingFileKind::Lottery, ws.lottery()), "*.kel");
    EXPECT_EQ(workingFilePattern(WorkingFileKind::Line, ws.lottery()), "*.649");
    // The line pattern puts a count before the highest number: 6 and 49 give 649. For this lottery
    // the result is 250 and not 550, so the leading digit is not simply the 5 main numbers.
    EXPECT_EQ(workingFilePattern(WorkingFileKind::Line, euro), "*.250");
    EXPECT_EQ(workingFilePattern(WorkingFileKind::Filter, euro), "*.f50");
    // The only filter file is proposed as it is; titles over 8 characters are left out.
    fs.files["vandor.f49"] = "x";
    fs.files["muchtoolong.f49"] = "x";
    EXPECT_EQ(defaultExportName(fs, "*.f49"), std::optional<std::string>("vandor.f49"));
    EXPECT_EQ(defaultExportName(fs, "*.f50"), std::optional<std::string>(""));
    fs.files["mine.f49"] = "x";
    // Three answers have to be told apart: one usable file gives its name, no file gives an empty
    // name, and several give nullopt because no single one can be proposed.
    EXPECT_EQ(defaultExportName(fs, "*.f49"), std::nullopt);
    EXPECT_EQ(workingFileTitles(fs, "*.f49"), (std::vector<std::string>{"mine", "vandor"}));
    EXPECT_EQ(workingFileName("mine", "*.f49"), "mine.f49");
}

TEST_F(WorkingFiles, ImportChecksNamesFoldersAndExtensions) {
    const struct {
        const char* path;
        // Part of the expected message, searched for inside the whole text. The accepted names
        // include Kellines, exactly 8 characters long, and an extension in capitals; ninechars is
        // one character too long. The last two cases show that the folder is compared without
        // regard to case.
        const char* problem;  // "" = accepted
    } cases[] = {
        {"/backup/vandor.f49", ""},
        {"/backup/uk649.hst", ""},
        {"/backup/UK649.KEL", ""},
        {"/backup/Kellines.649", ""},
        {"/backup/vandor.f02", "Invalid file extension f02."},
        {"/backup/notes.txt", "Invalid file extension txt."},
        {"/backup/ninechars.hst", "must not be more than 8 characters"},
        {"/data/uk649.hst", "You cannot copy a file to itself."},
        {"/DATA/uk649.hst", "You cannot copy a file to itself."},
    };
    for (const auto& c : cases) {
        const auto problem = workingFileImportProblem(c.path, "/data/");
        // An accepted path must give nullopt, not an empty message. For the others value_or turns
        // a missing message into an empty text, so the check fails normally instead of throwing.
        if (!*c.problem)
            EXPECT_EQ(problem, std::nullopt) << c.path;
        else
            EXPECT_NE(problem.value_or("").find(c.problem), std::string::npos) << c.path;
    }
}

// The steps build on each other: the copy made by the first export is the old file that the later
// questions and the failed write are about.
TEST_F(WorkingFiles, ConfirmReplaceAndExport) {
    fs.files["vandor.f49"] = "filters";
    // The same file: string 7, nothing asked.
    EXPECT_FALSE(succeeded(prompt, confirmReplace(fs, prompt, "vandor.f49", "VANDOR.F49")));
    EXPECT_TRUE(prompt.saw("You cannot copy a file to itself."));
    // A new destination: copied, string 132.
    EXPECT_TRUE(succeeded(prompt, exportWorkingFile(ws, "vandor.f49", "/backup/vandor.f49")));
    EXPECT_EQ(fs.files["/backup/vandor.f49"], "filters");
    EXPECT_TRUE(prompt.saw("File vandor.f49 has been copied to /backup/vandor.f49."));
    // Both exist: the replace question with both descriptions; No keeps the old file.
    fs.files["vandor.f49"] = "new filters";
    // Choice 1 is No and choice 0 replaces the file. The question comes up only because the
    // destination exists by now.
    prompt.queueChoice(1);
    EXPECT_FALSE(succeeded(prompt, exportWorkingFile(ws, "vandor.f49", "/backup/vandor.f49")));
    EXPECT_EQ(fs.files["/backup/vandor.f49"], "filters");
    ASSERT_EQ(prompt.log.back().kind, "choose:confirm-replace");
    // The sizes come from the contents: "filters" has 7 bytes and "new filters" has 11. The search
    // text ends after the two spaces, so whatever follows the size is not checked.
    EXPECT_NE(prompt.log.back().text.find("Replace file:\t/backup/vandor.f49\n\t\t7 bytes  "),
              std::string::npos);
    EXPECT_NE(prompt.log.back().text.find("With file:\t\tvandor.f49?\n\t\t11 bytes  "),
              std::string::npos);
    prompt.queueChoice(0);
    EXPECT_TRUE(succeeded(prompt, exportWorkingFile(ws, "vandor.f49", "/backup/vandor.f49")));
    EXPECT_EQ(fs.files["/backup/vandor.f49"], "new filters");
    // A failed write is reported and leaves the old file.
    fs.failWritesTo("/backup/vandor.f49");
    prompt.queueChoice(0);
    // New source text, so that a write which went through despite the failure would show in the
    // destination.
    fs.files["vandor.f49"] = "third";
    EXPECT_FALSE(succeeded(prompt, exportWorkingFile(ws, "vandor.f49", "/backup/vandor.f49")));
    EXPECT_EQ(fs.files["/backup/vandor.f49"], "new filters");
}

// Line sets appended to a line file of the same name: taken titles are renamed.
TEST_F(WorkingFiles, LineSetsAppendWithRenamedTitles) {
    fs.files["Kellines.649"] =
        "\r\n[Week]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[Week2]\r\n 7\t 8\t 9\t10\t11\t12\r\n\r\n";
    fs.files["/backup/Kellines.649"] =
        "\r\n[Week]\r\n13\t14\t15\t16\t17\t18\r\n\r\n[Week2]\r\n19\t20\t21\t22\t23\t24\r\n\r\n"
        "[Fresh]\r\n25\t26\t27\t28\t29\t30\r\n\r\n[broken\r\n31\t32\t33\t34\t35\t36\r\n";
    prompt.queue(Answer::Ok);
    ASSERT_TRUE(succeeded(prompt, importWorkingFile(ws, "/backup/Kellines.649")));
    EXPECT_TRUE(
        prompt.saw("The lines held in file\n\n/backup/Kellines.649\n\nwill be appended to "
                   "any lines already held in file Kellines.649."));
    EXPECT_TRUE(
        prompt.saw("The line sets in file /backup/Kellines.649\nhave been copied to file "
                   "Kellines.649."));
    // The sets already there stay as they were. Week becomes Week1; Week2 becomes Week3, because
    // Week1 has just been given away and Week2 is taken; Fresh is free and keeps its title. The
    // title without a closing bracket is dropped together with its line of numbers.
    EXPECT_EQ(
        fs.files["Kellines.649"],
        "\r\n[Week]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[Week2]\r\n 7\t 8\t 9\t10\t11\t12\r\n\r\n"
        "\r\n[Week1]\r\n13\t14\t15\t16\t17\t18\r\n\r\n[Week3]\r\n19\t20\t21\t22\t23\t24\r\n\r\n"
        "[Fresh]\r\n25\t26\t27\t28\t29\t30\r\n\r\n");
    // Cancel appends nothing; a line file that is not there yet is copied.
    const std::string before = fs.files["Kellines.649"];
    prompt.queue(Answer::Cancel);
    EXPECT_FALSE(succeeded(prompt, importWorkingFile(ws, "/backup/Kellines.649")));
    EXPECT_EQ(fs.files["Kellines.649"], before);
    fs.files["/backup/Kellines.550"] = "\r\n[A]\r\n";
    EXPECT_TRUE(succeeded(prompt, importWorkingFile(ws, "/backup/Kellines.550")));
    // With no file to merge into, the text is copied as it is, so even the set without lines
    // arrives.
    EXPECT_EQ(fs.files["Kellines.550"], "\r\n[A]\r\n");
}

// The current lottery's history file imported: the draws are read again at once;
// a lottery file gets its history file name lower-cased.
TEST_F(WorkingFiles, ImportedHistoryOfTheCurrentLotteryIsLoaded) {
    const DrawList draws = testing::makeDraws(ws.lottery(), 12);
    fs.files["/backup/uk649.hst"] = serializeHistory(ws.lottery(), kDayFirst, draws);
    ASSERT_EQ(ws.drawCount(), 0);
    ASSERT_TRUE(succeeded(prompt, importWorkingFile(ws, "/backup/uk649.hst")));
    EXPECT_EQ(ws.drawCount(), 12);
    EXPECT_TRUE(
        prompt.saw("File /backup/uk649.hst has been copied to the Vandor working directory."));

    LotteryDefinition other = testing::makeLottery("mylotto", "Mine", 45, 6, 0);
    setFieldText(other.historyFile, "MyLotto.HST");
    // The 100 bytes after the record stand for further file content. The import rewrites the
    // history name inside the record but has to keep what follows it, which the size check below
    // confirms.
    fs.files["/backup/MyLotto.kel"] = serializeLotteryRecord(other) + std::string(100, '\0');
    ASSERT_TRUE(succeeded(prompt, importWorkingFile(ws, "/backup/MyLotto.kel")));
    // The copy is found under a lower-case name as well, although the source was MyLotto.kel.
    const std::string copied = fs.files["mylotto.kel"];
    ASSERT_EQ(copied.size(), kLotteryRecordSize + 100);
    EXPECT_EQ(fieldText(parseLotteryRecord(copied.substr(0, kLotteryRecordSize))->historyFile),
              "mylotto.hst");
}

}  // namespace
}  // namespace sorvanta
