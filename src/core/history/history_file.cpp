#include "core/history/history_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>
#include <utility>

#include "core/base/file_error.h"
#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"

namespace sorvanta {

int insertDraw(DrawList& draws, const DrawRecord& record, int dateOrder) {
    const int key = dateKey(record.date, record.drawOfDay, dateOrder);
    if (key < 0) return -1;
    // Walk from the oldest towards the newest: an equal key refuses the draw, the
    // first newer draw gets it right after itself.
    for (size_t i = draws.size(); i-- > 0;) {
        const int k = dateKey(draws[i].date, draws[i].drawOfDay, dateOrder);
        if (k == key) return -1;
        if (k > key) {
            draws.insert(draws.begin() + static_cast<long>(i) + 1, record);
            return static_cast<int>(i) + 1;
        }
    }
    draws.insert(draws.begin(), record);
    return 0;
}

bool isPlayDay(const LotteryDefinition& lottery, const DrawRecord& record, int dateOrder) {
    const int mask = lottery.playDays();
    if (mask == 0) return true;
    const CalendarDate d = parseDateText(record.date, dateOrder);
    if (d.year < 1960) return true;
    return (mask >> weekdayOf(d)) & 1;
}

bool saveHistoryInUse(FileSystem& fs, UserPrompt& prompt, const LotteryDefinition& lottery,
                      int dateOrder, DrawList& draws) {
    if (!saveHistory(fs, prompt, lottery, dateOrder, draws)) return false;
    if (lottery.playDays() != 0)
        draws.erase(std::remove_if(draws.begin(), draws.end(),
                                   [&](const DrawRecord& d) {
                                       return !isPlayDay(lottery, d, dateOrder);
                                   }),
                    draws.end());
    return true;
}

namespace {

void toMemoryOrder(DrawRecord& r, int dateOrder) {
    if (dateOrder == kMonthFirst) setFieldText(r.date, toOtherDateOrder(r.date));
}

// Every complete record of history bytes in the lottery's form.
std::vector<DrawRecord> parseRecords(const std::string& bytes, const LotteryDefinition& lottery) {
    const bool full = usesFullRecords(lottery);
    const size_t size = recordSize(lottery);
    std::vector<DrawRecord> out;
    out.reserve(bytes.size() / size);
    for (size_t off = 0; off + size <= bytes.size(); off += size)
        out.push_back(parseDrawRecord(bytes.data() + off, full));
    return out;
}

// Puts a record's main numbers in ascending order (files written by hand or by
// other programs may hold them in drawing order).
void sortNumbers(DrawRecord& r, const LotteryDefinition& lottery) {
    const int balls = std::clamp(lottery.ballsDrawn, 0, 6);
    std::sort(r.numbers, r.numbers + balls);
}

// The number of leading records of a file that read whole: each valid (numbers
// sorted first) and on a date, and draw of the day, of its own. A record that
// repeats an earlier one's date could not be kept beside it.
size_t goodRecordCount(std::vector<DrawRecord>& records, const LotteryDefinition& lottery) {
    std::unordered_set<int> keys;
    keys.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        sortNumbers(records[i], lottery);
        if (!validateDrawRecord(records[i], lottery)) return i;
        if (!keys.insert(dateKey(records[i].date, records[i].drawOfDay, kDayFirst)).second)
            return i;
    }
    return records.size();
}

// Draws in any order, newest first; of two on one key the earlier stays.
void orderNewestFirst(DrawList& draws, int dateOrder) {
    std::vector<std::pair<int, size_t>> keys;
    keys.reserve(draws.size());
    for (size_t i = 0; i < draws.size(); ++i)
        keys.emplace_back(dateKey(draws[i].date, draws[i].drawOfDay, dateOrder), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    DrawList out;
    out.reserve(draws.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].first < 0) continue;
        if (i > 0 && keys[i].first == keys[i - 1].first) continue;
        out.push_back(draws[keys[i].second]);
    }
    draws.swap(out);
}

// Reads every record of the file in the lottery's form; stops at a short record.
bool readRecords(FileSystem& fs, const LotteryDefinition& lottery, std::vector<DrawRecord>& out,
                 bool* existed) {
    const std::string name = fieldText(lottery.historyFile);
    std::string bytes;
    *existed = fs.exists(name);
    if (!*existed || !readWholeFile(fs, name, bytes)) return false;
    out = parseRecords(bytes, lottery);
    return true;
}

}  // namespace

