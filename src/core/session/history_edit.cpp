#include "core/session/history_edit.h"

#include <new>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_file.h"
#include "core/lottery/lottery_file.h"
#include "core/lottery/prize_categories.h"
#include "core/session/draws_in_use.h"
#include "core/session/internal/workspace_access.h"

namespace sorvanta {

namespace {
constexpr int kDeleteQuestion = 32;
}  // namespace

std::string drawDateLabel(const DrawRecord& draw, const LotteryDefinition& lottery) {
    std::string label = fieldText(draw.date);
    if (lottery.multipleDailyDraws) label += strprintf("-%d", draw.drawOfDay);
    return label;
}

std::string historyLineText(const DrawRecord& draw, const LotteryDefinition& lottery) {
    std::string text = strprintf("%-12s", drawDateLabel(draw, lottery).c_str());
    const int balls = lottery.ballsDrawn == 5 ? 5 : 6;
    for (int i = 0; i < balls; ++i) text += strprintf("\t%02d", draw.numbers[i]);

    std::vector<int> bonus;
    for (int i = 0; i < 2 && i < lottery.bonusBallsDrawn; ++i)
        if (draw.bonus[i] > 0) bonus.push_back(draw.bonus[i]);
    if (bonus.size() == 2)
        text += strprintf("\t%02d,%02d", bonus[0], bonus[1]);
    else if (bonus.size() == 1)
        text += strprintf("\t%02d", bonus[0]);

    text += '\t';
    const PrizePair& jackpot = draw.prizes[kJackpotSlot];
    if (isRollover(draw, lottery))
        text += numberedString(str::kRollover);
    else if (jackpot.winnings != 0)
        text += moneyText(lottery, jackpot.winnings, true);
    return text;
}

std::vector<int> historyListTabStops(const LotteryDefinition& lottery) {
    const int balls = lottery.ballsDrawn == 5 ? 5 : 6;
    std::vector<int> stops;
    stops.reserve(8);
    for (int i = 0; i < balls; ++i) stops.push_back(64 + 16 * i);
    stops.push_back(lottery.bonusBallsDrawn > 0 ? 170 : 210);
    while (stops.size() < 8) stops.push_back(210);
    return stops;
}

HistoryEditSession::HistoryEditSession(Workspace& ws) : ws_(ws), drawCountBefore_(ws.drawCount()) {}

HistoryEditSession::~HistoryEditSession() {
    static_cast<void>(finish());
}

void HistoryEditSession::noteChange() {
    if (!changed_) counterStopped_ = WorkspaceAccess::pauseLineCounter(ws_, true);
    changed_ = true;
}

int HistoryEditSession::addDraw(const DrawRecord& draw) {
    try {
        DrawList& list = st(ws_).drawList;
        list.reserve(list.size() + 1);
        if (dateKey(draw.date, draw.drawOfDay, st(ws_).dateOrder) < 0) return -1;
        noteChange();
        return insertDraw(list, draw, st(ws_).dateOrder);
    } catch (const std::bad_alloc&) {
        ws_.prompt().inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        return -1;
    }
}

int HistoryEditSession::replaceDraw(int index, const DrawRecord& draw) {
    DrawList& list = st(ws_).drawList;
    if (index < 0 || index >= static_cast<int>(list.size())) return -1;
    const int key = dateKey(draw.date, draw.drawOfDay, st(ws_).dateOrder);
    if (key < 0) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(i) != index &&
            dateKey(list[i].date, list[i].drawOfDay, st(ws_).dateOrder) == key)
            return -1;
    noteChange();
    // The list keeps its capacity, so taking the old draw out and putting the
    // new one in cannot fail half way.
    list.erase(list.begin() + index);
    return insertDraw(list, draw, st(ws_).dateOrder);
}

bool HistoryEditSession::deleteDraw(int index) {
    DrawList& list = st(ws_).drawList;
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    const std::string date = drawDateLabel(list[static_cast<size_t>(index)], st(ws_).lottery);
    if (ws_.prompt().askOkCancel(formatNumbered(kDeleteQuestion, date.c_str())) != Answer::Ok)
        return false;
    noteChange();
    list.erase(list.begin() + index);
    return true;
}

Expected<void> HistoryEditSession::finish() {
    if (finished_) return {};
    finished_ = true;
    Expected<void> saved;
    if (changed_) {
        saved = saveHistoryInUse(ws_.fs(), ws_.prompt(), st(ws_).lottery, st(ws_).dateOrder,
                                 st(ws_).drawList);
        afterHistoryChange(ws_, drawCountBefore_);
    }
    if (counterStopped_) WorkspaceAccess::resumeLineCounter(ws_);
    return saved;
}

}  // namespace sorvanta
