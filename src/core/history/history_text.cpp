#include "core/history/history_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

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
    auto white = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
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

// Whether a line starts with a number (after white space), as a draw's date
// does; a header of words does not. "00/01/2024" starts with one: it is a draw
// line with a date that does not exist, not a header.
bool startsWithNumber(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
    return i < line.size() && line[i] >= '0' && line[i] <= '9';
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

// Digits only, from `pos`: at least `least` and at most `most` of them.
bool takeDigits(std::string_view s, size_t& pos, size_t least, size_t most, int& value) {
    const size_t start = pos;
    value = 0;
    while (pos < s.size() && pos - start < most && s[pos] >= '0' && s[pos] <= '9')
        value = value * 10 + (s[pos++] - '0');
    return pos - start >= least;
}

// "a/b/y" with one or two digits for a and b and two or four for the year, then
// "-d" (d 1..9) for lotteries with multiple daily draws; nothing else.
ParsedDate parseImportDate(std::string_view token, const LotteryDefinition& lot, int dateOrder,
                           const CalendarDate& today) {
    ParsedDate p;
    size_t pos = 0;
    int a = 0, b = 0, y = 0;
    if (!takeDigits(token, pos, 1, 2, a) || pos >= token.size() || token[pos++] != '/') return p;
    if (!takeDigits(token, pos, 1, 2, b) || pos >= token.size() || token[pos++] != '/') return p;
    const size_t yearStart = pos;
    if (!takeDigits(token, pos, 2, 4, y)) return p;
    const size_t yearDigits = pos - yearStart;
    if (yearDigits == 3) return p;
    if (lot.multipleDailyDraws) {
        if (pos + 2 != token.size() || token[pos] != '-' || token[pos + 1] < '1' ||
            token[pos + 1] > '9')
            return p;
        p.drawOfDay = token[pos + 1] - '0';
        pos += 2;
    }
    if (pos != token.size()) return p;
    if (yearDigits == 2) y += y <= 40 ? 2000 : 1900;
    const int day = dateOrder == kMonthFirst ? b : a;
    const int month = dateOrder == kMonthFirst ? a : b;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, y) || y < 1960) return p;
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
    for (int i = 0; i < lot.bonusBallsDrawn && i < 2; ++i)
        line += strprintf("%02hd ", draw.bonus[i]);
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

