// The .kel reader: any bytes as a lottery file, then the record put to use.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/base/file_system.h"
#include "core/base/user_prompt.h"
#include "core/history/draw_record.h"
#include "core/history/history_text.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_list.h"
#include "support/memory_file_system.h"
#include "support/scripted_prompt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvanta;
    MemoryFileSystem fs;
    // Most inputs would fail the stem check; let the record's own stem decide.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string name = "fuzz.kel";
    if (auto rec = parseLotteryRecord(bytes)) name = historyStem(*rec) + ".kel";
    if (name.find('/') != std::string::npos || name == ".kel") name = "fuzz.kel";
    fs.files[name] = bytes;
    ScriptedPrompt prompt;
    LotteryDefinition lot{};
    if (readLotteryRecord(fs, prompt, name, lot) != ReadLotteryResult::Ok) {
        // An invalid file is deleted; a sound record under another file name is kept.
        const auto rec = parseLotteryRecord(bytes);
        const bool kept = rec && checkLotteryRecord(*rec, name) == LotteryRecordFault::OtherStem;
        if (fs.exists(name) != kept) __builtin_trap();
        return 0;
    }
    readUserFilterBlock(fs, name);
    hasInnerOuterData(lot);
    computeOuterCounts(lot.coupon.outerMarks, lot.highestNumber, lot.ballsDrawn);
    lot.totalLines();
    moneyText(lot, 1234567, true);
    prizeListText(lot);
    historyFormatExplanation(lot, 1);
    DrawRecord d = emptyDrawRecord();
    historyTextLine(d, lot);
    validateDrawRecord(d, lot);
    isRollover(d, lot);
    (void)saveCurrentLottery(fs, lot, readUserFilterBlock(fs, name));
    LotteryDefinition again{};
    if (readLotteryRecord(fs, prompt, name, again) != ReadLotteryResult::Ok) __builtin_trap();
    return 0;
}
