#include "core/history/history_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <set>

#include "core/base/byte_io.h"
#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/history/history_file.h"

namespace sorvanta {
namespace {

const std::vector<int> kCompactOffsets = {32,  36,  48,  52,  56,  60,  72,  76,
                                          80,  84,  96,  100, 104, 108, 120, 124,
                                          128, 132, 144, 148, 152, 156, 184, 188};
const std::vector<int> kFullOffsets = [] {
    std::vector<int> v;
    for (int off = 32; off <= 188; off += 4) v.push_back(off);
    return v;
}();

std::int32_t valueAt(const DrawRecord& r, int offset) {
    return getI32(reinterpret_cast<const unsigned char*>(&r) + offset);
}
void setValueAt(DrawRecord& r, int offset, std::int32_t v) {
    putI32(reinterpret_cast<unsigned char*>(&r) + offset, v);
}

std::vector<std::string_view> splitWhite(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (i < line.size()) {
        while (i < line.size() && white(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !white(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A whole token as a signed 32-bit number.
bool tokenNumber(std::string_view token, long& value) {
    std::string s(token);
    errno = 0;
    char* end = nullptr;
    value = std::strtol(s.c_str(), &end, 10);
    return end != s.c_str() && *end == '\0' && errno == 0 && value >= INT32_MIN &&
           value <= INT32_MAX;
}

// The leading number of a line as atoi reads it (0 when there is none).
long leadingNumber(const std::string& line) {
    errno = 0;
    return std::strtol(line.c_str(), nullptr, 10);
}

struct ParsedDate {
    bool ok = false;
    bool future = false;
    CalendarDate date;
    int drawOfDay = 0;
};

bool afterToday(const CalendarDate& d, const CalendarDate& today) {
    if (d.year != today.year) return d.year > today.year;
    if (d.month != today.month) return d.month > today.month;
    return d.day > today.day;
}

ParsedDate parseImportDate(std::string_view token, const LotteryDefinition& lot, int dateOrder,
                           const CalendarDate& today) {
    ParsedDate p;
    std::string datePart(token);
    if (lot.multipleDailyDraws) {
        const size_t dash = datePart.find('-');
        if (dash == std::string::npos || dash + 1 >= datePart.size() || datePart[dash + 1] < '1' ||
            datePart[dash + 1] > '9')
            return p;
        p.drawOfDay = datePart[dash + 1] - '0';
        datePart.resize(dash);
    }
    int a = 0, b = 0, y = 0;
    char s1 = 0, s2 = 0;
    if (std::sscanf(datePart.c_str(), "%d%c%d%c%d", &a, &s1, &b, &s2, &y) != 5) return p;
    if (y < 100) y += y <= 40 ? 2000 : 1900;
    const int day = dateOrder == kMonthFirst ? b : a;
    const int month = dateOrder == kMonthFirst ? a : b;
    if (s1 != '/' || s2 != '/' || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(month, y) || y < 1960)
        return p;
    p.date = {day, month, y};
    if (afterToday(p.date, today)) {
        p.future = true;
        return p;
    }
    p.ok = true;
    return p;
}

std::string dateWithDraw(const std::string& date, int drawOfDay, const LotteryDefinition& lot) {
    return lot.multipleDailyDraws ? date + strprintf("-%d", drawOfDay) : date;
}

// The record with its date day first, as the history file holds it.
DrawRecord fileForm(DrawRecord r, int dateOrder) {
    if (dateOrder == kMonthFirst) setFieldText(r.date, toOtherDateOrder(r.date));
    return r;
}

}  // namespace

const std::vector<int>& historyTextPrizeOffsets(const LotteryDefinition& lottery) {
    return usesFullRecords(lottery) ? kFullOffsets : kCompactOffsets;
}

std::string historyTextLine(const DrawRecord& draw, const LotteryDefinition& lot) {
    std::string line = dateWithDraw(fieldText(draw.date), draw.drawOfDay, lot);
    line += ' ';
    for (int i = 0; i < lot.ballsDrawn && i < 6; ++i) line += strprintf("%02hd ", draw.numbers[i]);
    for (int i = 0; i < lot.bonusBallsDrawn && i < 2; ++i) line += strprintf("%02hd ", draw.bonus[i]);
    bool first = true;
    for (int off : historyTextPrizeOffsets(lot)) {
        if (!first) line += ' ';
        first = false;
        line += strprintf("%ld", static_cast<long>(valueAt(draw, off)));
    }
    line += '\n';
    return line;
}

std::string historyText(const DrawList& draws, const LotteryDefinition& lottery) {
    std::string text;
    for (const DrawRecord& d : draws) text += historyTextLine(d, lottery);
    return text;
}

bool exportHistoryText(FileSystem& fs, UserPrompt& prompt, const std::string& path,
                       const LotteryDefinition& lottery, const DrawList& draws) {
    fs.makeWritable(path);
    FileError err;
    if (!writeWholeFile(fs, path, toCrLf(historyText(draws, lottery)), &err)) {
        if (err.fileName.empty()) err.fileName = path;
        reportFileError(prompt, err);
        return false;
    }
    return true;
}

std::string historyFormatExplanation(const LotteryDefinition& lot, int dateOrder) {
    int id = 243;
    if (lot.ballsDrawn == 6)
        id = lot.bonusBallsDrawn == 0 ? 243 : lot.bonusBallsDrawn == 1 ? 242 : 245;
    else
        id = lot.bonusBallsDrawn == 0 ? 249 : lot.bonusBallsDrawn == 1 ? 247 : 305;
    const char* pattern = dateOrder == kMonthFirst ? "MM/DD/YYYY" : "DD/MM/YYYY";
    const bool multi = lot.multipleDailyDraws != 0;
    const std::string daily(multi ? numberedString(253) : std::string_view{});
    return formatNumbered(id, pattern, multi ? "-d" : "", pattern, daily.c_str());
}

Choice duplicateDateChoice(const std::string& dateText) {
    Choice c;
    c.id = "duplicate-date";
    c.text = formatNumbered(37, dateText.c_str());
    c.options = {"&Accept the new entry", "Accept all &duplicate entries",
                 "&Reject all duplicate entrties", "&Cancel history import"};
    c.defaultIndex = kDuplicateAcceptThis;
    return c;
}

HistoryImportResult importHistoryText(const HistoryImportTarget& target, const std::string& path,
                                      const CalendarDate& today, const std::string& fileLabel) {
    using Outcome = HistoryImportResult::Outcome;
    HistoryImportResult result;
    FileSystem& fs = target.fs;
    UserPrompt& prompt = target.prompt;
    const LotteryDefinition& lot = target.lottery;
    const int dateOrder = target.dateOrder;
    DrawList& draws = target.draws;

    FileError openError;
    auto file = fs.openRead(path, &openError);
    if (!file) {
        if (openError.fileName.empty()) openError.fileName = path;
        reportFileError(prompt, openError);
        result.outcome = Outcome::CannotOpen;
        return result;
    }

    const int wanted = lot.ballsDrawn + lot.bonusBallsDrawn;
    const size_t valueCount = historyTextPrizeOffsets(lot).size();
    DrawList waiting;
    std::set<int> waitingKeys;
    std::set<int> replaceKeys;
    bool acceptAll = false;
    bool rejectAll = false;
    auto stopImport = [&](int lineNo, std::string reason) {
        result.outcome = Outcome::Aborted;
        result.abortLine = lineNo;
        result.abortReason = std::move(reason);
        return result;
    };

    try {
        LineReader reader(*file);
        std::string line;
        int lineNo = 0;
        while (reader.next(line)) {
            ++lineNo;
            // a. Short lines and lines without a leading number (headers) pass silently.
            if (line.size() < 10 || leadingNumber(line) == 0) continue;
            const auto tokens = splitWhite(line);
            if (tokens.empty()) continue;
            auto refuse = [&](int stringId, const char* reason) {
                if (prompt.askOkCancel(formatNumbered(stringId, line.c_str()),
                                       MessageIcon::Warning) == Answer::Cancel)
                    return std::optional<std::string>(reason);
                ++result.skipped;
                return std::optional<std::string>();
            };

            // b. The date.
            const ParsedDate date = parseImportDate(tokens[0], lot, dateOrder, today);
            if (!date.ok) {
                if (date.future) prompt.inform(numberedString(269), MessageIcon::Warning);
                if (auto stop = refuse(263, date.future ? "date in the future" : "invalid date"))
                    return stopImport(lineNo, *stop);
                continue;
            }
            const std::string dateText = formatDate(date.date, dateOrder);
            const int key = dayNumber(date.date) * 10 + date.drawOfDay;
            const std::string shownDate = dateWithDraw(dateText, date.drawOfDay, lot);

            // c. A date already in the history.
            bool replaces = false;
            const bool exists = std::any_of(draws.begin(), draws.end(), [&](const DrawRecord& d) {
                return dateKey(d.date, d.drawOfDay, dateOrder) == key;
            });
            if (exists) {
                if (rejectAll) {
                    ++result.skipped;
                    continue;
                }
                if (!acceptAll) {
                    const int choice = prompt.choose(duplicateDateChoice(shownDate));
                    if (choice < 0 || choice == kDuplicateCancel)
                        return stopImport(lineNo, "cancelled at the duplicate date " + shownDate);
                    if (choice == kDuplicateRejectAll) {
                        rejectAll = true;
                        ++result.skipped;
                        continue;
                    }
                    if (choice == kDuplicateAcceptAll) acceptAll = true;
                }
                replaces = true;
            }

            // d. The numbers.
            DrawRecord draw = emptyDrawRecord();
            int read = 0;
            for (; read < wanted && static_cast<size_t>(read) + 1 < tokens.size(); ++read) {
                long v = 0;
                const bool bonus = read >= lot.ballsDrawn;
                const long highest = bonus ? lot.bonusSetSize : lot.highestNumber;
                if (!tokenNumber(tokens[static_cast<size_t>(read) + 1], v) || v < 1 || v > highest)
                    break;
                if (bonus)
                    draw.bonus[read - lot.ballsDrawn] = static_cast<std::int16_t>(v);
                else
                    draw.numbers[read] = static_cast<std::int16_t>(v);
            }
            if (read < wanted) {
                if (auto stop = refuse(264, "invalid numbers")) return stopImport(lineNo, *stop);
                continue;
            }
            std::sort(draw.numbers, draw.numbers + lot.ballsDrawn);

            // e. The draw and its prize values.
            setFieldText(draw.date, dateText);
            draw.drawOfDay = lot.multipleDailyDraws ? date.drawOfDay : 0;
            const size_t first = static_cast<size_t>(wanted) + 1;
            bool payoutsOk = true;
            if (tokens.size() > first) {
                if (tokens.size() < first + valueCount) payoutsOk = false;
                for (size_t i = 0; payoutsOk && i < valueCount; ++i) {
                    long v = 0;
                    if (!tokenNumber(tokens[first + i], v))
                        payoutsOk = false;
                    else
                        setValueAt(draw, historyTextPrizeOffsets(lot)[i],
                                   static_cast<std::int32_t>(v));
                }
                // A draw the history file would hold as corrupt (negative figures)
                // is refused here rather than truncating the history at its next load.
                if (payoutsOk && !validateDrawRecord(fileForm(draw, dateOrder), lot))
                    payoutsOk = false;
            }
            if (!payoutsOk) {
                if (auto stop = refuse(276, "invalid payout values")) return stopImport(lineNo, *stop);
                continue;
            }

            // f. The same draw twice in the file.
            if (waitingKeys.count(key)) {
                const std::string label = fileLabel.empty() ? path : fileLabel;
                prompt.inform(formatNumbered(199, label.c_str(), shownDate.c_str()),
                              MessageIcon::Warning);
                return stopImport(lineNo, "two entries for " + shownDate);
            }

            // g. The draw waits for the merge; an accepted duplicate replaces the
            // existing draw only now that its line has passed every check.
            waiting.push_back(draw);
            waitingKeys.insert(key);
            if (replaces) replaceKeys.insert(key);
        }
        if (reader.failed()) {
            FileError err = reader.error();
            if (err.fileName.empty()) err.fileName = path;
            reportFileError(prompt, err);
            result.outcome = Outcome::CannotOpen;
            return result;
        }
        file.reset();

        // 4. The merge, in one step.
        DrawList merged;
        merged.reserve(draws.size() + waiting.size());
        for (const DrawRecord& d : draws)
            if (!replaceKeys.count(dateKey(d.date, d.drawOfDay, dateOrder))) merged.push_back(d);
        for (const DrawRecord& d : waiting) insertDraw(merged, d, dateOrder);
        if (!saveHistory(fs, prompt, lot, dateOrder, merged)) {
            result.outcome = Outcome::SaveFailed;
            return result;
        }
        if (lot.playDays() != 0)
            merged.erase(std::remove_if(merged.begin(), merged.end(),
                                        [&](const DrawRecord& d) { return !isPlayDay(lot, d, dateOrder); }),
                         merged.end());
        draws = std::move(merged);
    } catch (const std::bad_alloc&) {
        prompt.inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        return stopImport(0, "out of memory");
    }
    result.outcome = Outcome::Imported;
    result.imported = static_cast<int>(waiting.size());
    result.replaced = static_cast<int>(replaceKeys.size());
    prompt.inform(formatNumbered(246, result.imported));
    return result;
}

}  // namespace sorvanta
