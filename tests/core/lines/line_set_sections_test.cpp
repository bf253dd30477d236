/*
 * Runs the line set commands (save, update, load, delete) against an in-memory file and a scripted
 * prompt, then compares the whole file text, the current title and the messages with what is
 * expected. The fixture holds the file system, prompt, lottery and title that the commands work
 * on, so a title set by one save is what the next dialog proposes. Tests put the file text, title
 * and queued choices in place before the command runs. The failure tests check that file and title
 * stay as they were. The last test covers the file name and header parsing without the fixture.
 */
#include "core/lines/line_set_sections.h"

#include <gtest/gtest.h>

#include "core/lines/line_set_file.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

// separateBonusSet stays 0, so the one bonus ball comes from the main numbers and a line of six
// numbers is complete.
LotteryDefinition lotto649() {
    LotteryDefinition l{};
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    l.bonusBallsDrawn = 1;
    return l;
}

// The last two values are the bonus slots; 0 means no bonus number.
Line line6(int a, int b, int c, int d, int e, int f) {
    return toLine({a, b, c, d, e, f, 0, 0});
}

class LineSetCommands : public ::testing::Test {
protected:
    // The commands write the new title through this context, so a test reads the result from the
    // fixture's own title.
    LineSetContext ctx() { return LineSetContext{fs, prompt, lottery, "Kellines.649", title}; }
    std::string& file() { return fs.files["Kellines.649"]; }

    // A dialog that answers from a list and records what it was shown.
    SaveLineSetDialog scripted(std::vector<std::optional<SaveLineSetAnswer>> answers) {
        // The lambda is mutable because it advances its own index: each call takes the next
        // answer. Once the list is used up it returns nullopt, which the save takes as a cancel,
        // so asking again cannot go on forever.
        return [this, answers = std::move(answers), i = size_t{0}](
                   const SaveLineSetQuery& q) mutable -> std::optional<SaveLineSetAnswer> {
            // Recorded before the answer is given, so a cancelled dialog counts in shown too.
            shown.push_back(q);
            return i < answers.size() ? answers[i++] : std::nullopt;
        };
    }

    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    LotteryDefinition lottery = lotto649();
    std::string title;
    std::vector<SaveLineSetQuery> shown;
};

TEST_F(LineSetCommands, SaveIntoANewFileThenAppend) {
    LineList lines;
    lines.append(line6(1, 2, 3, 4, 5, 6));
    lines.append(line6(7, 8, 9, 10, 11, 49));
    auto c = ctx();
    ASSERT_TRUE(
        succeeded(c.prompt, saveLineSet(c, lines, scripted({SaveLineSetAnswer{"First", false}}))));
    // Numbers are padded to two characters and separated by tabs. An empty line stands before the
    // first header and another closes the set.
    EXPECT_EQ(file(), "\r\n[First]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 7\t 8\t 9\t10\t11\t49\r\n\r\n");
    EXPECT_EQ(title, "First");
    // The first dialog starts empty with Update disabled.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_FALSE(shown[0].updateEnabled);

    LineList one;
    one.append(line6(2, 3, 4, 5, 6, 7));
    ASSERT_TRUE(
        succeeded(c.prompt, saveLineSet(c, one, scripted({SaveLineSetAnswer{"Second", false}}))));
    // The empty line that closes the first set also separates it from the second, so no further
    // one is written before "[Second]".
    EXPECT_EQ(file(),
              "\r\n[First]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 7\t 8\t 9\t10\t11\t49\r\n\r\n"
              "[Second]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n");
    // The first save made "First" the current title, so the second dialog offers it with Update
    // enabled and chosen.
    EXPECT_EQ(shown[1].title, "First");
    EXPECT_TRUE(shown[1].updateEnabled && shown[1].update);
}

TEST_F(LineSetCommands, UsedTitleIsRefusedAndAskedAgain) {
    file() = "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n";
    title = "untitled";  // shown as no title, whatever its case
    LineList lines;
    lines.append(line6(1, 2, 3, 4, 5, 7));
    auto c = ctx();
    EXPECT_FALSE(succeeded(
        c.prompt, saveLineSet(c, lines, scripted({SaveLineSetAnswer{"A", false}, std::nullopt}))));
    EXPECT_TRUE(prompt.saw("This title has already been used."));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "");
    // After the refusal the dialog comes back with the title just typed, not with the current one.
    // The nullopt then ends the save with file and title unchanged.
    EXPECT_EQ(shown[1].title, "A");
    EXPECT_EQ(file(), "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n");
    EXPECT_EQ(title, "untitled");
}

