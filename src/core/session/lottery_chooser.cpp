#include "core/session/lottery_chooser.h"

#include <algorithm>
#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/base/profile_file.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"

namespace sorvanta {
namespace {

inline constexpr int kNoHistoryData = 197;

std::string newestDrawText(FileSystem& fs, const LotteryDefinition& lot, int dateOrder,
                           bool& hasDraws) {
    const auto newest = newestDrawOf(fs, lot);
    hasDraws = newest && newest->date[0] != 0;
    if (!hasDraws) return std::string(numberedString(kNoHistoryData));
    std::string date = fieldText(newest->date);
    if (dateOrder == kMonthFirst) date = toOtherDateOrder(date);
    if (lot.multipleDailyDraws) date += strprintf("-%d", newest->drawOfDay);
    return date;
}

// Ages the open counts: rewrites the record part of the lottery file in place.
void ageOpenCount(FileSystem& fs, ChooserEntry& entry) {
    std::string bytes;
    if (!readWholeFile(fs, entry.fileName, bytes) || bytes.size() < kLotteryRecordSize) return;
    entry.record.openCount() -= 1;
    std::string record = serializeLotteryRecord(entry.record);
    bytes.replace(0, kLotteryRecordSize, record);
    fs.makeWritable(entry.fileName);
    writeWholeFile(fs, entry.fileName, bytes);
}

}  // namespace

std::vector<ChooserEntry> loadChooserEntries(FileSystem& fs, UserPrompt& prompt, int dateOrder) {
    std::vector<ChooserEntry> lotteries;
    for (const std::string& file : fs.list(".kel")) {
        ChooserEntry e;
        e.fileName = file;
        if (readLotteryRecord(fs, prompt, file, e.record) != ReadLotteryResult::Ok) continue;
        e.name = fieldText(e.record.name);
        lotteries.push_back(std::move(e));
    }
    std::stable_sort(lotteries.begin(), lotteries.end(),
                     [](const ChooserEntry& a, const ChooserEntry& b) {
                         if (a.record.openCount() != b.record.openCount())
                             return a.record.openCount() > b.record.openCount();
                         return std::strcmp(a.record.name, b.record.name) < 0;
                     });

    // The separator goes where the order reaches the never-opened lotteries.
    size_t firstUnused = lotteries.size();
    for (size_t i = 0; i < lotteries.size(); ++i) {
        if (lotteries[i].record.openCount() <= 0) {
            firstUnused = i;
            break;
        }
    }
    const bool withSeparator = firstUnused > 0 && firstUnused < lotteries.size();

    long long sum = 0;
    for (const ChooserEntry& e : lotteries) sum += e.record.openCount();
    if (static_cast<double>(sum) > 1.5 * static_cast<double>(lotteries.size()))
        for (ChooserEntry& e : lotteries)
            if (e.record.openCount() > 0) ageOpenCount(fs, e);

    std::vector<ChooserEntry> entries;
    entries.reserve(lotteries.size() + 1);
    for (size_t i = 0; i < lotteries.size(); ++i) {
        if (withSeparator && i == firstUnused) {
            ChooserEntry sep;
            sep.separator = true;
            entries.push_back(sep);
        }
        lotteries[i].newestDraw =
            newestDrawText(fs, lotteries[i].record, dateOrder, lotteries[i].hasDraws);
        entries.push_back(std::move(lotteries[i]));
    }
    return entries;
}

int chooserMove(const std::vector<ChooserEntry>& entries, int current, int step) {
    const int count = static_cast<int>(entries.size());
    if (count == 0) return -1;
    const bool single = step == 1 || step == -1;
    int next = current + step;
    if (single) {
        next = (next % count + count) % count;
    } else {
        next = std::clamp(next, 0, count - 1);
    }
    if (entries[static_cast<size_t>(next)].separator) {
        const int dir = step > 0 ? 1 : -1;
        int beyond = next + dir;
        if (beyond < 0 || beyond >= count) {
            // A page move that ends on the separator at an end goes back inside.
            beyond = single ? (beyond + count) % count : next - dir;
        }
        next = beyond;
    }
    return next;
}

int preselectedChooserRow(const std::vector<ChooserEntry>& entries) {
    if (entries.empty()) return -1;
    if (entries.front().separator || entries.front().record.openCount() > 0) return 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].separator && entries[i].hasDraws) return static_cast<int>(i);
    return 0;
}

}  // namespace sorvanta
