#include "core/lottery/lottery_settings.h"

#include <cstring>
#include <vector>

#include "core/app/numbered_strings.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta {

bool prizeCategoryEnabled(int index, int balls, int bonusBalls, bool separate, int jackpotBonus) {
    if (index < 0 || index >= kPrizeCategoryCount) return false;
    const PrizeCategory& c = prizeCategories()[static_cast<size_t>(index)];
    if (c.bonus == 0) {
        if (c.correct == 5) return !(balls == 5 && jackpotBonus == 0);
        if (c.correct == 6) return balls == 6 && jackpotBonus != 0;
        return true;
    }
    if (c.bonus == 1) {
        if (bonusBalls < 1) return false;
        if (c.correct <= 4) return true;
        if (c.correct == 5) return balls == 6 || jackpotBonus == 2;
        return balls == 6 && jackpotBonus == 2;
    }
    // "+ 2 bonus balls" column.
    if (bonusBalls != 2 || !separate) return false;
    if (c.correct <= 4) return true;
    return balls == 6;
}

bool jackpotChoiceEnabled(int jackpotBonus, int bonusBallsDrawn) {
    return jackpotBonus == 0 || (jackpotBonus == 1 && bonusBallsDrawn >= 1) ||
           (jackpotBonus == 2 && bonusBallsDrawn == 2);
}

LotterySettingsCheck checkLotterySettings(const LotterySettingsInput& in, bool newLottery,
                                          FileSystem& fs) {
    LotterySettingsCheck result;
    auto fail = [&](int id) {
        result.failed = true;
        result.stringId = id;
        result.message = std::string(numberedString(id));
        return result;
    };
    if (in.bonusBallsDrawn > 0) {
        bool anyBonus = false;
        for (int i = 6; i < kPrizeCategoryCount; ++i)
            if (in.categoryBits & prizeCategories()[static_cast<size_t>(i)].bit) anyBonus = true;
        if (!anyBonus) return fail(27);
    }
    for (char c : in.typedFileName) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            result.failed = true;
            result.message = kMultibyteFileNameText;
            return result;
        }
    }
    const std::string stem = lotteryStemFromTyped(in.typedFileName);
    if (stem.empty()) return fail(240);
    if (in.name.empty()) return fail(135);
    if (in.currencySign.empty()) return fail(177);
    if (newLottery && fs.exists(stem + ".kel")) return fail(134);
    return result;
}

std::string defaultFilterFile(int highestNumber) {
    return strprintf("vandor.f%02d", highestNumber);
}

bool applyLotterySettings(LotteryDefinition& r, const LotterySettingsInput& in, bool newLottery) {
    const int oldHighest = r.highestNumber;
    const int oldBalls = r.ballsDrawn;
    const int oldBonusSet = r.bonusSetSize;

    const std::string stem = lotteryStemFromTyped(in.typedFileName);
    setFieldText(r.historyFile, stem + ".hst");
    setFieldText(r.name, in.name);
    r.highestNumber = in.highestNumber;
    r.ballsDrawn = in.ballsDrawn;
    r.separateBonusSet = in.bonusBallsDrawn > 0 && in.separateBonusSet ? 1 : 0;
    r.multipleDailyDraws = in.multipleDailyDraws ? 1 : 0;
    r.bonusBallsDrawn = in.bonusBallsDrawn;
    r.currencyBefore = in.currencyBefore ? 1 : 0;
    if (in.bonusBallsDrawn == 0)
        r.bonusSetSize = 0;
    else
        r.bonusSetSize = in.separateBonusSet ? in.bonusSetSize : in.highestNumber;

    std::uint32_t categoryMask = 0;
    for (const auto& c : prizeCategories()) categoryMask |= c.bit;
    r.prizeFlags = (r.prizeFlags & ~categoryMask) | (in.categoryBits & categoryMask);
    r.prizeFlags = (r.prizeFlags & ~kJackpotBits) | jackpotBit(in.ballsDrawn, in.jackpotBonus);
    setFieldText(r.currencySign, in.currencySign);
    r.playDays() = normalisePlayDays(in.playDays);
    const auto counts =
        computeOuterCounts(r.coupon.outerMarks, r.highestNumber, r.ballsDrawn);
    for (size_t k = 0; k < counts.size(); ++k) r.coupon.outerCounts[k] = counts[k];
    if (newLottery) setFieldText(r.filterFile, defaultFilterFile(in.highestNumber));
    return oldHighest != r.highestNumber || oldBalls != r.ballsDrawn ||
           oldBonusSet != r.bonusSetSize;
}

