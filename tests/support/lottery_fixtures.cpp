#include "support/lottery_fixtures.h"

#include <algorithm>
#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta::testing {

LotteryDefinition makeLottery(const std::string& stem, const std::string& name, int highest,
                              int balls, int bonus, bool separateBonusSet, int bonusSetSize) {
    LotteryDefinition lot;
    std::memset(&lot, 0, sizeof lot);
    setFieldText(lot.name, name);
    setFieldText(lot.historyFile, stem + ".hst");
    lot.highestNumber = highest;
    lot.ballsDrawn = balls;
    lot.bonusBallsDrawn = bonus;
    lot.separateBonusSet = separateBonusSet ? 1 : 0;
    lot.bonusSetSize = bonus == 0 ? 0 : separateBonusSet ? bonusSetSize : highest;
    lot.prizeFlags = 0x20 | 0x80 | 0x200 | jackpotBit(balls, 0);
    if (bonus > 0) lot.prizeFlags |= 0x400;
    setFieldText(lot.currencySign, "$");
    lot.currencyBefore = 1;
    setFieldText(lot.filterFile, strprintf("vandor.f%02d", highest));
    return lot;
}

DrawList makeDraws(const LotteryDefinition& lot, int count) {
    DrawList draws;
    int day = dayNumber({2, 3, 2024});
    for (int i = 0; i < count; ++i, day -= 7) {
        DrawRecord r = emptyDrawRecord();
        setFieldText(r.date, formatDate(dateOfDayNumber(day), kDayFirst));
        std::vector<int> numbers;
        for (int j = 0; numbers.size() < static_cast<size_t>(lot.ballsDrawn); ++j) {
            const int n = (i * 7 + j * 11) % lot.highestNumber + 1;
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
        }
        std::sort(numbers.begin(), numbers.end());
        for (size_t j = 0; j < numbers.size(); ++j)
            r.numbers[j] = static_cast<std::int16_t>(numbers[j]);
        const int bonusTop = lot.bonusSetSize > 0 ? lot.bonusSetSize : lot.highestNumber;
        for (int b = 0; b < lot.bonusBallsDrawn; ++b)
            r.bonus[b] = static_cast<std::int16_t>((i * 3 + b * 5) % bonusTop + 1);
        draws.push_back(r);
    }
    return draws;
}

void writeLotteryFiles(FileSystem& fs, const LotteryDefinition& lot, const DrawList* draws) {
    UserFilterBlock block;
    std::memset(&block, 0, sizeof block);
    writeWholeFile(fs, lotteryFileName(lot),
                   serializeLotteryRecord(lot) + serializeUserFilterBlock(block));
    if (draws)
        writeWholeFile(fs, fieldText(lot.historyFile), serializeHistory(lot, kDayFirst, *draws));
}

}  // namespace sorvanta::testing
