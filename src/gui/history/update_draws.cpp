/*
 * Runs the Update Draws command from start to end: finds the lottery's sources, downloads and
 * reads them, then merges the result. Fetching and merging are separate steps, and only a fetch
 * that ends as Ready reaches commitResultsFetch(). Every other outcome ends in a message first.
 */
#include "gui/history/update_draws.h"

#include <QCoreApplication>

#include "core/base/file_error.h"
#include "core/session/draws_in_use.h"
#include "core/session/results_fetch.h"
#include "core/session/results_sources.h"
#include "gui/history/draws_fetch.h"
#include "gui/history/update_draws_dialog.h"
#include "gui/online/qt_http_client.h"
#include "gui/ui/command_provider.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
namespace {

// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(UpdateDraws)
};

}  // namespace

void updateDraws(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!ws.hasLottery()) return;
    // Asked before any work starts, so a refusal ends the command with nothing downloaded.
    if (!c.leaveSelectedDraws()) return;
    c.useHelpOf(cmd::kUpdateDraws);

    LotterySources entry;
    FileError error;
    if (!loadLotterySources(ws.fs(), historyStem(ws.lottery()), entry, &error)) {
        reportFileError(ws.prompt(), error);
        return;
    }
    const ResultsFetchOptions options = DrawsFetch::optionsFor(ws, entry.sources);
    ResultsFetch fetch;
    if (options.sources.empty()) {
        QtHttpClient unused;  // nothing to download: says that there is no source
        fetch = planResultsFetch(ws, unused, options);
    } else {
        // The downloads and the reading run on a worker; the dialog shows them.
        CKelUpdateDraws dialog(&c.frame());
        DrawsFetch run;
        QObject::connect(&run, &DrawsFetch::progress, &dialog, &CKelUpdateDraws::setStep);
        QObject::connect(&run, &DrawsFetch::finished, &dialog, &CKelUpdateDraws::finish);
        QObject::connect(&dialog, &CKelUpdateDraws::stopRequested, &run, &DrawsFetch::stop);
        run.start(ws, options);
        dialog.exec();
        fetch = run.result();
    }
    if (fetch.outcome != ResultsFetch::Outcome::Ready) {
        std::string message = fetch.problem;
        // A user who pressed Stop needs no advice about sources. The added text begins with a
        // blank because it follows the problem's own sentence.
        if (fetch.outcome != ResultsFetch::Outcome::Stopped)
            message +=
                toCoreMessage(Tr::tr(" Lottery Settings > Results Source gives the "
                                     "lottery's sources."));
        ws.prompt().inform(message, fetch.outcome == ResultsFetch::Outcome::Failed
                                        ? MessageIcon::Warning
                                        : MessageIcon::Information);
        return;
    }
    const ResultsFetchReport r = commitResultsFetch(ws, fetch, HistoryMerge::Duplicates::Ask);
    // A problem with saving is reported on its own, ahead of the counts, and does not suppress
    // them.
    if (r.saveProblem) showProblem(ws.prompt(), *r.saveProblem);
    ws.prompt().inform(r.message, r.outcome == ResultsFetchReport::Outcome::Failed
                                      ? MessageIcon::Warning
                                      : MessageIcon::Information);
}

}  // namespace sorvanta::gui