TEST_F(LineSetCommands, UpdateReplacesOrRenamesTheCurrentSet) {
    file() = "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[B]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n";
    title = "A";
    LineList lines;
    lines.append(line6(9, 10, 11, 12, 13, 14));
    auto c = ctx();
    // Update under the same title: the section moves to the end with the new lines.
    ASSERT_TRUE(
        succeeded(c.prompt, saveLineSet(c, lines, scripted({SaveLineSetAnswer{"A", true}}))));
    // "B" keeps its bytes and the empty line at the start of the file stays, although the set it
    // stood before has moved.
    EXPECT_EQ(file(),
              "\r\n[B]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n[A]\r\n 9\t10\t11\t12\t13\t14\r\n\r\n");
    // Update with a new title renames it.
    ASSERT_TRUE(
        succeeded(c.prompt, saveLineSet(c, lines, scripted({SaveLineSetAnswer{"C", true}}))));
    EXPECT_EQ(file(),
              "\r\n[B]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n[C]\r\n 9\t10\t11\t12\t13\t14\r\n\r\n");
    EXPECT_EQ(title, "C");
    // Update with the title of another set is refused.
    EXPECT_FALSE(
        succeeded(c.prompt, saveLineSet(c, lines, scripted({SaveLineSetAnswer{"B", true}}))));
    EXPECT_TRUE(prompt.saw("This title has already been used."));
}

TEST_F(LineSetCommands, FailedWriteKeepsTheFile) {
    const std::string before =
        "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[B]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n";
    file() = before;
    title = "A";
    fs.failWritesTo("Kellines.649", 10);
    LineList lines;
    lines.append(line6(9, 10, 11, 12, 13, 14));
    auto c = ctx();
    EXPECT_FALSE(
        succeeded(c.prompt, saveLineSet(c, lines, scripted({SaveLineSetAnswer{"A", true}}))));
    EXPECT_EQ(file(), before);
    EXPECT_EQ(title, "A");
    EXPECT_EQ(prompt.beeps, 1);
    EXPECT_TRUE(prompt.saw("Kellines.649: File error: No space left on device"));

    // The write failure is still in force, so a delete that the user confirms must fail as well
    // and keep both sets.
    prompt.queue(Answer::Ok);
    prompt.queueChoice(0);
    EXPECT_FALSE(deleteLineSet(c));
    EXPECT_EQ(file(), before);
}

// Adding a set copies the old file first and Update copies it without the set:
// a read of it that fails partway, or the rename of the finished file, leaves
// the file and the current title as they were, and the save returns the file
// error.
TEST_F(LineSetCommands, ARenameOrAReadThatFailsKeepsTheFile) {
    // Two sets, so that an update has something to copy besides the set it replaces.
    const std::string before =
        "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[B]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n";
    LineList lines;
    lines.append(line6(9, 10, 11, 12, 13, 14));
    struct Case {
        const char* what;
        bool update;
        bool rename;  // else the read fails
        const char* error;
    };
    const Case cases[] = {
        {"add, rename", false, true, "Device or resource busy"},
        {"add, read", false, false, "Input/output error"},
        {"update, rename", true, true, "Device or resource busy"},
        {"update, read", true, false, "Input/output error"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // File, title and failures are set anew for each case, so that no case depends on the one
        // before.
        file() = before;
        title = "A";
        fs.clearFailures();
        auto c = ctx();
        // The save is run in its separate steps (ask, write, finish) to get at the returned
        // problem. Adding uses the unused title "C" and updating keeps "A", so neither is refused
        // as a title already used.
        const auto asked =
            askLineSetSave(c, scripted({SaveLineSetAnswer{k.update ? "A" : "C", k.update}}));
        ASSERT_TRUE(asked && *asked);
        // A reference into asked, which must therefore outlive the write and the finish.
        const LineSetSavePlan& plan = **asked;
        if (k.rename)
            fs.failRenameTo("Kellines.649");
        else
            fs.failReadsOf("Kellines.649", 12);  // inside the first set
        // Twelve bytes cover "\r\n[A]\r\n" (7) and " 1\t 2" (5), so the read breaks off within the
        // first line of numbers.
        const Expected<bool> saved =
            finishLineSetSave(c, plan, writeLineSetFile(fs, "Kellines.649", plan, lines, lottery));
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.problem().text, std::string("Kellines.649: File error: ") + k.error);
        // systemError holds the bare system message; text puts the file name and "File error"
        // before it.
        EXPECT_EQ(saved.problem().systemError, k.error);
        EXPECT_EQ(file(), before);
        EXPECT_EQ(title, "A");
    }
}

