#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/file_system.h"
#include "core/app/settings_store.h"
#include "core/app/user_prompt.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// One line of the lottery chooser.
struct ChooserEntry {
    bool separator = false;  // the line of dashes between used and never-opened lotteries
    std::string fileName;    // "uk659.kel"
    LotteryDefinition record{};
    // The lottery name (code page 1252) and the newest draw on file: its date in
    // the date order, with "-n" for lotteries with multiple daily draws, or "No
    // history data" (string 197).
    std::string name;
    std::string newestDraw;
};

// The text of the separator line.
inline constexpr const char* kChooserSeparatorText =
    "--------------------------------------------------------------";

// Reads every "*.kel" file of the data folder (invalid ones are reported with
// string 273 and deleted), orders the lotteries by openCount descending and equal
// counts by name in ascending byte order, and puts a separator between the last
// lottery opened before and the first never opened. When the open counts add up
// to more than 1.5 times the number of lotteries, every positive count drops by 1
// in its file (the rest of each file is kept) and in the entries.
std::vector<ChooserEntry> loadChooserEntries(FileSystem& fs, UserPrompt& prompt, int dateOrder);

// The selectable line after moving `step` lines (+1 Down, -1 Up, or a page) from
// `current`: the separator is skipped in the direction of the move; single steps
// wrap from the last line to the first and back, page steps stop at the ends.
int chooserMove(const std::vector<ChooserEntry>& entries, int current, int step);

// The structure-changed flag of a lottery switch: the highest number, the balls
// drawn or the bonus set size differ.
bool structureDiffers(const LotteryDefinition& before, const LotteryDefinition& after);

// What choosing a lottery (or confirming Lottery Settings) records: the setting
// Settings/CurrentLottery (the lottery file name) and, for the companion screen
// saver, LotterySize in the section "Screen Saver.Pelarind" of "Control.ini".
void recordCurrentLotteryChoice(SettingsStore& settings, FileSystem& fs,
                                const LotteryDefinition& lottery);

}  // namespace sorvanta
