#include "core/history/winning_line.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/base/number_field.h"
#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {

namespace {

using Kind = WinningLineField::Kind;

constexpr int kValuesTooLarge = 34;
constexpr int kInvalidDate = 36;
constexpr int kEntryExists = 37;
constexpr int kBefore1960 = 57;
constexpr int kFourDigitYear = 186;
constexpr int kFutureDate = 269;
constexpr int kLatestYear = 2038;
constexpr size_t kMoneyCharacters = 18;

int bonusFieldCount(const LotteryDefinition& lottery) {
    return std::clamp(static_cast<int>(lottery.bonusBallsDrawn), 0, 2);
}

WinningLineCheck fail(UserPrompt& prompt, std::string_view message, Kind kind, int index = 0) {
    prompt.inform(message, MessageIcon::Warning);
    WinningLineCheck check;
    check.failed = {kind, index};
    return check;
}

// Sorts the first `count` values (a plain insertion sort: at most six).
void sortAscending(std::array<int, 6>& values, int count) {
    for (int i = 1; i < count && i < 6; ++i)
        for (int j = i;
             j > 0 && values[static_cast<size_t>(j - 1)] > values[static_cast<size_t>(j)]; --j)
            std::swap(values[static_cast<size_t>(j - 1)], values[static_cast<size_t>(j)]);
}

bool isAfter(const CalendarDate& a, const CalendarDate& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
}

}  // namespace

WinningLineLayout winningLineLayout(const LotteryDefinition& lottery) {
    WinningLineLayout layout;
    layout.numberFields = lottery.ballsDrawn == 5 ? 5 : 6;
    layout.bonusFields = bonusFieldCount(lottery);
    layout.drawOfDay = lottery.multipleDailyDraws != 0;
    for (int slot = 0; slot < kPrizeSlotCount; ++slot)
        layout.slotEnabled[static_cast<size_t>(slot)] =
            slot == kJackpotSlot || (lottery.prizeFlags & prizeSlotBit(slot)) != 0;
    return layout;
}

WinningLineTexts newWinningLineTexts(const LotteryDefinition& lottery) {
    WinningLineTexts texts;
    if (lottery.multipleDailyDraws) texts.drawOfDay.assign(1, '1');
    return texts;
}

WinningLineTexts winningLineTexts(const DrawRecord& draw, const LotteryDefinition& lottery) {
    const WinningLineLayout layout = winningLineLayout(lottery);
    WinningLineTexts texts;
    texts.date = fieldText(draw.date);
    if (layout.drawOfDay) texts.drawOfDay = strprintf("%d", draw.drawOfDay);
    for (int i = 0; i < layout.numberFields; ++i)
        texts.numbers[static_cast<size_t>(i)] = strprintf("%02d", draw.numbers[i]);
    for (int i = 0; i < layout.bonusFields; ++i)
        texts.bonus[static_cast<size_t>(i)] = strprintf("%02d", draw.bonus[i]);
    for (int slot = 0; slot < kPrizeSlotCount; ++slot) {
        if (!layout.slotEnabled[static_cast<size_t>(slot)]) continue;
        // 0 stands for a figure that is not known: the field stays empty.
        const PrizePair& pair = draw.prizes[slot];
        if (pair.winners != 0)
            texts.winners[static_cast<size_t>(slot)] = moneyText(lottery, pair.winners, false);
        if (pair.winnings != 0)
            texts.winnings[static_cast<size_t>(slot)] = moneyText(lottery, pair.winnings, true);
    }
    if (isRollover(draw, lottery))
        texts.winnings[kJackpotSlot] = std::string(numberedFieldText(str::kRollover));
    return texts;
}

std::optional<long long> parseMoneyText(std::string_view text) {
    if (text.empty() || text == numberedFieldText(str::kRollover)) return 0;
    text = text.substr(0, kMoneyCharacters);
    bool any = false;
    long long value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        any = true;
        value = value * 10 + (c - '0');  // at most 18 digits: no overflow
    }
    if (!any) return std::nullopt;
    return value;
}

std::string reformatMoneyText(std::string_view text, const LotteryDefinition& lottery,
                              bool isAmount) {
    if (text.empty() || text == numberedFieldText(str::kRollover)) return std::string(text);
    const std::optional<long long> value = parseMoneyText(text);
    if (!value) return {};
    return moneyText(lottery, isAmount ? storedAmount(lottery, *value) : *value, isAmount);
}