// The old file has neither a line end nor an empty line after its last set. The save must supply
// both, or the new header would run on from the number 6.
TEST_F(LineSetCommands, SaveAfterASetThatRunsToTheEndOfTheFile) {
    file() = "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6";
    LineList lines;
    lines.append(line6(9, 10, 11, 12, 13, 14));
    auto c = ctx();
    ASSERT_TRUE(
        succeeded(c.prompt, saveLineSet(c, lines, scripted({SaveLineSetAnswer{"B", false}}))));
    EXPECT_EQ(file(),
              "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[B]\r\n 9\t10\t11\t12\t13\t14\r\n\r\n");
}

TEST_F(LineSetCommands, LoadSkipsDuplicatesAndDominatedLines) {
    // LF-only file; the section ends at the end of the file without an empty line.
    file() =
        "\n[Other]\n 1\t 2\t 3\t 4\t 5\t 6\n\n[Mine]\n"
        " 1\t 2\t 3\t 4\t 5\t 6\n"
        " 1\t 2\t 3\t 4\t 5\t 6\n"  // repeat: ignored
        " 1\t 2\t 3\t 4\t 5\t 7\n"
        " 1\t 2\t 3\t 4\t 5\t 6\n"  // smaller or equal everywhere: ignored
        " 1\t 2\t 3\t 4\t 6\t 7\n"  // larger somewhere: kept
        " 7\t 5\t 4\t 3\t 2\t 1\n"  // read in order (1 2 3 4 5 7): ignored
        "40\t41\t42\t43\t44\t45";
    LineList current, full;
    prompt.queueChoice(1);
    auto c = ctx();
    const auto r = loadLineSet(c, current, full);
    EXPECT_TRUE(r.loaded);
    EXPECT_FALSE(r.replaced);
    // Of the seven lines the first, third, fifth and seventh are kept. The sixth is sorted to 1 2
    // 3 4 5 7, which is nowhere larger than 1 2 3 4 6 7.
    EXPECT_EQ(r.lineCount, 4);
    EXPECT_EQ(current.toVector(),
              (std::vector<Line>{line6(1, 2, 3, 4, 5, 6), line6(1, 2, 3, 4, 5, 7),
                                 line6(1, 2, 3, 4, 6, 7), line6(40, 41, 42, 43, 44, 45)}));
    EXPECT_EQ(title, "Mine");
    // The literal is split because a hex escape takes in every hex digit that follows: "\x933"
    // would be read as one escape.
    EXPECT_TRUE(
        prompt.saw("(\x93"
                   "3 duplicate or out of sequence lines were ignored."));
    ASSERT_FALSE(prompt.log.empty());
    EXPECT_EQ(prompt.log[0].kind, "choose:CKelSelln");
}

TEST_F(LineSetCommands, LoadReplaceAddCancelAndCorruptLine) {
    file() =
        "\r\n[[No title here\r\n[S]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 1\t 2\t 3\t 4\t 5\t99\r\n"
        " 1\t 2\t 3\t 4\t 5\t 8\r\n\r\n";
    LineList current, full;
    current.append(line6(10, 11, 12, 13, 14, 15));
    full.append(line6(10, 11, 12, 13, 14, 16));
    auto c = ctx();

    prompt.queueChoice(1);  // "[[No title here" holds no "]": "S" is the only set
    EXPECT_FALSE(loadLineSet(c, current, full).loaded);
    // Choices are used in order: the first picks the set, the second answers Replace/Add, which is
    // asked because lines are already present.
    prompt.queueChoice(0);
    prompt.queueChoice(-1);  // Cancel at Replace/Add
    EXPECT_FALSE(loadLineSet(c, current, full).loaded);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(title, "");

    prompt.queueChoice(0);
    prompt.queueChoice(1);  // Add
    auto r = loadLineSet(c, current, full);
    // One line already present plus the one read before the number 99, which is above 49. The
    // valid third line is not reached.
    EXPECT_EQ(r.lineCount, 2);  // the corrupt second line stops the reading
    EXPECT_FALSE(r.replaced);
    EXPECT_TRUE(prompt.saw("Line set \"S\" is corrupt (line 2)."));
    EXPECT_EQ(title, "S");

    prompt.queueChoice(0);
    prompt.queueChoice(0);  // Replace
    r = loadLineSet(c, current, full);
    EXPECT_TRUE(r.replaced);
    EXPECT_EQ(r.lineCount, 1);
    // Replace empties the full list too, not just the current one.
    EXPECT_TRUE(full.empty());
}

