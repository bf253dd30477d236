#include "core/session/current_lottery.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/base/numbered_strings.h"
#include "core/base/text_codec.h"
#include "core/filters/catalogue.h"
#include "core/session/filter_commands.h"
#include "core/history/draw_date.h"
#include "core/session/draws_in_use.h"
#include "core/history/history_file.h"
#include "core/session/lottery_chooser.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/lottery_settings_form.h"

namespace sorvanta {
namespace {

inline constexpr int kWinningFilterDrawsQuestion = 286;
inline constexpr int kOnly = 74;

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](unsigned char a, unsigned char b) {
                          return std::tolower(a) == std::tolower(b);
                      });
}

void clearLottery(Workspace& ws) { std::memset(&ws.lottery, 0, sizeof ws.lottery); }

}  // namespace

std::optional<std::string> lotteryFileFromArgument(std::string_view arg, FileSystem& fs) {
    if (arg.size() <= 5) return std::nullopt;
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') arg = arg.substr(1, arg.size() - 2);
    const size_t dot = arg.rfind('.');
    if (dot == std::string_view::npos || arg.size() - dot != 4) return std::nullopt;
    const std::string_view ext = arg.substr(dot);
    if (!endsWithNoCase(ext, ".kel") && !endsWithNoCase(ext, ".hst")) return std::nullopt;
    const size_t slash = arg.find_last_of("\\/");
    std::string_view base = slash == std::string_view::npos ? arg : arg.substr(slash + 1);
    std::string name(base.substr(0, base.size() - 4));
    name += ".kel";
    if (!fs.exists(name)) return std::nullopt;
    return name;
}

void readStartupLottery(Workspace& ws, const SettingsStore& settings, std::string_view argument) {
    clearLottery(ws);
    std::string name;
    if (auto fromArgument = lotteryFileFromArgument(argument, ws.fs()))
        name = *fromArgument;
    else
        name = settings.readText("Settings", "CurrentLottery").value_or("");
    if (name.empty()) return;
    LotteryDefinition record;
    if (readLotteryRecord(ws.fs(), ws.prompt(), name, record) == ReadLotteryResult::Ok)
        ws.lottery = record;
}

bool makeLotteryCurrent(Workspace& ws, bool justChosen, const LotteryChooser& chooseLottery) {
    if (!ws.hasLottery()) {
        if (!chooseLottery || !chooseLottery(ws) || !ws.hasLottery()) return false;
        justChosen = true;
    }
    LotteryDefinition& lot = ws.lottery;
    ws.totalLines = lot.totalLines();

    // A lottery of another shape cannot use the filters and lines of the old one,
    // nor one without outer/inner data an Outer - Inner filter.
    if (justChosen && (ws.structureChanged ||
                       (!hasInnerOuterData(lot) && ws.filterSet.categoryActive(cat::kOuterInner)))) {
        ws.filterSet.clearChoice();
        ws.filterSet.lines.clear();
        ws.secondSet.lines.clear();
        ws.filterSetTitle.clear();
        ws.filterSetModified = false;
        ws.currentLineSetTitle.clear();
        ws.lineCount = 0;
        ws.reductionState = 0;
    }

    // History: every draw, with a corrupt record reported; Selected Draws mode ends.
    ws.selectedDrawMode = false;
    loadHistory(ws.fs(), ws.prompt(), lot, ws.dateOrder, LoadHistoryOptions{}, ws.drawList);
    resetDateRange(ws);
    ws.filterSetNew = true;

    ws.userFilters = readUserFilterBlock(ws.fs(), lotteryFileName(lot));

    const int draws = ws.drawCount();
    ws.statsRange = lot.statsRange;
    if (ws.statsRange < 1 || ws.statsRange > draws) ws.statsRange = draws;
    ws.savedStatsRange = ws.statsRange;
    ws.winningFilterDraws = lot.winningFilterDraws;
    if (ws.winningFilterDraws < 2 || ws.winningFilterDraws > draws)
        ws.winningFilterDraws = std::min(draws, 50);
    if (ws.winningFilterDraws > 300 &&
        ws.prompt().askYesNo(formatNumbered(kWinningFilterDrawsQuestion, ws.winningFilterDraws)) ==
            Answer::Yes)
        ws.winningFilterDraws = 50;

    // The catalogue (and with it the user filter groups), the default filter file
    // and the lottery's filter file.
    openLotteryFilters(ws);

    ws.lineSetFileName = lineSetFileNameOf(lot);
    refreshAnalyses(ws);  // statistics and reports; lowers winningFilterDraws to the draws
    ws.recencyThresholds = recencyThresholdsOf(lot);
    return true;
}

void adoptChosenLottery(Workspace& ws, SettingsStore& settings, const LotteryDefinition& chosen) {
    ws.structureChanged = structureDiffers(ws.lottery, chosen);
    ws.lottery = chosen;
    recordCurrentLotteryChoice(settings, ws.fs(), ws.lottery);
}

bool saveWorkspaceLottery(Workspace& ws) {
    if (!ws.hasLottery()) return false;
    ws.lottery.statsRange = statsRangeToSave(ws);
    ws.lottery.winningFilterDraws = ws.winningFilterDraws;
    return saveCurrentLottery(ws.fs(), ws.prompt(), ws.lottery, ws.userFilters);
}

std::string lotteryShapeText(const LotteryDefinition& lot) {
    const int id = lot.bonusBallsDrawn == 2 ? 355 : lot.bonusBallsDrawn == 1 ? 356 : 357;
    return formatNumbered(id, lot.ballsDrawn, lot.highestNumber);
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
        list += numberedString(kOnly);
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
    if (dateOrder == ws.dateOrder || (dateOrder != 1 && dateOrder != 2)) return false;
    ws.dateOrder = dateOrder;
    for (DrawRecord& d : ws.drawList) setFieldText(d.date, toOtherDateOrder(fieldText(d.date)));
    if (ws.selectedDrawMode) {
        chooseSelectedDates(ws, ws.drawDates.fromIndex, ws.drawDates.toIndex);
    } else {
        resetDateRange(ws);
        refreshAnalyses(ws);
    }
    return true;
}

void reloadDrawsThroughDateLists(Workspace& ws) {
    if (!ws.hasLottery()) return;
    if (ws.selectedDrawMode) {
        chooseSelectedDates(ws, ws.drawDates.fromIndex, ws.drawDates.toIndex);
        return;
    }
    loadHistory(ws.fs(), ws.prompt(), ws.lottery, ws.dateOrder, LoadHistoryOptions{}, ws.drawList);
    resetDateRange(ws);
    ws.statsRange = ws.drawCount();
    ws.lottery.statsRange = ws.statsRange;
    refreshAnalyses(ws);
}

void shutdownWorkspace(Workspace& ws, SettingsStore& settings) {
    settings.writeInt("Settings", "DateFormat", ws.dateOrder);
    ws.statsRange = statsRangeToSave(ws);
    saveWorkspaceLottery(ws);
}

}  // namespace sorvanta
