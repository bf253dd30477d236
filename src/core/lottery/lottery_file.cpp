#include "core/lottery/lottery_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/base/binomial.h"
#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/base/profile_file.h"
#include "core/base/setting_values.h"

namespace sorvanta {

std::optional<LotteryDefinition> parseLotteryRecord(std::string_view bytes) {
    if (bytes.size() < kLotteryRecordSize) return std::nullopt;
    LotteryDefinition lot;
    std::memcpy(&lot, bytes.data(), kLotteryRecordSize);
    return lot;
}

std::string serializeLotteryRecord(const LotteryDefinition& lottery) {
    return std::string(reinterpret_cast<const char*>(&lottery), kLotteryRecordSize);
}

std::string serializeUserFilterBlock(const UserFilterBlock& block) {
    return std::string(reinterpret_cast<const char*>(&block), kUserFilterBlockSize);
}

namespace {

std::string fileStem(std::string_view fileName) {
    auto slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    auto dot = fileName.rfind('.');
    if (dot != std::string_view::npos) fileName = fileName.substr(0, dot);
    return std::string(fileName);
}

}  // namespace

LotteryRecordFault checkLotteryRecord(const LotteryDefinition& lot, std::string_view fileName) {
    using Fault = LotteryRecordFault;
    if (strnlen(lot.name, sizeof lot.name) >= 50) return Fault::Name;
    if (strnlen(lot.historyFile, sizeof lot.historyFile) >= 13) return Fault::HistoryFile;
    if (strnlen(lot.filterFile, sizeof lot.filterFile) >= 13) return Fault::FilterFile;
    if (!isAllowedHighestNumber(lot.highestNumber)) return Fault::HighestNumber;
    // The shape every table of the engine is sized for: a record outside it would
    // be read past its arrays later on.
    if (lot.ballsDrawn != 5 && lot.ballsDrawn != 6) return Fault::Shape;
    if (lot.bonusBallsDrawn < 0 || lot.bonusBallsDrawn > 2) return Fault::Shape;
    if (lot.bonusBallsDrawn > 0 && (lot.bonusSetSize < 1 || lot.bonusSetSize > 60))
        return Fault::Shape;
    const std::string stem = historyStem(lot);
    if (stem.empty()) return Fault::HistoryFile;
    const std::string own = fileStem(fileName);
    if (own.size() != stem.size()) return Fault::OtherStem;
    for (size_t i = 0; i < stem.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(stem[i])) !=
            std::tolower(static_cast<unsigned char>(own[i])))
            return Fault::OtherStem;
    return Fault::None;
}

bool validateLotteryRecord(const LotteryDefinition& lot, std::string_view fileName) {
    return checkLotteryRecord(lot, fileName) == LotteryRecordFault::None;
}

std::string lotteryRecordFaultText(LotteryRecordFault fault, const LotteryDefinition& lot) {
    const auto text = [](const char* field, size_t size) {
        return std::string(field, strnlen(field, size));
    };
    switch (fault) {
        case LotteryRecordFault::None:
            return {};
        case LotteryRecordFault::Name:
            return "the lottery's name is longer than 49 characters";
        case LotteryRecordFault::HistoryFile:
            return "the history file name " + text(lot.historyFile, sizeof lot.historyFile) +
                   " is empty or longer than 12 characters";
        case LotteryRecordFault::FilterFile:
            return "the filter file name " + text(lot.filterFile, sizeof lot.filterFile) +
                   " is longer than 12 characters";
        case LotteryRecordFault::HighestNumber:
            return strprintf("%d is not a highest number the program supports", lot.highestNumber);
        case LotteryRecordFault::Shape:
            return strprintf(
                "%d balls with %d bonus balls of a set of %d is not a lottery the "
                "program supports",
                lot.ballsDrawn, lot.bonusBallsDrawn, lot.bonusSetSize);
        case LotteryRecordFault::OtherStem:
            return "the record belongs to the lottery of " +
                   text(lot.historyFile, sizeof lot.historyFile);
    }
    return {};
}

namespace {

bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A plain file name of the data folder: no folder part, no "." or ".." and no
// hidden name, no control characters.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
}

}  // namespace

