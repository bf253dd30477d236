#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/user_prompt.h"
#include "core/history/draw_date.h"
#include "core/history/draw_record.h"
#include "core/lottery/lottery_definition.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta {

// The Winning Line Editor's model: the texts of its fields, which fields a
// lottery shows, the typing aids and the checks of "&Save". The dialog only
// shows these texts and puts the focus where a check failed.

// The texts of the editor's fields. The money fields are by prize slot (record
// offset 32 + 8 slot; slot 19 is the jackpot), as the prize pairs are stored.
struct WinningLineTexts {
    std::string date;
    std::string drawOfDay;
    std::array<std::string, 6> numbers;
    std::array<std::string, 2> bonus;
    std::array<std::string, kPrizeSlotCount> winners;
    std::array<std::string, kPrizeSlotCount> winnings;
};

// One field of the editor; `index` is the number (0..5), the bonus number (0..1)
// or the prize slot (0..19) of the field.
struct WinningLineField {
    enum class Kind { None, Date, DrawOfDay, Number, Bonus, Winners, Winnings };
    Kind kind = Kind::None;
    int index = 0;
    friend bool operator==(const WinningLineField&, const WinningLineField&) = default;
};

// What the editor shows for a lottery: 5 or 6 number fields, 0..2 bonus fields
// (the "Bonus:" label goes with them), the "Draw:" field with multiple daily
// draws, and the money pairs enabled by the lottery's prizeFlags (the jackpot
// pair always).
struct WinningLineLayout {
    int numberFields = 6;
    int bonusFields = 0;
    bool drawOfDay = false;
    std::array<bool, kPrizeSlotCount> slotEnabled{};
};
WinningLineLayout winningLineLayout(const LotteryDefinition& lottery);

// A new draw: every field empty, the draw of day "1" with multiple daily draws.
WinningLineTexts newWinningLineTexts(const LotteryDefinition& lottery);
// An existing draw: its date and draw of day, its numbers as "%02d", and the
// money values of the enabled pairs (counts and amounts with "," groups, the
// jackpot winnings "Rollover" for a rollover draw); disabled pairs and values
// of 0 (not known) stay empty.
WinningLineTexts winningLineTexts(const DrawRecord& draw, const LotteryDefinition& lottery);

// The largest value a money field takes (a winner count, or an amount as stored).
inline constexpr long long kMaxMoneyValue = 2'000'000'000;

// The value of a money field: 0 for an empty text and for "Rollover"; otherwise
// every character but the digits of the first 18 characters is dropped (so
// "1.234.567" and "1,234,567" both read 1234567) and the rest is the value;
// nullopt when no digit is left.
std::optional<long long> parseMoneyText(std::string_view text);
// The text a money field shows once it loses the focus: empty and "Rollover"
// stay; a value is shown again as a count or, for winnings, as the amount that
// will be stored, with the currency sign; a text without digits is emptied.
std::string reformatMoneyText(std::string_view text, const LotteryDefinition& lottery,
                              bool isAmount);

// The date typing aid. `before` and `after` are the field's text before and
// after the user's edit; `slashesInserted` counts the "/" the aid added to this
// date. While the text grows by typing, a "/" follows a day or month of two
// digits (at most twice per date); a typed separator ("/", "-", "." or space)
// ends a day or month of one digit as a "/", and is dropped where the aid
// already put one. Once the year has four digits the focus moves on. An
// emptied field starts a new date.
struct DateTypingResult {
    std::string text;
    int slashesInserted = 0;
    bool moveOn = false;
};
DateTypingResult applyDateTypingAid(std::string_view before, std::string_view after,
                                    int slashesInserted);

// The outcome of "&Save": the field whose check failed (its message was shown),
// or the draw to store.
struct WinningLineCheck {
    WinningLineField failed;  // Kind::None when the draw is good
    DrawRecord draw{};
    bool ok() const { return failed.kind == WinningLineField::Kind::None; }
};

// The checks of "&Save", in this order, the first failure showing its message:
// 1. the date, read as "%d%c%d%c%d" in `dateOrder`: fewer than three numbers
//    with their separators, separators other than "/", a month outside 1..12, a
//    day outside the month or a year above 2038 give string 36; but first a year
//    before 1960 gives string 186 when it has at most two digits, else string 57;
//    a date after `today` gives string 269; with multiple daily draws the draw of
//    day must be 1..9 (string 272); a draw of the list with the same date and
//    draw of day, other than the draw being edited, gives string 37;
// 2. each number from 1 to highestNumber and each bonus number from 1 to
//    bonusSetSize, else string 272; a number equal to an earlier one (bonus
//    numbers among themselves, and with main-set bonus balls also against the
//    numbers) gives string 35 on the later field;
// 3. the money fields in the order of the prize pairs (winners, then winnings;
//    the jackpot last): a value above 2,000,000,000 (winnings as stored) gives
//    string 34.
// The draw gets the date rewritten "%02d/%02d/%04d" in `dateOrder`, the draw of
// day (0 without multiple daily draws), the numbers ascending, the bonus numbers
// in their order and the money values. The pairs the lottery does not pay keep
// the values of `edited` (zero for a new draw). `edited` is the draw being
// edited, null for a new one.
WinningLineCheck checkWinningLine(const WinningLineTexts& texts, const LotteryDefinition& lottery,
                                  int dateOrder, const DrawList& draws, const DrawRecord* edited,
                                  const CalendarDate& today, UserPrompt& prompt);

}  // namespace sorvanta
