/*
 * Plans a fetch of results on a worker and hands the outcome back through the relay. start gives
 * the worker copies of the lottery and history; the worker fills working_, and the relayed end
 * moves that to result_ before finished is emitted. The history copy is kept so that stillFits can
 * tell whether the plan still applies.
 */
#include "gui/history/draws_fetch.h"

#include <cstring>

#include "core/history/draw_date.h"
#include "core/lottery/lottery_definition.h"
#include "gui/online/qt_http_client.h"
#include "gui/ui/qt_text.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

DrawsFetch::DrawsFetch(QObject* parent) : QObject(parent), relay_(new TaskRelay(this)) {}

DrawsFetch::~DrawsFetch() {
    stop();
    task_.join();
}

ResultsFetchOptions DrawsFetch::optionsFor(const Workspace& ws,
                                           const std::vector<ResultsSource>& sources) {
    ResultsFetchOptions options;
    options.sources = sources;
    options.lotteryName = fieldText(ws.lottery().name);
    options.today = today();
    options.thisYear = options.today.year;
    options.preferMonthFirst = ws.dateOrder() == kMonthFirst;
    return options;
}

void DrawsFetch::start(const Workspace& ws, ResultsFetchOptions options) {
    stop();
    // The old worker must be gone before stop_ is cleared, or it would miss its stop and go on
    // writing working_.
    task_.join();
    stop_ = false;
    running_ = true;
    // The reports of an earlier run still queued are not this run's.
    relay_->begin();
    stem_ = historyStem(ws.lottery());
    history_ = ws.drawList();
    options.stop = &stop_;
    options.progress = relay_->bind(
        [this](const std::string& step, int percent) { emit progress(fromCore(step), percent); });
    TaskCallbacks callbacks;
    callbacks.finished = relay_->bind([this] {
        // After the join the worker no longer touches working_, so it can be moved without a lock.
        task_.join();
        result_ = std::move(working_);
        running_ = false;
        emit finished();
    });
    task_.start(
        [this, options = std::move(options), lottery = ws.lottery(), dateOrder = ws.dateOrder(),
         history = history_](Task::Control&) {
            // The worker's own client: QtNetwork answers in the thread that asks.
            QtHttpClient http;
            working_ = planResultsFetch(lottery, dateOrder, history, http, options);
        },
        std::move(callbacks));
}

// Only asks and does not wait: running() stays true until the relayed end arrives.
void DrawsFetch::stop() {
    stop_ = true;
    task_.stop();
}

bool DrawsFetch::stillFits(const Workspace& ws) const {
    const DrawList& now = ws.drawList();
    // Compares the records byte for byte, so one edited draw is enough to refuse the plan. An
    // empty list is settled by its size, as its data pointer may be null.
    return ws.hasLottery() && historyStem(ws.lottery()) == stem_ && now.size() == history_.size() &&
           (now.empty() ||
            std::memcmp(now.data(), history_.data(), now.size() * sizeof(DrawRecord)) == 0);
}

}  // namespace sorvanta::gui
