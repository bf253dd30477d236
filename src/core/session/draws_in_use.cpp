#include "core/session/draws_in_use.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/recompute.h"
#include "core/session/workspace.h"

namespace sorvanta {

namespace {

constexpr int kLastDraw = 185;
constexpr int kLastDraws = 144;
constexpr int kAllDraws = 143;
constexpr int kSelectDraws = 77;
constexpr int kAllDrawsCaption = 22;

int keyOf(const Workspace& ws, const DrawRecord& d) {
    return dateKey(d.date, d.drawOfDay, st(ws).dateOrder);
}

int indexOfKey(const std::vector<int>& keys, int key) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return static_cast<int>(i);
    return keys.empty() ? -1 : 0;
}

// Loads the draws between the chosen keys and refills the two lists.
void loadSelected(Workspace& ws, int fromKey, int toKey) {
    LoadHistoryOptions options;
    options.selected = SelectedRange{fromKey, toKey};
    LoadHistoryResult r = loadHistory(ws.fs(), ws.prompt(), st(ws).lottery, st(ws).dateOrder,
                                      options, st(ws).drawList);
    DrawDateLists& lists = st(ws).drawDates;
    lists.fromDates = std::move(r.fromDates);
    lists.fromKeys = std::move(r.fromKeys);
    lists.toDates = std::move(r.toDates);
    lists.toKeys = std::move(r.toKeys);
    lists.fromIndex = indexOfKey(lists.fromKeys, fromKey);
    lists.toIndex = indexOfKey(lists.toKeys, toKey);
    st(ws).statsRange = ws.drawCount();
    refreshAnalyses(ws);
}

}  // namespace

std::vector<std::string> useListEntries(int drawCount) {
    std::vector<std::string> out;
    for (int i = 1; i <= drawCount; ++i) {
        if (i == 1)
            out.push_back(formatNumbered(kLastDraw));
        else if (i == drawCount)
            out.push_back(formatNumbered(kAllDraws, i));
        else
            out.push_back(formatNumbered(kLastDraws, i));
    }
    return out;
}

int useListSelection(const Workspace& ws) {
    return ws.drawCount() > 0 && st(ws).statsRange > 0 ? st(ws).statsRange - 1 : -1;
}

void refreshAnalyses(Workspace& ws) {
    const WorkspaceChange announce(ws, {.drawsInUse = true});
    recomputeStatistics(ws);
    if (st(ws).winningFilterDraws > ws.drawCount()) st(ws).winningFilterDraws = ws.drawCount();
}

void chooseDrawsInUse(Workspace& ws, int index) {
    if (index < 0 || index >= ws.drawCount()) return;
    LineCounterPause pause(ws, false);
    st(ws).statsRange = index + 1;
    st(ws).lottery.statsRange = st(ws).statsRange;
    refreshAnalyses(ws);
}

void resetDateRange(Workspace& ws) {
    DrawDateLists& lists = st(ws).drawDates;
    lists = DrawDateLists{};
    if (st(ws).drawList.empty()) return;
    const DrawRecord& oldest = st(ws).drawList.back();
    const DrawRecord& newest = st(ws).drawList.front();
    lists.fromDates = {fieldText(oldest.date)};
    lists.fromKeys = {keyOf(ws, oldest)};
    lists.toDates = {fieldText(newest.date)};
    lists.toKeys = {keyOf(ws, newest)};
    lists.fromIndex = lists.toIndex = 0;
}

void afterHistoryChange(Workspace& ws, int drawCountBefore) {
    const WorkspaceChange announce(ws, {.history = true, .drawsInUse = true});
    const bool onLastEntry = st(ws).statsRange == drawCountBefore;
    if (onLastEntry || st(ws).statsRange <= 0 || st(ws).statsRange > ws.drawCount())
        st(ws).statsRange = ws.drawCount();
    refreshAnalyses(ws);
    resetDateRange(ws);
}