namespace {

bool isDateSeparator(char c) {
    return c == '/' || c == '-' || c == '.' || c == ' ';
}

// The part of a date being typed: what follows the last "/".
std::string_view currentDatePart(std::string_view text) {
    const size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

}  // namespace

DateTypingResult applyDateTypingAid(std::string_view before, std::string_view after,
                                    int slashesInserted) {
    DateTypingResult r{std::string(after), slashesInserted, false};
    if (after.empty()) {
        r.slashesInserted = 0;
        return r;
    }
    if (after.size() <= before.size()) return r;  // deleting or replacing: no aid
    const bool typedAtEnd =
        after.size() == before.size() + 1 && after.substr(0, before.size()) == before;
    const auto slashes = [](std::string_view t) { return std::count(t.begin(), t.end(), '/'); };
    if (typedAtEnd && isDateSeparator(after.back())) {
        // A typed separator ends the part being typed, as a "/"; one that would
        // leave a part empty (the aid already put the "/" there) or make a
        // fourth part is dropped.
        if (currentDatePart(before).empty() || slashes(before) >= 2)
            r.text = std::string(before);
        else
            r.text = std::string(before) + '/';
    } else if (typedAtEnd && currentDatePart(r.text).size() == 2 && slashes(r.text) < 2 &&
               r.slashesInserted < 2 && std::isdigit(static_cast<unsigned char>(r.text.back()))) {
        r.text += '/';
        ++r.slashesInserted;
    }
    // Complete once the year has its four digits.
    r.moveOn = slashes(r.text) == 2 && currentDatePart(r.text).size() >= 4;
    return r;
}

WinningLineCheck checkWinningLine(const WinningLineTexts& texts, const LotteryDefinition& lottery,
                                  int dateOrder, const DrawList& draws, const DrawRecord* edited,
                                  const CalendarDate& today, UserPrompt& prompt) {
    const WinningLineLayout layout = winningLineLayout(lottery);

    // 1. The date.
    int first = 0, second = 0, year = 0;
    char sep1 = 0, sep2 = 0;
    const int read =
        std::sscanf(texts.date.c_str(), "%d%c%d%c%d", &first, &sep1, &second, &sep2, &year);
    if (read == 5 && year < 1960)
        return fail(prompt, numberedString(year <= 99 ? kFourDigitYear : kBefore1960), Kind::Date);
    CalendarDate date = dateOrder == kMonthFirst ? CalendarDate{second, first, year}
                                                 : CalendarDate{first, second, year};
    if (read != 5 || sep1 != '/' || sep2 != '/' || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > daysInMonth(date.month, date.year) || year > kLatestYear)
        return fail(prompt, numberedString(kInvalidDate), Kind::Date);
    if (isAfter(date, today)) return fail(prompt, numberedString(kFutureDate), Kind::Date);
    const std::string dateText = formatDate(date, dateOrder);

    int drawOfDay = 0;
    if (layout.drawOfDay) {
        drawOfDay = numberFieldValue(texts.drawOfDay);
        if (drawOfDay < 1 || drawOfDay > 9)
            return fail(prompt, numberedString(str::kInvalidValue), Kind::DrawOfDay);
    }
    const int key = dateKey(dateText, drawOfDay, dateOrder);
    const int editedKey = edited ? dateKey(edited->date, edited->drawOfDay, dateOrder) : -1;
    if (key != editedKey) {
        for (const DrawRecord& d : draws) {
            if (dateKey(d.date, d.drawOfDay, dateOrder) != key) continue;
            std::string label = dateText;
            if (layout.drawOfDay) label += strprintf("-%d", drawOfDay);
            return fail(prompt, formatNumbered(kEntryExists, label.c_str()), Kind::Date);
        }
    }

    // 2. The numbers: ranges first, then numbers entered twice.
    std::array<int, 6> numbers{};
    std::array<int, 2> bonus{};
    for (int i = 0; i < layout.numberFields; ++i) {
        const int n = numberFieldValue(texts.numbers[static_cast<size_t>(i)]);
        if (n < 1 || n > lottery.highestNumber)
            return fail(prompt, numberedString(str::kInvalidValue), Kind::Number, i);
        numbers[static_cast<size_t>(i)] = n;
    }
    for (int i = 0; i < layout.bonusFields; ++i) {
        const int n = numberFieldValue(texts.bonus[static_cast<size_t>(i)]);
        if (n < 1 || n > lottery.bonusSetSize)
            return fail(prompt, numberedString(str::kInvalidValue), Kind::Bonus, i);
        bonus[static_cast<size_t>(i)] = n;
    }
    const RepeatedNumber twice = findRepeatedNumber(
        std::span<const int>(numbers.data(), static_cast<size_t>(layout.numberFields)),
        std::span<const int>(bonus.data(), static_cast<size_t>(layout.bonusFields)), lottery);
    if (twice.found)
        return fail(prompt, numberedString(str::kSameNumberTwice),
                    twice.inBonus ? Kind::Bonus : Kind::Number, twice.index);
    sortAscending(numbers, layout.numberFields);

    // 3. The money fields.
    WinningLineCheck check;
    check.draw = edited ? *edited : emptyDrawRecord();
    for (int slot = 0; slot < kPrizeSlotCount; ++slot) {
        if (!layout.slotEnabled[static_cast<size_t>(slot)]) continue;
        const long long winners =
            parseMoneyText(texts.winners[static_cast<size_t>(slot)]).value_or(0);
        if (winners > kMaxMoneyValue)
            return fail(prompt, numberedString(kValuesTooLarge), Kind::Winners, slot);
        const long long winnings = storedAmount(
            lottery, parseMoneyText(texts.winnings[static_cast<size_t>(slot)]).value_or(0));
        if (winnings > kMaxMoneyValue)
            return fail(prompt, numberedString(kValuesTooLarge), Kind::Winnings, slot);
        check.draw.prizes[slot] = {static_cast<std::int32_t>(winners),
                                   static_cast<std::int32_t>(winnings)};
    }

    setFieldText(check.draw.date, dateText);
    check.draw.drawOfDay = drawOfDay;
    for (int i = 0; i < 6; ++i)
        check.draw.numbers[i] = static_cast<std::int16_t>(
            i < layout.numberFields ? numbers[static_cast<size_t>(i)] : 0);
    for (int i = 0; i < 2; ++i)
        check.draw.bonus[i] =
            static_cast<std::int16_t>(i < layout.bonusFields ? bonus[static_cast<size_t>(i)] : 0);
    return check;
}

}  // namespace sorvanta
