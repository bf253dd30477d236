#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_definition.h"

namespace sorvanta {

// The prize columns of results files: which prize category of the lottery a
// column's header names, and the lottery's categories in the order of prize
// ranks (rank 1 = the jackpot).

// A prize category of a lottery: its slot in a draw record (0..18 for the
// ordinary categories, kJackpotSlot for the jackpot), the numbers it needs and
// the chance that one line wins it.
struct RankedCategory {
    int slot = 0;
    int correct = 0;
    int bonus = 0;
    double chance = 0.0;
};

// The categories the lottery pays, the jackpot first and then the others from
// the rarest to the most frequent win, which is how lotteries number their
// prize ranks ("rank 1", "rang 2", "division 3"...).
std::vector<RankedCategory> rankedPrizeCategories(const LotteryDefinition& lottery);

// The short name of a slot in results files: "6", "5+1", "0+2", "Jackpot";
// English for the files and the command line, UTF-8 in the user's language for
// the window.
std::string prizeSlotName(int slot, TextLanguage language = TextLanguage::English);
// The slot a category name stands for in `lottery`: "5+1", "5 + 1", "6",
// "jackpot"; the category of the jackpot's numbers is the jackpot. nullopt
// when the text names no category or one the record has no slot for.
std::optional<int> parsePrizeSlot(std::string_view text, const LotteryDefinition& lottery);

// What a header says about a prize column.
struct PrizeHeader {
    enum class Kind { None, Winners, Amount };
    Kind kind = Kind::None;
    int rank = 0;   // "rang 3", "rank 3", "division 3": 3
    int slot = -1;  // a category named outright ("5+1 winners", "Match 6")
    bool jackpot = false;
    bool excluded = false;   // a second draw, codes or a side game: not this draw's prizes
    bool preferred = false;  // "en europe", "total": preferred to a regional count
};
// `words` is a headerWords text.
PrizeHeader classifyPrizeHeader(std::string_view words, const LotteryDefinition& lottery);

}  // namespace sorvanta
