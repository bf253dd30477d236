#pragma once

#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta::testing {

// A valid lottery record with the given shape; stem "uk649" gives historyFile
// "uk649.hst" and filterFile "vandor.f49".
LotteryDefinition makeLottery(const std::string& stem, const std::string& name, int highest = 49,
                              int balls = 6, int bonus = 0, bool separateBonusSet = false,
                              int bonusSetSize = 0);

// `count` valid draws, newest first, one a week (Saturdays) back from 2 March
// 2024, with numbers that vary from draw to draw.
DrawList makeDraws(const LotteryDefinition& lottery, int count);

// Writes the lottery file (record and an empty user filter block) and, when
// `draws` is given, the history file.
void writeLotteryFiles(FileSystem& fs, const LotteryDefinition& lottery,
                       const DrawList* draws = nullptr);

}  // namespace sorvanta::testing