void toggleSelectedDrawMode(Workspace& ws) {
    const WorkspaceChange announce(ws, {.drawsInUse = true});
    LineCounterPause pause(ws, true);
    st(ws).selectedDrawMode = !st(ws).selectedDrawMode;
    if (st(ws).selectedDrawMode) {
        st(ws).savedStatsRange = st(ws).statsRange;
        st(ws).statsRange = ws.drawCount();
        loadSelected(ws, st(ws).drawDates.fromKey(), st(ws).drawDates.toKey());
    } else {
        st(ws).statsRange = st(ws).savedStatsRange;
        loadHistory(ws.fs(), ws.prompt(), st(ws).lottery, st(ws).dateOrder, LoadHistoryOptions{},
                    st(ws).drawList);
        resetDateRange(ws);
        refreshAnalyses(ws);
    }
}

int typedDrawCount(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!digits.empty())
            break;
    }
    if (digits.empty()) {
        std::string lower(text);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower.find("last") != std::string::npos ? 1 : 0;
    }
    if (digits.size() > 9) return 0;
    return std::stoi(digits);
}

std::vector<int> useListCounts(int drawCount, int statsRange) {
    std::vector<int> counts;
    if (drawCount <= 30) {
        for (int i = 1; i <= drawCount; ++i) counts.push_back(i);
        return counts;
    }
    for (int i = 1; i <= 10; ++i) counts.push_back(i);
    for (int step : {15, 20, 25, 30, 40, 50, 75})
        if (step < drawCount) counts.push_back(step);
    for (long long scale = 100; scale < drawCount; scale *= 10)
        for (int m : {1, 2, 3, 5})
            if (m * scale < drawCount) counts.push_back(static_cast<int>(m * scale));
    if (statsRange > 0 && statsRange <= drawCount) counts.push_back(statsRange);
    counts.push_back(drawCount);
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

int dateListIndexForDay(const std::vector<int>& keys, int day, bool first) {
    int best = -1, nearest = -1;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int k = keys[i];
        const int at = static_cast<int>(i);
        const bool onSide = first ? k / 10 >= day : k / 10 <= day;
        if (onSide && (best < 0 || (first ? k < keys[static_cast<size_t>(best)]
                                          : k > keys[static_cast<size_t>(best)])))
            best = at;
        // With no draw on that side, the one closest to it.
        if (nearest < 0 || (first ? k > keys[static_cast<size_t>(nearest)]
                                  : k < keys[static_cast<size_t>(nearest)]))
            nearest = at;
    }
    return best >= 0 ? best : nearest;
}

void chooseSelectedDates(Workspace& ws, int fromIndex, int toIndex) {
    if (!st(ws).selectedDrawMode) return;
    const DrawDateLists& lists = st(ws).drawDates;
    if (fromIndex < 0 || fromIndex >= static_cast<int>(lists.fromKeys.size()) || toIndex < 0 ||
        toIndex >= static_cast<int>(lists.toKeys.size()))
        return;
    const int fromKey = lists.fromKeys[static_cast<size_t>(fromIndex)];
    const int toKey = lists.toKeys[static_cast<size_t>(toIndex)];
    const WorkspaceChange announce(ws, {.drawsInUse = true});
    LineCounterPause pause(ws, true);
    loadSelected(ws, fromKey, toKey);
}

std::string selectDatesCaption(const Workspace& ws) {
    return formatNumbered(st(ws).selectedDrawMode ? kAllDrawsCaption : kSelectDraws);
}

int statsRangeToSave(const Workspace& ws) {
    return st(ws).selectedDrawMode ? st(ws).savedStatsRange : st(ws).statsRange;
}

bool leaveSelectedDrawModeFor(Workspace& ws) {
    if (!st(ws).selectedDrawMode) return true;
    if (ws.prompt().askYesNo(numberedString(str::kSelectedDrawsQuestion)) != Answer::Yes)
        return false;
    toggleSelectedDrawMode(ws);
    return true;
}

void setStatsRange(Workspace& ws, int range) {
    st(ws).statsRange = clampedStatsRange(range, ws.drawCount());
}

}  // namespace sorvanta