Expected<void> exportHistoryText(FileSystem& fs, const std::string& path,
                                 const LotteryDefinition& lottery, const DrawList& draws) {
    fs.makeWritable(path);
    FileError err;
    if (!writeWholeFile(fs, path, toCrLf(historyText(draws, lottery)), &err)) {
        if (err.fileName.empty()) err.fileName = path;
        return fileProblem(err);
    }
    return {};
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

namespace {

// One import of a history text file into a target history: the file's lines
// are read one by one (readLine), each draw that passes every check waits in
// the merge, and the history changes only when the merge commits.
class HistoryImport {
public:
    HistoryImport(const HistoryImportTarget& target, const std::string& path,
                  const CalendarDate& today, const std::string& fileLabel)
        : fs_(target.fs),
          prompt_(target.prompt),
          lot_(target.lottery),
          dateOrder_(target.dateOrder),
          path_(path),
          today_(today),
          fileLabel_(fileLabel.empty() ? path : fileLabel),
          wanted_(lot_.ballsDrawn + lot_.bonusBallsDrawn),
          valueCount_(historyTextPrizeOffsets(lot_).size()),
          merge_(target) {}

    HistoryImportResult run();

private:
    enum class Step { Next, Stop };

    Step readLine(const std::string& line);
    // The line is refused with message `stringId`: OK skips it, Cancel stops the import.
    // The refused-line question (OK skips the line, Cancel stops), the line's
    // number and what is wrong with it after the text.
    Step refuse(const std::string& line, int stringId, const char* reason,
                const std::string& detail);
    // False with `detail` saying what is wrong.
    bool readNumbers(const std::vector<std::string_view>& tokens, DrawRecord& draw,
                     std::string& detail) const;
    bool readValues(const std::vector<std::string_view>& tokens, DrawRecord& draw,
                    std::string& detail) const;
    Step stop(std::string reason) {
        result_.abortReason = std::move(reason);
        return Step::Stop;
    }

    FileSystem& fs_;
    UserPrompt& prompt_;
    const LotteryDefinition& lot_;
    const int dateOrder_;
    const std::string& path_;
    const CalendarDate& today_;
    const std::string fileLabel_;
    const int wanted_;         // main and bonus numbers of a line
    const size_t valueCount_;  // prize values of a line that has them

    HistoryMerge merge_;
    HistoryImportResult result_;
    int lineNo_ = 0;
};

HistoryImportResult HistoryImport::run() {
    using Outcome = HistoryImportResult::Outcome;
    FileError openError;
    auto file = fs_.openRead(path_, &openError);
    if (!file) {
        if (openError.fileName.empty()) openError.fileName = path_;
        result_.problem = fileProblem(openError);
        result_.outcome = Outcome::CannotOpen;
        return result_;
    }
    try {
        LineReader reader(*file);
        std::string line;
        while (reader.next(line)) {
            ++lineNo_;
            // UTF-16 (a byte order mark, or zero bytes between the characters)
            // reads as no draws at all: refused rather than "imported".
            if (line.find('\0') != std::string::npos ||
                (lineNo_ == 1 &&
                 (line.rfind("\xFF\xFE", 0) == 0 || line.rfind("\xFE\xFF", 0) == 0))) {
                const std::string label = fileLabel_.empty() ? path_ : fileLabel_;
                prompt_.inform(strprintf(kUnreadableEncoding, label.c_str()), MessageIcon::Warning);
                result_.outcome = Outcome::Aborted;
                result_.abortLine = lineNo_;
                result_.abortReason = "the file is not plain text (UTF-16?)";
                return result_;
            }
            if (readLine(line) == Step::Stop) {
                result_.outcome = Outcome::Aborted;
                result_.abortLine = lineNo_;
                result_.skipped = merge_.skippedCount();
                return result_;
            }
        }
        if (reader.failed()) {
            FileError err = reader.error();
            if (err.fileName.empty()) err.fileName = path_;
            result_.problem = fileProblem(err);
            result_.outcome = Outcome::CannotOpen;
            return result_;
        }
        file.reset();
        if (auto saved = merge_.commit(); !saved) {
            result_.problem = saved.problem();
            result_.outcome = Outcome::SaveFailed;
            return result_;
        }
    } catch (const std::bad_alloc&) {
        prompt_.inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        result_.outcome = Outcome::Aborted;
        result_.abortLine = 0;
        result_.abortReason = "out of memory";
        return result_;
    }
    result_.outcome = Outcome::Imported;
    result_.imported = merge_.waitingCount();
    result_.replaced = merge_.replacedCount();
    result_.skipped = merge_.skippedCount();
    prompt_.inform(formatNumbered(246, result_.imported));
    return result_;
}

HistoryImport::Step HistoryImport::refuse(const std::string& line, int stringId, const char* reason,
                                          const std::string& detail) {
    const std::string text = formatNumbered(stringId, line.c_str()) +
                             strprintf("\n\nLine %d: %s.", lineNo_, detail.c_str());
    if (prompt_.askOkCancel(text, MessageIcon::Warning) == Answer::Cancel) return stop(reason);
    merge_.countSkipped();
    return Step::Next;
}

HistoryImport::Step HistoryImport::readLine(const std::string& line) {
    // 1. Short lines and lines without a leading number (headers) pass silently.
    if (line.size() < 10 || !startsWithNumber(line)) return Step::Next;
    const auto tokens = splitWhite(line);
    if (tokens.empty()) return Step::Next;

    // 2. The date.
    const ParsedDate date = parseImportDate(tokens[0], lot_, dateOrder_, today_);
    if (!date.ok) {
        if (date.future) prompt_.inform(numberedString(269), MessageIcon::Warning);
        const std::string shown(tokens[0]);
        return date.future
                   ? refuse(line, 263, "date in the future",
                            "the date " + shown + " is in the future")
                   : refuse(line, 263, "invalid date", "\"" + shown + "\" is not a valid date");
    }
    const std::string dateText = formatDate(date.date, dateOrder_);
    const int key = dayNumber(date.date) * 10 + date.drawOfDay;
    const std::string shownDate = dateWithDraw(dateText, date.drawOfDay, lot_);

    // 3. A date already in the history.
    const HistoryMerge::Settled settled = merge_.settle(key, shownDate);
    if (settled == HistoryMerge::Settled::Stop)
        return stop("cancelled at the duplicate date " + shownDate);
    if (settled == HistoryMerge::Settled::Skip) return Step::Next;

    // 4. The numbers.
    DrawRecord draw = emptyDrawRecord();
    std::string detail;
    if (!readNumbers(tokens, draw, detail)) return refuse(line, 264, "invalid numbers", detail);

    // 5. The draw and its prize values.
    setFieldText(draw.date, dateText);
    draw.drawOfDay = lot_.multipleDailyDraws ? date.drawOfDay : 0;
    if (!readValues(tokens, draw, detail))
        return refuse(line, 276, "invalid payout values", detail);

    // 6. The same draw twice in the file.
    if (merge_.waiting(key)) {
        prompt_.inform(formatNumbered(199, fileLabel_.c_str(), shownDate.c_str()),
                       MessageIcon::Warning);
        return stop("two entries for " + shownDate);
    }

    // 7. The draw waits for the merge; an accepted duplicate replaces the
    // existing draw only now that its line has passed every check.
    merge_.add(draw, key, settled == HistoryMerge::Settled::Replace);
    return Step::Next;
}

bool HistoryImport::readNumbers(const std::vector<std::string_view>& tokens, DrawRecord& draw,
                                std::string& detail) const {
    int read = 0;
    for (; read < wanted_ && static_cast<size_t>(read) + 1 < tokens.size(); ++read) {
        long v = 0;
        const bool bonus = read >= lot_.ballsDrawn;
        const long highest = bonus ? lot_.bonusSetSize : lot_.highestNumber;
        const std::string_view token = tokens[static_cast<size_t>(read) + 1];
        // Digits alone: no sign, no space.
        const bool digits = !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (!digits || !tokenNumber(token, v)) {
            detail = "\"" + std::string(token) + "\" is not a number";
            return false;
        }
        if (v < 1 || v > highest) {
            detail = strprintf("%s %ld is not from 1 to %ld", bonus ? "bonus number" : "number", v,
                               highest);
            return false;
        }
        if (bonus)
            draw.bonus[read - lot_.ballsDrawn] = static_cast<std::int16_t>(v);
        else
            draw.numbers[read] = static_cast<std::int16_t>(v);
    }
    if (read < wanted_) {
        detail = strprintf("it has %d of the %d numbers a draw needs", read, wanted_);
        return false;
    }
    const std::vector<int> numbers(draw.numbers, draw.numbers + lot_.ballsDrawn);
    const std::vector<int> bonus(draw.bonus, draw.bonus + lot_.bonusBallsDrawn);
    const RepeatedNumber twice = findRepeatedNumber(numbers, bonus, lot_);
    if (twice.found) {
        detail = repeatedNumberText(twice);
        return false;
    }
    std::sort(draw.numbers, draw.numbers + lot_.ballsDrawn);
    return true;
}

bool HistoryImport::readValues(const std::vector<std::string_view>& tokens, DrawRecord& draw,
                               std::string& detail) const {
    const size_t first = static_cast<size_t>(wanted_) + 1;
    if (tokens.size() <= first) return true;
    if (tokens.size() < first + valueCount_) {
        detail =
            strprintf("it has %zu of the %zu prize values", tokens.size() - first, valueCount_);
        return false;
    }
    for (size_t i = 0; i < valueCount_; ++i) {
        long v = 0;
        if (!tokenNumber(tokens[first + i], v)) {
            detail = "\"" + std::string(tokens[first + i]) + "\" is not a prize value";
            return false;
        }
        setValueAt(draw, historyTextPrizeOffsets(lot_)[i], static_cast<std::int32_t>(v));
    }
    // A draw the history file would hold as corrupt (negative figures) is
    // refused here rather than truncating the history at its next load.
    if (!validateDrawRecord(fileForm(draw, dateOrder_), lot_)) {
        detail = "a prize value is out of range (below 0)";
        return false;
    }
    return true;
}

}  // namespace

HistoryImportResult importHistoryText(const HistoryImportTarget& target, const std::string& path,
                                      const CalendarDate& today, const std::string& fileLabel) {
    return HistoryImport(target, path, today, fileLabel).run();
}

}  // namespace sorvanta
