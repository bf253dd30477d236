#include "gui/history/update_draws.h"

#include <QApplication>
#include <QProgressDialog>
#include <atomic>

#include "core/base/file_error.h"
#include "core/history/draw_date.h"
#include "core/session/draws_in_use.h"
#include "core/session/results_fetch.h"
#include "core/session/results_sources.h"
#include "gui/online/qt_http_client.h"
#include "gui/ui/command_provider.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

void updateDraws(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!ws.hasLottery()) return;
    if (!c.leaveSelectedDraws()) return;
    c.refreshAll();
    c.useHelpOf(cmd::kUpdateDraws);

    ResultsSourceList list;
    FileError error;
    if (!loadResultsSources(ws.fs(), list, nullptr, &error)) {
        reportFileError(ws.prompt(), error);
        return;
    }
    const std::string stem = historyStem(ws.lottery());
    ResultsFetchOptions options;
    if (const LotterySources* l = list.find(stem)) options.sources = l->sources;
    options.lotteryName = fieldText(ws.lottery().name);
    options.today = today();
    options.thisYear = options.today.year;
    options.preferMonthFirst = ws.dateOrder() == kMonthFirst;

    std::atomic<bool> stop{false};
    options.stop = &stop;
    QProgressDialog progress(QStringLiteral("Connecting..."), QStringLiteral("Stop"), 0, 100,
                             &c.frame());
    progress.setObjectName(QStringLiteral("updateDrawsProgress"));
    progress.setWindowTitle(QStringLiteral("Update Draws"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QObject::connect(&progress, &QProgressDialog::canceled, [&stop] { stop = true; });
    options.progress = [&progress, &stop](const std::string& step, int percent) {
        if (progress.wasCanceled()) stop = true;
        progress.setLabelText(fromCore(step) + QStringLiteral("..."));
        if (percent < 0) {
            progress.setRange(0, 0);
        } else {
            progress.setRange(0, 100);
            progress.setValue(percent);
        }
    };
    if (!options.sources.empty()) progress.show();

    // The downloads run QtNetwork's event loop, so the window paints and Stop
    // works while they wait.
    QtHttpClient http;
    const ResultsFetch fetch = planResultsFetch(ws, http, options);
    progress.reset();
    progress.hide();
    if (fetch.outcome != ResultsFetch::Outcome::Ready) {
        std::string message = fetch.problem;
        if (fetch.outcome != ResultsFetch::Outcome::Stopped)
            message += std::string(" The results sources are kept in the data folder's ") +
                       kResultsSourcesFile + " (or: sorvanta-cli sources set).";
        ws.prompt().inform(message, fetch.outcome == ResultsFetch::Outcome::Failed
                                        ? MessageIcon::Warning
                                        : MessageIcon::Information);
        return;
    }
    const ResultsFetchReport r = commitResultsFetch(ws, fetch, HistoryMerge::Duplicates::Ask);
    if (r.saveProblem) showProblem(ws.prompt(), *r.saveProblem);
    c.refreshAll();
    c.updateCommands();
    ws.prompt().inform(r.message, r.outcome == ResultsFetchReport::Outcome::Failed
                                      ? MessageIcon::Warning
                                      : MessageIcon::Information);
}

}  // namespace sorvanta::gui