PrizeList parsePrizeList(std::string_view list, int balls, int bonusBalls, bool separate) {
    PrizeList out;
    struct Item {
        int correct, bonus;
    };
    std::vector<Item> items;
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t comma = list.find(',', pos);
        if (comma == std::string_view::npos) comma = list.size();
        std::string token;
        for (char c : list.substr(pos, comma - pos))
            if (c != ' ') token += c;
        pos = comma + 1;
        if (token.empty()) continue;
        int correct = -1, bonus = 0;
        if (token.size() == 1 && token[0] >= '0' && token[0] <= '6') {
            correct = token[0] - '0';
        } else if (token.size() == 3 && token[0] >= '0' && token[0] <= '6' && token[1] == '+' &&
                   token[2] >= '1' && token[2] <= '2') {
            correct = token[0] - '0';
            bonus = token[2] - '0';
        }
        if (correct < 0 || (correct == 0 && bonus == 0) || correct > balls) {
            out.error = "'" + token + "' is not a prize category of this lottery";
            return out;
        }
        items.push_back({correct, bonus});
    }
    if (items.empty()) {
        out.error = "the prize list is empty";
        return out;
    }
    Item top = items.front();
    for (const Item& it : items)
        if (it.correct > top.correct || (it.correct == top.correct && it.bonus > top.bonus)) top = it;
    if (top.correct != balls) {
        out.error = strprintf("the top prize category must be all %d numbers correct", balls);
        return out;
    }
    if (!jackpotChoiceEnabled(top.bonus, bonusBalls)) {
        out.error = strprintf("a jackpot of %d + %d bonus needs %d bonus balls", top.correct,
                              top.bonus, top.bonus);
        return out;
    }
    out.jackpotBonus = top.bonus;
    for (const Item& it : items) {
        if (it.correct == top.correct && it.bonus == top.bonus) continue;
        int index = -1;
        for (const auto& c : prizeCategories())
            if (c.correct == it.correct && c.bonus == it.bonus) index = c.index;
        if (index < 0 || !prizeCategoryEnabled(index, balls, bonusBalls, separate, top.bonus)) {
            out.error = strprintf("category %d%s cannot be paid by this lottery", it.correct,
                                  it.bonus ? strprintf("+%d", it.bonus).c_str() : "");
            return out;
        }
        out.categoryBits |= prizeCategories()[static_cast<size_t>(index)].bit;
    }
    return out;
}

std::string prizeListText(const LotteryDefinition& r) {
    std::string out;
    for (int correct = 0; correct <= 6; ++correct) {
        for (int bonus = 0; bonus <= 2; ++bonus) {
            for (const auto& c : prizeCategories()) {
                if (c.correct != correct || c.bonus != bonus || !(r.prizeFlags & c.bit)) continue;
                if (!out.empty()) out += ',';
                out += bonus ? strprintf("%d+%d", correct, bonus) : strprintf("%d", correct);
            }
        }
    }
    if (r.prizeFlags & kJackpotBits) {
        if (!out.empty()) out += ',';
        const int b = jackpotBonus(r.prizeFlags);
        out += b ? strprintf("%d+%d", r.ballsDrawn, b) : strprintf("%d", r.ballsDrawn);
    }
    return out;
}

LotteryDefinition newLotteryRecord(const LotterySettingsInput& input) {
    LotteryDefinition r;
    std::memset(&r, 0, sizeof r);
    applyLotterySettings(r, input, true);
    return r;
}

}  // namespace sorvanta