void repairLotteryRecord(LotteryDefinition& lot, FileSystem* fs) {
    // The history file as the folder spells it: a record written elsewhere may
    // name it with other capitals (its stem matches the lottery file's without
    // regard to case), and a history read under the wrong name is empty.
    const std::string history = fieldText(lot.historyFile);
    if (fs && !fs->exists(history)) {
        for (const std::string& name : fs->list(".hst")) {
            if (sameNoCase(name, history)) {
                setFieldText(lot.historyFile, name);
                break;
            }
        }
    }
    // Filter sets are read and saved in the data folder alone.
    const std::string filter = fieldText(lot.filterFile);
    if (!filter.empty() && !isPlainFileName(filter))
        setFieldText(lot.filterFile, strprintf("vandor.f%02d", lot.highestNumber));
    // The margin of the hot and cold analysis: -50 to 100.
    lot.overduePercent() = std::clamp(lot.overduePercent(), -50, 100);
    // Outer counts that cannot be counts of the lottery's lines (negative, or more
    // than all its lines) are counted again from the outer marks.
    const std::int64_t total = binomial(lot.highestNumber, lot.ballsDrawn);
    std::int64_t sum = 0;
    bool countsValid = true;
    for (int k = 0; k <= 10; ++k) {
        const std::int32_t c = lot.coupon.outerCounts[k];
        if (c < 0 || c > total || (k > lot.ballsDrawn && c != 0)) countsValid = false;
        sum += c;
    }
    if (!countsValid || sum > total) {
        std::int32_t marks[101];
        for (int i = 0; i <= 100; ++i) marks[i] = lot.coupon.outerMarks[i] == 1 ? 1 : 0;
        const auto counts = computeOuterCounts(marks, lot.highestNumber, lot.ballsDrawn);
        for (size_t k = 0; k < counts.size(); ++k) lot.coupon.outerCounts[k] = counts[k];
    }
}

void repairUserRanges(UserFilterBlock& block) {
    for (UserRange* ranges : {block.widthRanges, block.sumRanges}) {
        // Each range has 1 <= low <= high; the first that has not ends the list,
        // as a low of 0 does. Order and overlap are left as stored: files of
        // older versions may hold ranges in any order, and the classifier takes
        // the first range that holds a value.
        for (int i = 0; i < 11; ++i) {
            UserRange& r = ranges[i];
            if (r.low == 0) break;
            if (r.low < 0 || r.high < r.low) {
                for (int j = i; j < 11; ++j) ranges[j] = UserRange{0, 0};
                break;
            }
        }
    }
}

ReadLotteryResult readLotteryRecord(FileSystem& fs, UserPrompt& prompt, const std::string& fileName,
                                    LotteryDefinition& out, const ReadLotteryOptions& options) {
    auto f = fs.openRead(fileName);
    if (!f) return ReadLotteryResult::CannotOpen;
    std::string bytes(kLotteryRecordSize, '\0');
    size_t got = 0;
    FileError readError;
    while (got < bytes.size()) {
        size_t n = f->read(bytes.data() + got, bytes.size() - got, &readError);
        if (n == 0) break;
        got += n;
    }
    f.reset();
    // A file that could not be read whole is not known to be corrupt: kept.
    if (!readError.errorText.empty()) return ReadLotteryResult::CannotOpen;
    auto lot = got == kLotteryRecordSize ? parseLotteryRecord(bytes) : std::nullopt;
    if (lot && checkLotteryRecord(*lot, fileName) == LotteryRecordFault::OtherStem) {
        // Nothing of the file is damaged: it is a copy, or was renamed. It is not
        // used (it would share another lottery's history), and never deleted.
        prompt.inform(strprintf(kLotteryFileOfOtherStem, fs.displayPath(fileName).c_str(),
                                fieldText(lot->historyFile).c_str()),
                      MessageIcon::Warning);
        return ReadLotteryResult::Invalid;
    }
    if (!lot || !validateLotteryRecord(*lot, fileName)) {
        if (options.shorterThanRecord) *options.shorterThanRecord = got < kLotteryRecordSize;
        prompt.inform(formatNumbered(str::kLotteryFileCorrupt, fileName.c_str()),
                      MessageIcon::Warning);
        if (options.deleteInvalidFile) fs.remove(fileName);
        return ReadLotteryResult::Invalid;
    }
    repairLotteryRecord(*lot, &fs);
    out = *lot;
    return ReadLotteryResult::Ok;
}

UserFilterBlock readUserFilterBlock(FileSystem& fs, const std::string& fileName) {
    UserFilterBlock block;
    std::memset(&block, 0, sizeof block);
    std::string bytes;
    if (readWholeFile(fs, fileName, bytes) &&
        bytes.size() >= kLotteryRecordSize + kUserFilterBlockSize)
        std::memcpy(&block, bytes.data() + kLotteryRecordSize, kUserFilterBlockSize);
    repairUserRanges(block);
    return block;
}