LoadHistoryResult loadHistory(FileSystem& fs, UserPrompt& prompt, const LotteryDefinition& lottery,
                              int dateOrder, const LoadHistoryOptions& options, DrawList& draws) {
    LoadHistoryResult result;
    draws.clear();
    std::vector<DrawRecord> records;
    bool existed = false;
    if (!readRecords(fs, lottery, records, &existed)) {
        if (!existed && options.createMissing) {
            writeWholeFile(fs, fieldText(lottery.historyFile), {});
            result.created = true;
        }
        return result;
    }
    try {
        draws.reserve(records.size());
        const size_t good = goodRecordCount(records, lottery);
        for (size_t i = 0; i < records.size(); ++i) {
            DrawRecord& r = records[i];
            if (i >= good) {
                // Selected Draws mode reads on past a damaged record, without it.
                if (options.selected) continue;
                result.corrupt = true;
                if (options.reportCorruption)
                    prompt.inform(numberedString(str::kHistoryCorrupt), MessageIcon::Warning);
                break;
            }
            toMemoryOrder(r, dateOrder);
            if (!options.ignorePlayDays && !isPlayDay(lottery, r, dateOrder)) continue;
            if (options.selected) {
                const int key = dateKey(r.date, r.drawOfDay, dateOrder);
                if (key <= options.selected->toKey) {
                    result.fromDates.emplace_back(r.date);
                    result.fromKeys.push_back(key);
                }
                if (key >= options.selected->fromKey) {
                    result.toDates.emplace_back(r.date);
                    result.toKeys.push_back(key);
                }
                if (key < options.selected->fromKey || key > options.selected->toKey) continue;
            }
            draws.push_back(r);
        }
        // One sort, whatever the file's order (oldest first took a walk per draw).
        orderNewestFirst(draws, dateOrder);
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
        prompt.inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
    }
    return result;
}

std::string serializeHistory(const LotteryDefinition& lottery, int dateOrder,
                             const DrawList& draws) {
    const bool full = usesFullRecords(lottery);
    std::string bytes;
    bytes.reserve(draws.size() * recordSize(lottery));
    for (DrawRecord r : draws) {
        toMemoryOrder(r, dateOrder);  // the exchange works in both directions
        bytes += serializeDrawRecord(r, full);
    }
    return bytes;
}

namespace {

// Whether the history bytes read whole: every record complete and valid.
bool readsWhole(const std::string& bytes, std::vector<DrawRecord> records,
                const LotteryDefinition& lottery) {
    if (bytes.size() % recordSize(lottery) != 0) return false;
    return goodRecordCount(records, lottery) == records.size();
}

// Copies the bytes of history file `name` to "<name>.damaged", or the first
// free "<name>.damagedN" (one holding the same bytes is reused). The copy's
// name; "" when it could not be made.
std::string keepCopyAside(FileSystem& fs, const std::string& name, const std::string& bytes) {
    for (int n = 1; n < 1000; ++n) {
        std::string backup = name + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
        std::string held;
        if (fs.exists(backup)) {
            if (readWholeFile(fs, backup, held) && held == bytes) return backup;
            continue;
        }
        return writeWholeFile(fs, backup, bytes) ? backup : std::string();
    }
    return {};
}

}  // namespace

