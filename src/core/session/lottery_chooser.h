#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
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
    bool hasDraws = false;  // its history holds at least one draw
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

// The line the chooser starts on: the first, the lottery opened most often,
// unless no lottery was opened before (a first start); then the first lottery
// with draws (the demonstration lottery), so that a new user starts where every
// window has figures to show. -1 for an empty list.
int preselectedChooserRow(const std::vector<ChooserEntry>& entries);

}  // namespace sorvanta
