// The results-file reader, layout detection and import plan: any bytes read
// for a lottery of any shape, then committed; the merged history must be what
// its file holds, and its CSV export must plan again without a problem.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/history/history_file.h"
#include "core/results/results_import.h"
#include "fuzz_lottery.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvanta;
    if (size < 2) return 0;
    MemoryFileSystem fs;
    ScriptedPrompt prompt;
    const LotteryDefinition lottery = fuzz::lotteryFromByte(data[0]);
    const int dateOrder = (data[1] & 1) ? 2 : 1;
    for (int i = 0; i < 4; ++i) prompt.queueChoice((data[1] >> 1) % 5 - 1);
    fs.files["in.csv"] = std::string(reinterpret_cast<const char*>(data) + 2, size - 2);
    ResultsImportRequest request;
    request.path = "in.csv";
    request.layout.preferMonthFirst = (data[1] & 2) != 0;
    DrawList draws;
    const CalendarDate today{1, 1, 2030};
    const ResultsPlan plan = planResultsImport(fs, request, lottery, dateOrder, draws, today);
    planSummary(plan);
    const ResultsImportResult r =
        commitResultsImport(HistoryImportTarget{fs, prompt, lottery, dateOrder, draws}, plan,
                            HistoryMerge::Duplicates::Ask);
    if (r.outcome == ResultsImportResult::Outcome::Imported) {
        DrawList loaded;
        loadHistory(fs, prompt, lottery, dateOrder, {}, loaded);
        if (loaded.size() != draws.size()) __builtin_trap();
        fs.files["out.csv"] = resultsCsvText(lottery, draws, dateOrder);
        request.path = "out.csv";
        const ResultsPlan back = planResultsImport(fs, request, lottery, dateOrder, {}, today);
        if (draws.size() >= 3 && !back.problem.empty()) __builtin_trap();
    }
    return 0;
}