bool saveHistory(FileSystem& fs, UserPrompt& prompt, const LotteryDefinition& lottery,
                 int dateOrder, const DrawList& draws) {
    const std::string name = fieldText(lottery.historyFile);
    // The file as it is: a file that did not load whole is never written over
    // without a copy (the draws behind its damage stay in the copy, and the
    // user is told where); with play days its hidden weekdays are kept.
    std::string bytes;
    const bool existed = fs.exists(name) && readWholeFile(fs, name, bytes);
    const std::vector<DrawRecord> stored =
        existed ? parseRecords(bytes, lottery) : std::vector<DrawRecord>{};
    if (existed && !readsWhole(bytes, stored, lottery)) {
        const std::string backup = keepCopyAside(fs, name, bytes);
        if (backup.empty()) {
            prompt.inform(strprintf(kDamagedHistoryNotSaved, fs.displayPath(name).c_str()),
                          MessageIcon::Error);
            return false;
        }
        prompt.inform(strprintf(kDamagedHistoryKept, fs.displayPath(name).c_str(),
                                fs.displayPath(backup).c_str()),
                      MessageIcon::Warning);
    }
    DrawList all = draws;
    if (lottery.playDays() != 0) {
        // The list in memory shows only the play days; keep the file's other draws.
        std::vector<DrawRecord> kept = stored;
        const size_t good = goodRecordCount(kept, lottery);
        for (size_t i = 0; i < good; ++i) {
            DrawRecord r = kept[i];
            toMemoryOrder(r, dateOrder);
            if (!isPlayDay(lottery, r, dateOrder)) all.push_back(r);
        }
        orderNewestFirst(all, dateOrder);
    }
    fs.makeWritable(name);
    FileError err;
    if (!writeWholeFile(fs, name, serializeHistory(lottery, dateOrder, all), &err)) {
        if (err.fileName.empty()) err.fileName = name;
        reportFileError(prompt, err);
        return false;
    }
    return true;
}

LeftoverHistory settleLeftoverHistory(FileSystem& fs, const LotteryDefinition& lottery) {
    LeftoverHistory result;
    const std::string name = fieldText(lottery.historyFile);
    std::string bytes;
    if (!fs.exists(name) || !readWholeFile(fs, name, bytes) || bytes.empty()) return result;
    std::vector<DrawRecord> records = parseRecords(bytes, lottery);
    if (bytes.size() % recordSize(lottery) == 0 &&
        goodRecordCount(records, lottery) == records.size()) {
        result.adopted = true;
        result.draws = static_cast<int>(records.size());
        result.message = strprintf(
            "The history file %s was already in the data folder: its %d draws are the new "
            "lottery's history.",
            fs.displayPath(name).c_str(), result.draws);
        return result;
    }
    for (int n = 1; n < 1000 && result.keptAs.empty(); ++n) {
        const std::string aside = name + ".old" + (n == 1 ? std::string() : std::to_string(n));
        if (fs.exists(aside)) continue;
        if (!writeWholeFile(fs, aside, bytes)) break;
        fs.copyStatus(name, aside);
        if (!fs.remove(name)) {
            fs.remove(aside);
            break;
        }
        result.keptAs = aside;
    }
    if (result.keptAs.empty()) {
        result.failed = true;
        result.message = strprintf(
            "The history file %s is left over from another lottery and could not be set "
            "aside.\nThe new lottery has not been made.",
            fs.displayPath(name).c_str());
        return result;
    }
    result.message = strprintf(
        "The history file %s was left over from another lottery and does not fit this one.\n"
        "It has been kept as %s; the new lottery starts with an empty history.",
        fs.displayPath(name).c_str(), fs.displayPath(result.keptAs).c_str());
    return result;
}

std::vector<int> hiddenDrawKeys(FileSystem& fs, const LotteryDefinition& lottery, int dateOrder) {
    std::vector<int> keys;
    if (lottery.playDays() == 0) return keys;
    std::vector<DrawRecord> records;
    bool existed = false;
    if (!readRecords(fs, lottery, records, &existed)) return keys;
    const size_t good = goodRecordCount(records, lottery);
    for (size_t i = 0; i < good; ++i) {
        DrawRecord r = records[i];
        toMemoryOrder(r, dateOrder);
        if (!isPlayDay(lottery, r, dateOrder))
            keys.push_back(dateKey(r.date, r.drawOfDay, dateOrder));
    }
    return keys;
}

std::optional<DrawRecord> newestDrawOf(FileSystem& fs, const LotteryDefinition& lottery) {
    auto f = fs.openRead(fieldText(lottery.historyFile));
    if (!f) return std::nullopt;
    const size_t size = recordSize(lottery);
    std::string bytes(size, '\0');
    size_t got = 0;
    while (got < size) {
        size_t n = f->read(bytes.data() + got, size - got);
        if (n == 0) break;
        got += n;
    }
    if (got < size) return std::nullopt;
    return parseDrawRecord(bytes.data(), usesFullRecords(lottery));
}

}  // namespace sorvanta
