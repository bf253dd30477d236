#include "core/lottery/lottery_settings_form.h"

#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/base/translation.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"

namespace sorvanta {
namespace {

constexpr const char* kMultipleDailyWarning =
    "Warning: Errors will arise when reading data for\nthis lottery if it has a single draw in a "
    "day and\nthe multiple daily draws option is set.\n\nAre you sure that this lottery has "
    "multiple\ndaily draws?";
constexpr const char* kMultibyteFileName = "Multibyte characters are not allowed in file names.";

inline constexpr int kEnterFileName = 240;
inline constexpr int kEnterLotteryName = 135;
inline constexpr int kEnterCurrencySign = 177;
inline constexpr int kNameInUse = 134;
inline constexpr int kBonusCategoriesMissing = 27;

std::array<bool, 19> categoriesOf(std::uint32_t flags) {
    std::array<bool, 19> c{};
    for (const auto& cat : prizeCategories()) c[static_cast<size_t>(cat.index)] = flags & cat.bit;
    return c;
}

// True when the UTF-8 text holds a character that code page 1252 has no byte for.
bool hasCharacterOutsideCodePage(const std::string& utf8) {
    const std::string bytes = utf8ToLatin1(utf8);
    size_t questionMarks = 0;
    for (char c : utf8)
        if (c == '?') ++questionMarks;
    size_t after = 0;
    for (char c : bytes)
        if (c == '?') ++after;
    return after > questionMarks;
}

}  // namespace

int numbersRowCategory(int row) {
    return row >= 1 && row <= 6 ? row - 1 : -1;
}

LotterySettingsForm openLotterySettings(const LotteryDefinition& current, bool isNew) {
    LotterySettingsForm f;
    f.isNew = isNew;
    if (isNew) {
        f.ballsDrawn = 6;
        f.bonusBallsDrawn = 0;
        f.bonusSetSize.reset();
        f.multipleDailyDraws = false;
        f.highestNumber = 25;
        f.currencyBefore = true;
        f.currencySign.assign(1, '$');
        f.separateBonusSet = false;
        f.jackpotBonus = 0;
        f.playDays = 0;
        std::memset(&f.coupon, 0, sizeof f.coupon);
        return f;
    }
    f.fileNameTyped = latin1ToUtf8(historyStem(current));
    f.name = fieldText(current.name);
    f.currencySign = fieldText(current.currencySign);
    f.currencyBefore = current.currencyBefore != 0;
    f.highestNumber = current.highestNumber;
    f.ballsDrawn = current.ballsDrawn;
    f.bonusBallsDrawn = current.bonusBallsDrawn;
    f.separateBonusSet = current.separateBonusSet != 0;
    if (current.bonusBallsDrawn > 0) f.bonusSetSize = current.bonusSetSize;
    f.multipleDailyDraws = current.multipleDailyDraws != 0;
    f.storedMultipleDaily = f.multipleDailyDraws;
    const std::uint32_t flags = current.prizeFlags;
    if (current.ballsDrawn == 5)
        f.jackpotBonus = flags & kJackpot5Plus2 ? 2 : flags & kJackpot5Plus1 ? 1 : 0;
    else
        f.jackpotBonus = flags & kJackpot6Plus2 ? 2 : flags & kJackpot6Plus1 ? 1 : 0;
    f.storedPrizeFlags = flags;
    f.categories = categoriesOf(flags);
    f.playDays = current.playDays();
    f.coupon = current.coupon;
    return f;
}

LotterySettingsEnabling lotterySettingsEnabling(const LotterySettingsForm& f) {
    LotterySettingsEnabling e;
    const bool bonus = f.bonusBallsDrawn > 0;
    const bool six = f.ballsDrawn == 6;
    e.fileName = e.ballsDrawn = e.bonusBallsDrawn = e.highestNumber = f.isNew;
    e.multipleDaily = f.isNew || !f.storedMultipleDaily;
    e.jackpotAll = f.isNew;
    e.jackpotPlus1 = f.isNew && bonus;
    e.jackpotPlus2 = f.isNew && f.bonusBallsDrawn == 2;
    e.ballSetChoice = f.isNew && bonus;
    e.bonusSetSize = f.isNew && bonus && f.separateBonusSet;

    e.numbers = {false, true, true, true, true, true, false};
    if (!six && f.jackpotBonus == 0) e.numbers[5] = false;
    e.numbers[6] = six && f.jackpotBonus != 0;

    for (int r = 0; r <= 4; ++r) e.plusOne[static_cast<size_t>(r)] = bonus;
    e.plusOne[5] = bonus && (six || f.jackpotBonus == 2);
    e.plusOne[6] = bonus && six && f.jackpotBonus == 2;

    const bool twoSeparate = f.bonusBallsDrawn == 2 && f.separateBonusSet;
    for (int r = 0; r <= 4; ++r) e.plusTwo[static_cast<size_t>(r)] = twoSeparate;
    e.plusTwo[5] = twoSeparate && six;
    return e;
}

void resetLotterySettingsCategories(LotterySettingsForm& f) {
    f.categories = f.isNew ? std::array<bool, 19>{} : categoriesOf(f.storedPrizeFlags);
    if (f.isNew) {
        if (f.jackpotBonus == 2 && f.bonusBallsDrawn < 2) f.jackpotBonus = f.bonusBallsDrawn;
        if (f.jackpotBonus == 1 && f.bonusBallsDrawn < 1) f.jackpotBonus = 0;
    }
}

std::string jackpotAllText(int ballsDrawn) {
    return formatTranslated("LotterySettings",
                            SORVANTA_TRANSLATE_NOOP("LotterySettings", "All %d numbers correct"),
                            ballsDrawn);
}

std::string currencyExample(const std::string& sign, bool before) {
    return before ? strprintf("%s123,456", sign.c_str()) : strprintf("123,456 %s", sign.c_str());
}

bool confirmMultipleDailyDraws(UserPrompt& prompt) {
    return prompt.askYesNoCancel(kMultipleDailyWarning) == Answer::Yes;
}

LotterySettingsField validateLotterySettings(const LotterySettingsForm& f, FileSystem& fs,
                                             UserPrompt& prompt, std::string* stemOut) {
    if (f.bonusBallsDrawn > 0) {
        bool any = false;
        for (int i = 6; i <= 18; ++i) any = any || f.categories[static_cast<size_t>(i)];
        if (!any) {
            prompt.inform(numberedString(kBonusCategoriesMissing), MessageIcon::Warning);
            return LotterySettingsField::BonusCategories;
        }
    }
    if (hasCharacterOutsideCodePage(f.fileNameTyped)) {
        prompt.inform(kMultibyteFileName, MessageIcon::Warning);
        return LotterySettingsField::FileName;
    }
    const std::string stem = lotteryStemFromTyped(utf8ToLatin1(f.fileNameTyped));
    if (stem.empty()) {
        prompt.inform(numberedString(kEnterFileName), MessageIcon::Warning);
        return LotterySettingsField::FileName;
    }
    if (f.name.empty()) {
        prompt.inform(numberedString(kEnterLotteryName), MessageIcon::Warning);
        return LotterySettingsField::Name;
    }
    if (f.currencySign.empty()) {
        prompt.inform(numberedString(kEnterCurrencySign), MessageIcon::Warning);
        return LotterySettingsField::CurrencySign;
    }
    // A separate bonus set needs its size: without it no bonus number would be valid.
    // A new lottery's set has 9 to 60 balls; a kept lottery keeps the size its
    // record holds (the field cannot be edited), which may be smaller.
    const int smallestSet = f.isNew ? 9 : 1;
    if (f.bonusBallsDrawn > 0 && f.separateBonusSet &&
        (!f.bonusSetSize || *f.bonusSetSize < smallestSet || *f.bonusSetSize > 60)) {
        prompt.inform(numberedString(str::kInvalidValue), MessageIcon::Warning);
        return LotterySettingsField::BonusSetSize;
    }
    if (f.isNew && fs.exists(stem + ".kel")) {
        prompt.inform(numberedString(kNameInUse), MessageIcon::Warning);
        return LotterySettingsField::FileName;
    }
    if (stemOut) *stemOut = stem;
    return LotterySettingsField::None;
}

void fillLotteryRecord(const LotterySettingsForm& f, LotteryDefinition& record) {
    const std::string stem = lotteryStemFromTyped(utf8ToLatin1(f.fileNameTyped));

    setFieldText(record.historyFile, stem + ".hst");
    setFieldText(record.name, f.name.substr(0, 49));
    record.highestNumber = f.highestNumber;
    record.ballsDrawn = f.ballsDrawn;
    record.separateBonusSet = f.bonusBallsDrawn > 0 && f.separateBonusSet ? 1 : 0;
    record.multipleDailyDraws = f.multipleDailyDraws ? 1 : 0;
    record.bonusBallsDrawn = f.bonusBallsDrawn;
    record.currencyBefore = f.currencyBefore ? 1 : 0;
    if (f.bonusBallsDrawn == 0)
        record.bonusSetSize = 0;
    else if (f.separateBonusSet)
        record.bonusSetSize = f.bonusSetSize.value_or(0);
    else
        record.bonusSetSize = f.highestNumber;

    std::uint32_t flags = record.prizeFlags & ~kJackpotBits;
    for (const auto& cat : prizeCategories()) {
        if (f.categories[static_cast<size_t>(cat.index)])
            flags |= cat.bit;
        else
            flags &= ~cat.bit;
    }
    flags |= jackpotBit(f.ballsDrawn, f.jackpotBonus);
    record.prizeFlags = flags;
    setFieldText(record.currencySign, f.currencySign.substr(0, 2));

    record.coupon = f.coupon;
    const auto counts =
        computeOuterCounts(record.coupon.outerMarks, record.highestNumber, record.ballsDrawn);
    for (size_t k = 0; k < counts.size(); ++k) record.coupon.outerCounts[k] = counts[k];
    record.playDays() = normalisePlayDays(f.playDays);

    if (f.isNew) setFieldText(record.filterFile, defaultFilterFileName(record.highestNumber));
}

void applyLotterySettings(const LotterySettingsForm& f, FileSystem& fs, SettingsStore& settings,
                          LotteryDefinition& record, bool& structureChanged) {
    const LotteryDefinition before = record;
    fillLotteryRecord(f, record);
    structureChanged = structureDiffers(before, record);
    recordCurrentLotteryChoice(settings, fs, record);
    if (f.isNew) writeLotteryRecordOnly(fs, record);
}

std::int32_t playDaysFromDialog(bool onlySelected, const std::array<bool, 7>& days) {
    if (!onlySelected) return 0;
    std::int32_t mask = 0;
    for (size_t d = 0; d < days.size(); ++d)
        if (days[d]) mask |= 1 << d;
    return normalisePlayDays(mask);
}

std::string defaultFilterFileName(int highestNumber) {
    return strprintf("vandor.f%02d", highestNumber);
}

}  // namespace sorvanta
