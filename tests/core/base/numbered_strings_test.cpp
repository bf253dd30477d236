#include "core/base/numbered_strings.h"

#include <gtest/gtest.h>

#include "core/base/binomial.h"
#include "core/base/file_error.h"
#include "support/scripted_prompt.h"

namespace sorvanta {
namespace {

TEST(NumberedStrings, TextsAndFormatting) {
    EXPECT_EQ(numberedString(225), "Out of memory.");
    EXPECT_EQ(numberedString(99999), "");
    EXPECT_EQ(formatNumbered(246, 12), "Imported data  for 12 lottery draws.");
    EXPECT_EQ(formatNumbered(357, 6, 49), "6 balls, 49 numbers");
}

TEST(FileErrorText, ChoosesTheStringByWhatIsKnown) {
    EXPECT_EQ(fileErrorText({"Disk full", "a.hst"}), "a.hst: File error: Disk full");
    EXPECT_EQ(fileErrorText({"Disk full", ""}), "File error: Disk full");
    EXPECT_EQ(fileErrorText({"", "a.hst"}),
              "An unknown error has prevented the successful\ncompletion of an operation on "
              "file a.hst.");
    EXPECT_EQ(fileErrorText({"", ""}),
              "An unknown error has prevented the successful\ncompletion of an operation on a "
              "file.");
}

TEST(FileErrorText, ReportBeepsThenShowsOneMessage) {
    ScriptedPrompt prompt;
    reportFileError(prompt, {"Disk full", "x"});
    EXPECT_EQ(prompt.beeps, 1);
    ASSERT_EQ(prompt.log.size(), 1u);
}

TEST(Binomial, KnownValues) {
    EXPECT_EQ(binomial(49, 6), 13983816);
    EXPECT_EQ(binomial(60, 6), 50063860);
    EXPECT_EQ(binomial(25, 5), 53130);
    EXPECT_EQ(binomial(5, 6), 0);
    EXPECT_EQ(binomial(0, 0), 1);
}

}  // namespace
}  // namespace sorvanta
