#include "core/lottery/prize_list.h"

#include <vector>

#include "core/base/numbered_strings.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta {
namespace {

// Whether the dialog enables category `index` for this form.
bool categoryEnabled(const LotterySettingsEnabling& e, int index) {
    if (index <= 5) return e.numbers[static_cast<size_t>(index + 1)];
    if (index <= 12) return e.plusOne[static_cast<size_t>(index - 6)];
    return e.plusTwo[static_cast<size_t>(index - 13)];
}

std::string categoryText(int correct, int bonus) {
    return bonus ? strprintf("%d+%d", correct, bonus) : strprintf("%d", correct);
}

}  // namespace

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
        if (it.correct > top.correct || (it.correct == top.correct && it.bonus > top.bonus))
            top = it;
    if (top.correct != balls) {
        out.error = strprintf("the top prize category must be all %d numbers correct", balls);
        return out;
    }

    LotterySettingsForm form;
    form.isNew = true;
    form.ballsDrawn = balls;
    form.bonusBallsDrawn = bonusBalls;
    form.separateBonusSet = separate;
    form.jackpotBonus = top.bonus;
    const LotterySettingsEnabling enabled = lotterySettingsEnabling(form);
    if ((top.bonus == 1 && !enabled.jackpotPlus1) || (top.bonus == 2 && !enabled.jackpotPlus2)) {
        out.error = strprintf("a jackpot of %s needs %d bonus balls",
                              categoryText(top.correct, top.bonus).c_str(), top.bonus);
        return out;
    }
    out.jackpotBonus = top.bonus;
    for (const Item& it : items) {
        if (it.correct == top.correct && it.bonus == top.bonus) continue;
        int index = -1;
        for (const auto& c : prizeCategories())
            if (c.correct == it.correct && c.bonus == it.bonus) index = c.index;
        if (index < 0 || !categoryEnabled(enabled, index)) {
            out.error = "category " + categoryText(it.correct, it.bonus) +
                        " cannot be paid by this lottery";
            return out;
        }
        out.categories[static_cast<size_t>(index)] = true;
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
                out += categoryText(correct, bonus);
            }
        }
    }
    if (r.prizeFlags & kJackpotBits) {
        if (!out.empty()) out += ',';
        out += categoryText(r.ballsDrawn, jackpotBonus(r.prizeFlags));
    }
    return out;
}

LotteryDefinition newLotteryRecord(const LotterySettingsForm& form) {
    LotteryDefinition record{};
    fillLotteryRecord(form, record);
    return record;
}

}  // namespace sorvanta
