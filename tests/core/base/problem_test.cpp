/*
 * Checks how a failure is carried from where it occurs to where it is shown. A Problem holds the
 * finished text together with its string number and arguments, so that both forms must agree.
 * Expected carries either a value or such a Problem, and showProblem and succeeded hand it to a
 * prompt, which is scripted here to record texts and beeps.
 */
#include "core/base/problem.h"

#include <gtest/gtest.h>

#include "core/base/file_error.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

TEST(Problem, FileProblemKeepsTheNumberedStringAndItsParts) {
    struct Case {
        FileError error;
        int number;
        std::vector<std::string> arguments;
    };
    // Which of the two fields are filled picks the string, and only filled ones become arguments.
    // The file name comes first in the arguments although it is second in FileError.
    const Case cases[] = {
        {{"Disk full", "a.hst"}, str::kFileErrorNamed, {"a.hst", "Disk full"}},
        {{"Disk full", ""}, str::kFileErrorText, {"Disk full"}},
        {{"", "a.hst"}, str::kUnknownFileErrorNamed, {"a.hst"}},
        {{"", ""}, str::kUnknownFileError, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.fileName + "|" + c.error.errorText);
        const Problem p = fileProblem(c.error);
        EXPECT_EQ(p.text, fileErrorText(c.error));
        EXPECT_EQ(p.number, c.number);
        EXPECT_EQ(p.arguments, c.arguments);
        EXPECT_EQ(p.fileName, c.error.fileName);
        EXPECT_EQ(p.systemError, c.error.errorText);
        // File problems ask for a beep in all four cases, unlike the numbered problem tested
        // below.
        EXPECT_TRUE(p.beep);
    }
}

TEST(Problem, NumberedProblemFormatsAndKeepsTheArguments) {
    const Problem p = numberedProblem(MessageIcon::Error, str::kCouldNotSaveLottery, "x.kel");
    EXPECT_EQ(p.text, formatNumbered(str::kCouldNotSaveLottery, "x.kel"));
    EXPECT_EQ(p.number, str::kCouldNotSaveLottery);
    EXPECT_EQ(p.arguments, std::vector<std::string>{"x.kel"});
    EXPECT_EQ(p.icon, MessageIcon::Error);
    EXPECT_FALSE(p.beep);
    // Numeric arguments are kept as decimal text, in the order given.
    EXPECT_EQ(numberedProblem(MessageIcon::Warning, 357, 6, 49).arguments,
              (std::vector<std::string>{"6", "49"}));
}

TEST(Problem, ShownAsTheEngineShowedItsFailures) {
    ScriptedPrompt prompt;
    showProblem(prompt, fileProblem({"Disk full", "x"}));
    showProblem(prompt, textProblem("No."));
    // Two problems were shown but only the file problem beeps; the plain text one is silent.
    EXPECT_EQ(prompt.beeps, 1);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"x: File error: Disk full", "No."}));
}

TEST(Expected, HoldsTheValueOrTheProblem) {
    Expected<std::string> good(std::string("lines"));
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, "lines");
    EXPECT_EQ(good->size(), 5u);
    const Expected<std::string> bad(textProblem("cannot"));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.problem().text, "cannot");

    // Without a value to hold, a default-constructed Expected<void> stands for success.
    EXPECT_TRUE(Expected<void>());
    const Expected<void> failed(textProblem("no"));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.problem().text, "no");

    ScriptedPrompt prompt;
    // On success nothing is shown; on failure the call itself shows the problem and returns false.
    // Hence the prompt holds just the one text "no".
    EXPECT_TRUE(succeeded(prompt, good));
    EXPECT_FALSE(succeeded(prompt, failed));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"no"});
}

}  // namespace
}  // namespace sorvanta
