#pragma once

#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The lotteries the program brings along: well-known real games (with empty
// histories) and one demonstration lottery with a simulated history. They are
// described here as a table and turned into byte-exact lottery and history
// files when a data folder is used for the first time.
struct BundledLottery {
    const char* stem;  // file stem: the lottery file is stem + ".kel"
    const char* name;  // code page 1252 text
    int highestNumber;
    int ballsDrawn;
    int bonusBallsDrawn;
    bool separateBonusSet;  // bonus balls from a set of their own
    int bonusSetSize;       // with a separate set
    bool multipleDailyDraws;
    const char* currencySign;  // code page 1252 bytes ("\xA3" pound, "\x80" euro)
    bool currencyBefore;
    const char* prizes;  // prize list, jackpot last ("3,4,5,5+1,6")
    const char* rules;   // what the prize list follows, for the reader
};

// Every bundled lottery, in the order they are listed.
const std::vector<BundledLottery>& bundledLotteries();

// The stem of the demonstration lottery.
inline constexpr const char* kDemoLotteryStem = "demo649";

// The lottery record of a bundled lottery.
LotteryDefinition bundledLotteryRecord(const BundledLottery& lottery);
// Its history: empty for the real games, the simulated draws for the demonstration.
DrawList bundledLotteryHistory(const BundledLottery& lottery);

// Writes every bundled lottery whose lottery file is not already there: the
// lottery file (record and an empty user filter block) and its history file.
// Files that exist are left alone. Returns the stems written; false in `ok` (with
// `error`) when a write failed.
struct InstallResult {
    bool ok = true;
    FileError error;
    std::vector<std::string> installed;
};
InstallResult installBundledLotteries(FileSystem& fs);

}  // namespace sorvanta