TEST_F(LineSetCommands, LoadInASeparateBonusLottery) {
    // The lottery is changed before ctx() is called, so the load sees 5 of 50 with two bonus
    // numbers of 12.
    lottery.ballsDrawn = 5;
    lottery.highestNumber = 50;
    lottery.bonusBallsDrawn = 2;
    lottery.separateBonusSet = 1;
    lottery.bonusSetSize = 12;
    file() =
        "\r\n[E]\r\n 1\t 2\t 3\t 4\t 5\t+ 1, 2\r\n 1\t 2\t 3\t 4\t 5\t+ 1, 3\r\n"
        " 1\t 2\t 3\t 4\t 5\t+ 1, 3\r\n 1\t 2\t 3\t 4\t 6\r\n";
    LineList current, full;
    auto c = ctx();
    loadLineSet(c, current, full);
    // The bonus values take part in the order; a line without bonus numbers is corrupt.
    EXPECT_EQ(current.count(), 2);
    // The third line repeats the second and is the 1 counted as ignored. The corrupt fourth line
    // is reported by itself and not included in that count.
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{"", "Line set \"E\" is corrupt (line 4).",
                                        "(\x93"
                                        "1 duplicate or out of sequence lines were ignored."}));
}

TEST_F(LineSetCommands, DeleteTheLastSetLeavesAnEmptyFile) {
    file() = "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n[B]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n";
    title = "B";
    auto c = ctx();
    prompt.queueChoice(0);
    prompt.queue(Answer::Cancel);
    EXPECT_FALSE(deleteLineSet(c));
    EXPECT_TRUE(prompt.saw("Delete line set:  \"A\"?"));

    // No answer is queued for the confirmation this time; the delete relies on the prompt's
    // default to go ahead.
    prompt.queueChoice(1);
    ASSERT_TRUE(deleteLineSet(c));
    EXPECT_EQ(file(), "\r\n[A]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n");
    // The deleted set was the current one, so the title is cleared.
    EXPECT_EQ(title, "");
    EXPECT_TRUE(lineSetFileHasSets(fs, "Kellines.649"));

    prompt.queueChoice(0);
    ASSERT_TRUE(deleteLineSet(c));
    // With the last set gone, the empty line at the start goes too.
    EXPECT_EQ(file(), "");
    EXPECT_FALSE(lineSetFileHasSets(fs, "Kellines.649"));
}

TEST_F(LineSetCommands, MissingFileIsReported) {
    LineList current, full;
    auto c = ctx();
    EXPECT_FALSE(loadLineSet(c, current, full).loaded);
    EXPECT_FALSE(deleteLineSet(c));
    // One beep for the failed load and one for the failed delete.
    EXPECT_EQ(prompt.beeps, 2);
    EXPECT_TRUE(prompt.saw("Kellines.649: File error: No such file or directory"));
    fs.failOpen("Kellines.649");
    EXPECT_FALSE(
        succeeded(c.prompt, saveLineSet(c, current, scripted({SaveLineSetAnswer{"X", false}}))));
    EXPECT_TRUE(shown.empty());  // the dialog is not shown when the file cannot be made
}

TEST(LineSetFile, NameHeadersAndSections) {
    LotteryDefinition l{};
    l.ballsDrawn = 6;
    l.highestNumber = 49;
    EXPECT_EQ(lineSetFileNameFor(l), "Kellines.649");
    l.ballsDrawn = 5;
    l.highestNumber = 50;
    l.bonusBallsDrawn = 2;
    l.separateBonusSet = 1;
    // Here the name ends in 250 although five balls are drawn: with the separate bonus set the
    // first digit is not ballsDrawn.
    EXPECT_EQ(lineSetFileNameFor(l), "Kellines.250");

    // The title ends at the first "]", and what follows is ignored.
    EXPECT_EQ(lineSetHeaderTitle("[A b]c]"), "A b");
    // An empty title still counts as a header, unlike the next two texts, which give no value: one
    // lacks the "]", the other starts with a blank.
    EXPECT_EQ(lineSetHeaderTitle("[]"), "");
    EXPECT_FALSE(lineSetHeaderTitle("[no close"));
    EXPECT_FALSE(lineSetHeaderTitle(" [A]"));
}

}  // namespace
}  // namespace sorvanta
