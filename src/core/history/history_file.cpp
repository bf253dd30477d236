#include "core/history/history_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <set>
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

Expected<void> saveHistoryInUse(FileSystem& fs, UserPrompt& prompt,
                                const LotteryDefinition& lottery, int dateOrder, DrawList& draws) {
    if (auto saved = saveHistory(fs, prompt, lottery, dateOrder, draws); !saved) return saved;
    if (lottery.playDays() != 0)
        draws.erase(
            std::remove_if(draws.begin(), draws.end(),
                           [&](const DrawRecord& d) { return !isPlayDay(lottery, d, dateOrder); }),
            draws.end());
    return {};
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

// Which records of a file are sound: each valid (numbers sorted first). Two
// records on one date (and draw of the day) are both sound: neither can be told
// to be the wrong one, so both are kept for the user to choose.
struct RecordCheck {
    std::vector<bool> valid;
    int damaged = 0;
};
RecordCheck checkRecords(std::vector<DrawRecord>& records, const LotteryDefinition& lottery) {
    RecordCheck check;
    check.valid.resize(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        sortNumbers(records[i], lottery);
        check.valid[i] = validateDrawRecord(records[i], lottery);
        if (!check.valid[i]) ++check.damaged;
    }
    return check;
}

// Draws in any order, newest first; draws on one key stay in their order.
// Returns the date keys of the ordered draws.
std::vector<int> orderNewestFirst(DrawList& draws, int dateOrder) {
    std::vector<std::pair<int, size_t>> keys;
    keys.reserve(draws.size());
    bool ordered = true;  // newest first already, every key valid: nothing to move
    for (size_t i = 0; i < draws.size(); ++i) {
        keys.emplace_back(dateKey(draws[i].date, draws[i].drawOfDay, dateOrder), i);
        if (keys.back().first < 0 || (i > 0 && keys.back().first > keys[i - 1].first))
            ordered = false;
    }
    std::vector<int> sorted;
    sorted.reserve(keys.size());
    if (ordered) {
        for (const auto& [key, index] : keys) sorted.push_back(key);
        return sorted;
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    DrawList out;
    out.reserve(draws.size());
    for (const auto& [key, index] : keys)
        if (key >= 0) {
            out.push_back(draws[index]);
            sorted.push_back(key);
        }
    draws.swap(out);
    return sorted;
}

// The dates (as shown) that two or more of the draws, newest first, share;
// `keys` are the draws' date keys.
std::vector<std::string> sharedDates(const DrawList& draws, const std::vector<int>& keys,
                                     const LotteryDefinition& lottery) {
    std::vector<std::string> dates;
    for (size_t i = 1; i < draws.size() && i < keys.size(); ++i) {
        if (keys[i] != keys[i - 1]) continue;
        const DrawRecord& b = draws[i];
        std::string shown = fieldText(b.date);
        if (lottery.multipleDailyDraws) shown += strprintf("-%d", b.drawOfDay);
        if (dates.empty() || dates.back() != shown) dates.push_back(shown);
    }
    return dates;
}

std::string joinDates(const std::vector<std::string>& dates) {
    constexpr size_t kShown = 5;
    std::string out;
    for (size_t i = 0; i < dates.size() && i < kShown; ++i) out += (i ? ", " : "") + dates[i];
    if (dates.size() > kShown) out += strprintf(" and %zu more", dates.size() - kShown);
    return out;
}

// Reads every record of the file in the lottery's form; stops at a short record.
// The records are parsed as they are read, a block at a time.
bool readRecords(FileSystem& fs, const LotteryDefinition& lottery, std::vector<DrawRecord>& out,
                 bool* existed) {
    const std::string name = fieldText(lottery.historyFile);
    *existed = fs.exists(name);
    if (!*existed) return false;
    auto file = fs.openRead(name);
    if (!file) return false;
    const bool full = usesFullRecords(lottery);
    const size_t size = recordSize(lottery);
    out.clear();
    if (const auto bytes = fs.size(name)) out.reserve(static_cast<size_t>(*bytes / size));
    std::string block(size * 512, '\0');
    size_t held = 0;
    FileError error;
    for (;;) {
        const size_t n = file->read(block.data() + held, block.size() - held, &error);
        if (n == 0) break;
        held += n;
        size_t used = 0;
        for (; used + size <= held; used += size)
            out.push_back(parseDrawRecord(block.data() + used, full));
        std::memmove(block.data(), block.data() + used, held - used);
        held -= used;
    }
    return error.errorText.empty();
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
        const RecordCheck check = checkRecords(records, lottery);
        // The draws kept are moved to the front of the records, which become the list.
        size_t kept = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            DrawRecord& r = records[i];
            if (!check.valid[i]) continue;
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
            if (kept != i) records[kept] = r;
            ++kept;
        }
        records.resize(kept);
        draws.swap(records);
        // One sort, whatever the file's order (oldest first took a walk per draw).
        const std::vector<int> keys = orderNewestFirst(draws, dateOrder);
        result.damaged = check.damaged;
        result.corrupt = check.damaged > 0;
        result.sharedDates = sharedDates(draws, keys, lottery);
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
        prompt.inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        return result;
    }
    // Selected Draws mode reads the same file again: it was reported when loaded whole.
    if (options.selected) return result;
    const std::string shown = fs.displayPath(fieldText(lottery.historyFile));
    if (result.corrupt) {
        if (options.keepDamagedCopy && !fs.readOnly())
            result.keptAs = keepDamagedHistoryCopy(fs, lottery);
        if (options.reportCorruption) {
            const std::string records = damagedRecordsText(result.damaged);
            const int read = static_cast<int>(draws.size());
            prompt.inform(result.keptAs.empty()
                              ? strprintf(kHistoryDamaged, shown.c_str(), records.c_str(), read)
                              : strprintf(kHistoryDamagedKept, shown.c_str(), records.c_str(), read,
                                          fs.displayPath(result.keptAs).c_str()),
                          MessageIcon::Warning);
        }
    }
    if (!result.sharedDates.empty() && options.reportCorruption)
        prompt.inform(
            strprintf(kHistorySharedDates, shown.c_str(), joinDates(result.sharedDates).c_str()),
            MessageIcon::Warning);
    return result;
}