Expected<void> saveCurrentLottery(FileSystem& fs, const LotteryDefinition& lottery,
                                  const UserFilterBlock& userFilters) {
    const std::string name = lotteryFileName(lottery);
    // A record the next read would refuse (and the desktop program delete) is
    // never written: the file keeps the last record that was good.
    if (const LotteryRecordFault fault = checkLotteryRecord(lottery, name);
        fault != LotteryRecordFault::None) {
        Problem p = textProblem(strprintf(kLotteryNotSaved, fs.displayPath(name).c_str(),
                                          lotteryRecordFaultText(fault, lottery).c_str()));
        p.fileName = fs.displayPath(name);
        return p;
    }
    fs.makeWritable(name);
    FileError err;
    std::string bytes = serializeLotteryRecord(lottery) + serializeUserFilterBlock(userFilters);
    if (!writeWholeFile(fs, name, bytes, &err)) {
        Problem p = numberedProblem(MessageIcon::Warning, str::kCouldNotSaveLottery, name.c_str());
        p.fileName = name;
        p.systemError = err.errorText;
        return p;
    }
    return {};
}

bool writeLotteryRecordOnly(FileSystem& fs, const LotteryDefinition& lottery) {
    const std::string name = lotteryFileName(lottery);
    if (!validateLotteryRecord(lottery, name)) return false;
    fs.makeWritable(name);
    return writeWholeFile(fs, name, serializeLotteryRecord(lottery));
}

bool hasInnerOuterData(const LotteryDefinition& lottery) {
    for (int k = 1; k <= 10; ++k)
        if (lottery.coupon.outerCounts[k] != 0) return true;
    return false;
}

std::array<std::int32_t, 11> computeOuterCounts(const std::int32_t (&outerMarks)[101],
                                                int highestNumber, int ballsDrawn) {
    // Counting every combination by its number of marked numbers gives, for each
    // k, C(marked, k) * C(unmarked, ballsDrawn - k): the same counts without the
    // enumeration of up to 50 million combinations.
    int marked = 0;
    for (int n = 1; n <= highestNumber && n <= 100; ++n)
        if (outerMarks[n] == 1) ++marked;
    std::array<std::int32_t, 11> counts{};
    for (int k = 0; k <= 10 && k <= ballsDrawn; ++k)
        counts[static_cast<size_t>(k)] = static_cast<std::int32_t>(
            binomial(marked, k) * binomial(highestNumber - marked, ballsDrawn - k));
    return counts;
}

std::string lotteryStemFromTyped(std::string_view typed) {
    std::string out;
    for (char ch : typed) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) continue;
        c = static_cast<unsigned char>(std::tolower(c));
        if (std::isalnum(c) || c == '.') out += static_cast<char>(c);
    }
    auto dot = out.find('.');
    if (dot != std::string::npos) out.resize(dot);
    if (out.size() > 8) out.resize(8);
    return out;
}

std::string groupThousands(long long value) {
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(v);
    std::string out;
    int n = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (n > 0 && n % 3 == 0) out += ',';
        out += *it;
        ++n;
    }
    if (negative) out += '-';
    return std::string(out.rbegin(), out.rend());
}

namespace {
bool amountsInHundreds(const LotteryDefinition& lottery) {
    return fieldText(lottery.historyFile) == "skr645.hst";
}
}  // namespace

std::string moneyText(const LotteryDefinition& lottery, long long value, bool isAmount) {
    if (!isAmount) return groupThousands(value);
    if (amountsInHundreds(lottery)) value *= 100;
    const std::string sign = fieldText(lottery.currencySign);
    if (lottery.currencyBefore) return sign + groupThousands(value);
    return groupThousands(value) + " " + sign;
}

long long storedAmount(const LotteryDefinition& lottery, long long typed) {
    return amountsInHundreds(lottery) ? typed / 100 : typed;
}

void recordCurrentLotteryChoice(SettingsStore& settings, FileSystem& fs,
                                const LotteryDefinition& lottery) {
    setting::kCurrentLottery.set(settings, lotteryFileName(lottery));
    if (!settings.controlIniPath.empty())
        writeProfileValue(fs, settings.controlIniPath, "Screen Saver.Pelarind", "LotterySize",
                          strprintf("%d", lottery.highestNumber));
}

bool structureDiffers(const LotteryDefinition& before, const LotteryDefinition& after) {
    return before.highestNumber != after.highestNumber || before.ballsDrawn != after.ballsDrawn ||
           before.bonusSetSize != after.bonusSetSize;
}

}  // namespace sorvanta
