// The history file reader: any bytes as a history file of any lottery shape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "core/history/history_file.h"
#include "fuzz_lottery.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvanta;
    if (size < 1) return 0;
    const LotteryDefinition lot = fuzz::lotteryFromByte(data[0]);
    MemoryFileSystem fs;
    fs.files["fuzz.hst"] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    ScriptedPrompt prompt;
    for (int order : {1, 2}) {
        DrawList draws;
        loadHistory(fs, prompt, lot, order, {}, draws);
        // What loads must save and load back to the same draws.
        static_cast<void>(saveHistory(fs, prompt, lot, order, draws));
        DrawList again;
        LoadHistoryOptions all;
        all.ignorePlayDays = true;
        loadHistory(fs, prompt, lot, order, all, again);
        if (lot.playDays() == 0 && again.size() != draws.size()) __builtin_trap();
        LoadHistoryOptions selected;
        selected.selected = SelectedRange{0, 1 << 30};
        loadHistory(fs, prompt, lot, order, selected, again);
        newestDrawOf(fs, lot);
        fs.files["fuzz.hst"] = std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
    }
    return 0;
}