std::string damagedRecordsText(int count) {
    return count == 1 ? std::string("1 damaged record was")
                      : strprintf("%d damaged records were", count);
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

// The records written through a block of a few hundred at a time, in the
// bytes of serializeHistory.
bool writeHistoryRecords(FileSystem& fs, const std::string& name, const LotteryDefinition& lottery,
                         int dateOrder, const DrawList& draws, FileError* error) {
    auto f = fs.openWrite(name, error);
    if (!f) return false;
    const bool full = usesFullRecords(lottery);
    constexpr size_t kBlockBytes = 64 * 1024;
    std::string block;
    block.reserve(kBlockBytes + kFullRecordSize);
    for (DrawRecord r : draws) {
        toMemoryOrder(r, dateOrder);
        block += serializeDrawRecord(r, full);
        if (block.size() >= kBlockBytes) {
            if (!f->append(block, error)) return false;
            block.clear();
        }
    }
    return f->append(block, error) && f->commit(error);
}

// The damaged records of history bytes: incomplete (a short end) or invalid.
int damagedRecordCount(const std::string& bytes, std::vector<DrawRecord> records,
                       const LotteryDefinition& lottery) {
    return checkRecords(records, lottery).damaged + (bytes.size() % recordSize(lottery) != 0);
}

// Copies `bytes`, the history file `name`, to "<name>.damaged", or the first
// free "<name>.damagedN" (one holding the same bytes is reused).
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

std::string keepDamagedHistoryCopy(FileSystem& fs, const LotteryDefinition& lottery) {
    const std::string name = fieldText(lottery.historyFile);
    std::string bytes;
    if (!fs.exists(name) || !readWholeFile(fs, name, bytes)) return {};
    return keepCopyAside(fs, name, bytes);
}

Expected<void> saveHistory(FileSystem& fs, UserPrompt& prompt, const LotteryDefinition& lottery,
                           int dateOrder, const DrawList& draws) {
    const std::string name = fieldText(lottery.historyFile);
    // The file as it is: a file that did not load whole is never written over
    // without a copy (the draws behind its damage stay in the copy, and the
    // user is told where); with play days its hidden weekdays are kept.
    std::string bytes;
    const bool existed = fs.exists(name);
    FileError readError;
    if (existed && !readWholeFile(fs, name, bytes, &readError)) {
        // Written over unread, the file would lose what memory does not hold.
        if (readError.fileName.empty()) readError.fileName = name;
        return fileProblem(readError);
    }
    const std::vector<DrawRecord> stored =
        existed ? parseRecords(bytes, lottery) : std::vector<DrawRecord>{};
    const int damaged = existed ? damagedRecordCount(bytes, stored, lottery) : 0;
    if (damaged > 0) {
        const std::string backup = keepCopyAside(fs, name, bytes);
        if (backup.empty()) {
            Problem p =
                textProblem(strprintf(kDamagedHistoryNotSaved, fs.displayPath(name).c_str()),
                            MessageIcon::Error);
            p.fileName = fs.displayPath(name);
            return p;
        }
        prompt.inform(
            strprintf(kDamagedHistoryKept, fs.displayPath(name).c_str(),
                      damagedRecordsText(damaged).c_str(), fs.displayPath(backup).c_str()),
            MessageIcon::Warning);
    }
    // With play days the file's other draws join the list; else the list is written as it is.
    DrawList all;
    const DrawList* written = &draws;
    if (lottery.playDays() != 0) {
        all = draws;
        written = &all;
        // The list in memory shows only the play days; keep the file's other draws.
        // A draw in memory on the date of a hidden one replaced it.
        std::set<int> shown;
        for (const DrawRecord& d : draws) shown.insert(dateKey(d.date, d.drawOfDay, dateOrder));
        std::vector<DrawRecord> kept = stored;
        const RecordCheck check = checkRecords(kept, lottery);
        for (size_t i = 0; i < kept.size(); ++i) {
            if (!check.valid[i]) continue;
            DrawRecord r = kept[i];
            toMemoryOrder(r, dateOrder);
            if (!isPlayDay(lottery, r, dateOrder) &&
                !shown.count(dateKey(r.date, r.drawOfDay, dateOrder)))
                all.push_back(r);
        }
        orderNewestFirst(all, dateOrder);
    }
    fs.makeWritable(name);
    FileError err;
    if (!writeHistoryRecords(fs, name, lottery, dateOrder, *written, &err)) {
        if (err.fileName.empty()) err.fileName = name;
        return fileProblem(err);
    }
    return {};
}

LeftoverHistory settleLeftoverHistory(FileSystem& fs, const LotteryDefinition& lottery) {
    LeftoverHistory result;
    const std::string name = fieldText(lottery.historyFile);
    std::string bytes;
    if (!fs.exists(name) || !readWholeFile(fs, name, bytes) || bytes.empty()) return result;
    std::vector<DrawRecord> records = parseRecords(bytes, lottery);
    if (damagedRecordCount(bytes, records, lottery) == 0) {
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
    const RecordCheck check = checkRecords(records, lottery);
    for (size_t i = 0; i < records.size(); ++i) {
        if (!check.valid[i]) continue;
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
