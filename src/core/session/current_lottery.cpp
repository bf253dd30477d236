#include "core/session/current_lottery.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/base/setting_values.h"
#include "core/base/text_codec.h"
#include "core/base/user_prompt.h"
#include "core/filters/catalogue.h"
#include "core/filters/category.h"
#include "core/filters/filter_apply.h"
#include "core/filters/filter_messages.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/lottery_settings_form.h"
#include "core/session/draws_in_use.h"
#include "core/session/filter_commands.h"
#include "core/session/internal/workspace_access.h"
#include "core/session/lottery_chooser.h"
#include "core/session/online_updates.h"

namespace sorvanta {
namespace {

inline constexpr int kWinningFilterDrawsQuestion = 286;
inline constexpr int kOnly = 74;

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(
        suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
        [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

void clearLottery(Workspace& ws) {
    std::memset(&st(ws).lottery, 0, sizeof st(ws).lottery);
}

}  // namespace

namespace {

// The lottery file name an argument gives (the name after the last "\\" or "/",
// with ".kel"), whether or not the data folder holds it; nullopt when the
// argument names no lottery or history file.
std::optional<std::string> argumentLotteryName(std::string_view arg) {
    if (arg.size() <= 5) return std::nullopt;
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"')
        arg = arg.substr(1, arg.size() - 2);
    const size_t dot = arg.rfind('.');
    if (dot == std::string_view::npos || arg.size() - dot != 4) return std::nullopt;
    const std::string_view ext = arg.substr(dot);
    if (!endsWithNoCase(ext, ".kel") && !endsWithNoCase(ext, ".hst")) return std::nullopt;
    const size_t slash = arg.find_last_of("\\/");
    std::string_view base = slash == std::string_view::npos ? arg : arg.substr(slash + 1);
    return std::string(base.substr(0, base.size() - 4)) + ".kel";
}

}  // namespace

std::optional<std::string> lotteryFileFromArgument(std::string_view arg, FileSystem& fs) {
    std::optional<std::string> name = argumentLotteryName(arg);
    if (!name) return std::nullopt;
    if (fs.exists(*name)) return name;
    // The data folder's own spelling: a file named from another system (or a
    // history file written in capitals, UK659.HST) names the lottery uk659.kel.
    for (const std::string& held : fs.list(".kel"))
        if (held.size() == name->size() && endsWithNoCase(held, *name)) return held;
    return std::nullopt;
}

void readStartupLottery(Workspace& ws, const SettingsStore& settings, std::string_view argument) {
    clearLottery(ws);
    std::string name;
    if (auto fromArgument = lotteryFileFromArgument(argument, ws.fs())) {
        name = *fromArgument;
    } else {
        name = setting::kCurrentLottery.get(settings, "");
        if (const auto named = argumentLotteryName(argument)) {
            std::string shown(argument);
            if (shown.size() >= 2 && shown.front() == '"' && shown.back() == '"')
                shown = shown.substr(1, shown.size() - 2);
            ws.prompt().inform(strprintf(kNoLotteryOfArgument, shown.c_str(), named->c_str()),
                               MessageIcon::Warning);
        }
    }
    if (name.empty()) return;
    LotteryDefinition record;
    if (readLotteryRecord(ws.fs(), ws.prompt(), name, record) == ReadLotteryResult::Ok)
        st(ws).lottery = record;
}

ReadLotteryResult openLotteryForReading(Workspace& ws, const std::string& fileName, bool loadDraws,
                                        bool* shorterThanRecord, bool keepDamagedCopy) {
    WorkspaceState& s = st(ws);
    clearLottery(ws);
    s.drawList.clear();
    s.statsRange = 0;
    s.totalLines = 0;
    LotteryDefinition record;
    ReadLotteryOptions options;
    options.deleteInvalidFile = false;
    options.shorterThanRecord = shorterThanRecord;
    const ReadLotteryResult result =
        readLotteryRecord(ws.fs(), ws.prompt(), fileName, record, options);
    if (result != ReadLotteryResult::Ok) return result;
    s.lottery = record;
    s.userFilters = readUserFilterBlock(ws.fs(), fileName);
    if (loadDraws) {
        LoadHistoryOptions load;
        load.createMissing = false;
        load.keepDamagedCopy = keepDamagedCopy;
        loadHistory(ws.fs(), ws.prompt(), s.lottery, s.dateOrder, load, s.drawList);
    }
    s.statsRange = ws.drawCount();
    s.totalLines = s.lottery.totalLines();
    return result;
}

bool buildWorkspaceCatalogue(Workspace& ws) {
    WorkspaceState& s = st(ws);
    s.catalogue = buildCatalogue(s.lottery, s.userFilters);
    if (!s.catalogue.valid()) return false;
    s.totalLines = s.catalogue.totalLines();
    return true;
}

namespace {

void dropUndefinedUserFilters(Workspace& ws, const UserFilterBlock& previous) {
    const FilterChoice before = st(ws).filterSet;
    const std::vector<DroppedUserFilter> dropped =
        carryUserRangeChoices(st(ws).filterSet, previous, st(ws).userFilters);
    if (static_cast<const FilterChoice&>(st(ws).filterSet) != before)
        st(ws).filterSetModified = true;
    if (dropped.empty()) return;
    std::string names;
    for (const DroppedUserFilter& d : dropped)
        names += strprintf("%s  %2d - %2d\n", std::string(fixedCategoryName(d.category)).c_str(),
                           d.low, d.high);
    ws.prompt().inform(strprintf(filtermsg::kUserFiltersDropped, names.c_str()),
                       MessageIcon::Information);
}

}  // namespace

bool makeLotteryCurrent(Workspace& ws, bool justChosen, const LotteryChooser& chooseLottery) {
    const WorkspaceChange announce(ws, WorkspaceChanges::all());
    if (!ws.hasLottery()) {
        if (!chooseLottery || !chooseLottery(ws) || !ws.hasLottery()) return false;
        justChosen = true;
    }
    LotteryDefinition& lot = st(ws).lottery;
    st(ws).totalLines = lot.totalLines();

    // A lottery of another shape cannot use the filters and lines of the old one,
    // nor one without outer/inner data an Outer - Inner filter.
    if (justChosen &&
        (st(ws).structureChanged ||
         (!hasInnerOuterData(lot) && st(ws).filterSet.categoryActive(cat::kOuterInner)))) {
        st(ws).filterSet.clearChoice();
        st(ws).filterSet.lines.clear();
        st(ws).secondSet.lines.clear();
        st(ws).filterSetTitle.clear();
        st(ws).filterSetModified = false;
        st(ws).currentLineSetTitle.clear();
        st(ws).lineCount = 0;
        st(ws).reductionState = 0;
    }

    // History: every draw, with a corrupt record reported; Selected Draws mode ends.
    st(ws).selectedDrawMode = false;
    loadHistory(ws.fs(), ws.prompt(), lot, st(ws).dateOrder, LoadHistoryOptions{}, st(ws).drawList);
    // New draws from the update server join the history before anything reads it.
    if (NewDrawsSource* source = newDrawsSourceOf(ws)) source->fetchNewDraws(ws);
    resetDateRange(ws);
    st(ws).filterSetNew = true;

    // A kept filter set follows the new lottery's user ranges: a range with the
    // same bounds keeps its filter, one the new lottery lacks is dropped, named.
    const UserFilterBlock previousUserFilters = st(ws).userFilters;
    st(ws).userFilters = readUserFilterBlock(ws.fs(), lotteryFileName(lot));
    if (justChosen) dropUndefinedUserFilters(ws, previousUserFilters);

    const int draws = ws.drawCount();
    st(ws).statsRange = lot.statsRange;
    if (st(ws).statsRange < 1 || st(ws).statsRange > draws) st(ws).statsRange = draws;
    st(ws).savedStatsRange = st(ws).statsRange;
    st(ws).winningFilterDraws = lot.winningFilterDraws;
    if (st(ws).winningFilterDraws < 2 || st(ws).winningFilterDraws > draws)
        st(ws).winningFilterDraws = std::min(draws, 50);
    if (st(ws).winningFilterDraws > 300 &&
        ws.prompt().askYesNo(
            formatNumbered(kWinningFilterDrawsQuestion, st(ws).winningFilterDraws)) == Answer::Yes)
        st(ws).winningFilterDraws = 50;

    // The catalogue (and with it the user filter groups), the default filter file
    // and the lottery's filter file.
    openLotteryFilters(ws);

    st(ws).lineSetFileName = lineSetFileNameOf(lot);
    refreshAnalyses(ws);  // statistics and reports; lowers winningFilterDraws to the draws
    st(ws).recencyThresholds = recencyThresholdsOf(lot);
    return true;
}

void adoptChosenLottery(Workspace& ws, SettingsStore& settings, const LotteryDefinition& chosen) {
    st(ws).structureChanged = structureDiffers(st(ws).lottery, chosen);
    st(ws).lottery = chosen;
    recordCurrentLotteryChoice(settings, ws.fs(), st(ws).lottery);
}

bool openChosenLottery(Workspace& ws, SettingsStore& settings, const LotteryDefinition& chosen) {
    adoptChosenLottery(ws, settings, chosen);
    if (!makeLotteryCurrent(ws, true, nullptr)) return false;
    st(ws).lottery.openCount() += 1;
    return true;
}

bool applyLotterySettingsToWorkspace(Workspace& ws, SettingsStore& settings,
                                     const LotterySettingsForm& form) {
    if (form.isNew) {
        // A history file of the new name left over from a deleted lottery is
        // never taken silently: one that fits is said so, any other is set aside.
        LotteryDefinition record = st(ws).lottery;
        fillLotteryRecord(form, record);
        const LeftoverHistory leftover = settleLeftoverHistory(ws.fs(), record);
        if (!leftover.message.empty())
            ws.prompt().inform(leftover.message,
                               leftover.failed ? MessageIcon::Error : MessageIcon::Warning);
        if (leftover.failed) return false;
    }
    applyLotterySettings(form, ws.fs(), settings, st(ws).lottery, st(ws).structureChanged);
    return true;
}

Expected<void> saveWorkspaceLottery(Workspace& ws) {
    if (!ws.hasLottery()) return {};
    st(ws).lottery.statsRange = statsRangeToSave(ws);
    st(ws).lottery.winningFilterDraws = st(ws).winningFilterDraws;
    return saveCurrentLottery(ws.fs(), st(ws).lottery, st(ws).userFilters);
}

std::string lotteryShapeText(const LotteryDefinition& lot) {
    const int id = lot.bonusBallsDrawn == 2 ? 355 : lot.bonusBallsDrawn == 1 ? 356 : 357;
    return formatNumberedUtf8(id, lot.ballsDrawn, lot.highestNumber);
}

std::string frameTitle(const LotteryDefinition& lot,
                       const std::array<std::string, 7>& shortDayNames) {
    std::string title = "Sorvanta";
    if (lot.isEmpty()) return title;
    title += " - " + latin1ToUtf8(fieldText(lot.name));
    const int days = lot.playDays();
    if (days != 0) {
        std::string list;
        for (int d = 0; d < 7; ++d)
            if (days & (1 << d)) list += shortDayNames[static_cast<size_t>(d)] + " ";
        list += numberedStringUtf8(kOnly);
        title += " <" + list + ">";
    }
    return title;
}

std::string lineSetFileNameOf(const LotteryDefinition& lot) {
    const int n = lot.separateBonusSet ? lot.bonusBallsDrawn : lot.ballsDrawn;
    return strprintf("%s%d%d", "Kellines.", n, lot.highestNumber);
}

std::array<int, 3> recencyThresholdsOf(const LotteryDefinition& lot) {
    const int k3 = 3 * lot.ballsDrawn;
    if (k3 == 0) return {0, 0, 0};
    return {lot.highestNumber / k3, 2 * lot.highestNumber / k3, 4 * lot.highestNumber / k3};
}

bool changeDateOrder(Workspace& ws, int dateOrder) {
    if (dateOrder == st(ws).dateOrder || (dateOrder != 1 && dateOrder != 2)) return false;
    const WorkspaceChange announce(ws, {.history = true, .drawsInUse = true});
    st(ws).dateOrder = dateOrder;
    for (DrawRecord& d : st(ws).drawList) setFieldText(d.date, toOtherDateOrder(fieldText(d.date)));
    if (st(ws).selectedDrawMode) {
        chooseSelectedDates(ws, st(ws).drawDates.fromIndex, st(ws).drawDates.toIndex);
    } else {
        resetDateRange(ws);
        refreshAnalyses(ws);
    }
    return true;
}

void reloadDrawsThroughDateLists(Workspace& ws) {
    if (!ws.hasLottery()) return;
    const WorkspaceChange announce(ws, {.history = true, .drawsInUse = true});
    if (st(ws).selectedDrawMode) {
        chooseSelectedDates(ws, st(ws).drawDates.fromIndex, st(ws).drawDates.toIndex);
        return;
    }
    loadHistory(ws.fs(), ws.prompt(), st(ws).lottery, st(ws).dateOrder, LoadHistoryOptions{},
                st(ws).drawList);
    resetDateRange(ws);
    st(ws).statsRange = ws.drawCount();
    st(ws).lottery.statsRange = st(ws).statsRange;
    refreshAnalyses(ws);
}

Expected<void> shutdownWorkspace(Workspace& ws, SettingsStore& settings) {
    setting::kDateFormat.set(settings, st(ws).dateOrder);
    st(ws).statsRange = statsRangeToSave(ws);
    // A data folder opened read-only (another program holds it) keeps its files.
    if (ws.fs().readOnly()) return {};
    return saveWorkspaceLottery(ws);
}

}  // namespace sorvanta
