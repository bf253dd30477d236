// The history text importer: any text imported into a small history of any
// lottery shape, answering every question with OK and every choice in turn.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "core/history/history_file.h"
#include "core/history/history_text.h"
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
    // One existing draw, so duplicate dates are asked about.
    DrawRecord d = emptyDrawRecord();
    setFieldText(d.date, "01/02/2003");
    d.drawOfDay = lottery.multipleDailyDraws ? 1 : 0;
    for (int i = 0; i < lottery.ballsDrawn; ++i) d.numbers[i] = static_cast<std::int16_t>(i + 1);
    for (int i = 0; i < lottery.bonusBallsDrawn; ++i) d.bonus[i] = static_cast<std::int16_t>(i + 1);
    DrawList draws = {d};
    fs.files["in.txt"] = std::string(reinterpret_cast<const char*>(data) + 2, size - 2);
    const HistoryImportResult r =
        importHistoryText(HistoryImportTarget{fs, prompt, lottery, dateOrder, draws}, "in.txt",
                          CalendarDate{1, 1, 2030});
    if (r.outcome == HistoryImportResult::Outcome::Imported) {
        // The merged history is what the file holds and exports again.
        DrawList loaded;
        loadHistory(fs, prompt, lottery, dateOrder, {}, loaded);
        if (loaded.size() != draws.size()) __builtin_trap();
        historyText(draws, lottery);
    }
    return 0;
}
