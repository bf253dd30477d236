// The line set reader: any bytes as a line set file of any lottery shape, both
// readers (the file's text and the buffered file read). Every set that reads is
// reduced both ways, as `reduce` does: the standard reduction with two passes
// and the minimum list, on a list cut to a few hundred lines.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lines/line_set_file.h"
#include "core/lines/line_set_sections.h"
#include "core/reduction/minimum_list.h"
#include "core/reduction/standard_reduction.h"
#include "fuzz_lottery.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

namespace {

using namespace sorvanta;

void reduceBothWays(const LineList& lines, const LotteryDefinition& lot) {
    if (lines.empty()) return;
    const std::atomic<bool> running{true};
    LineList standardInput;
    LineList minimumInput;
    int taken = 0;
    for (const Line& line : lines) {
        if (++taken > 300) break;
        standardInput.append(line, nullptr);
        minimumInput.append(line, nullptr);
    }
    StandardReductionSettings standard;
    standard.ballsDrawn = lot.ballsDrawn;
    standard.highestNumber = lot.highestNumber;
    standard.numbersCorrect = 2;
    standard.passes = 2;
    standard.seed = 1;
    standard.threads = 1;
    runStandardReduction(standardInput, standard, {}, running);

    MinimumListSettings minimum;
    minimum.ballsDrawn = lot.ballsDrawn;
    minimum.highestNumber = lot.highestNumber;
    minimum.numbersCorrect = 2;
    minimum.threads = 1;
    if (auto run = MinimumListRun::prepare(minimumInput, minimum, nullptr))
        run->execute(Progress{&running});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const LotteryDefinition lot = fuzz::lotteryFromByte(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> fileLines = splitTextLines(text);
    MemoryFileSystem fs;
    fs.files["Kellines.fuzz"] = text;
    ScriptedPrompt prompt;
    for (const std::string& title : lineSetTitles(fileLines)) {
        LineList fromText;
        readLineSetSection(fileLines, title, lot, prompt, fromText);
        LineList fromFile;
        readLineSetSection(fs, "Kellines.fuzz", title, lot, fromFile);
        // The two readers read the same lines.
        if (fromText.count() != fromFile.count()) __builtin_trap();
        reduceBothWays(fromFile, lot);
    }
    return 0;
}
