/*
 * Carries out the commands that move draws between the history and text or results files. Each
 * function checks that the command can run, asks for a path and passes it to the core, which does
 * the reading or writing; an empty path ends the command. The imports first leave Selected Draws
 * mode, while the exports need a lottery with at least one draw. Problems are shown through the
 * workspace's prompt.
 */
#include "gui/history/history_transfer_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_text.h"
#include "core/session/draws_in_use.h"
#include "core/session/history_import.h"
#include "core/session/results_import.h"
#include "gui/history/results_import_dialog.h"
#include "gui/ui/command_provider.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(HistoryTransferCommands)
};

constexpr int kImportTitle = 222;
}  // namespace

void exportHistory(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!ws.hasLottery() || ws.drawCount() == 0) return;
    const QString proposed =
        QDir(c.services().dataFolder)
            .filePath(fromCore(historyStem(ws.lottery())) + QStringLiteral(".txt"));
    const QString path = c.services().chooseSaveFile(proposed);
    if (path.isEmpty()) return;
    // Qt's paths use forward slashes; the core gets the platform's separators, in UTF-8.
    succeeded(ws.prompt(), exportHistoryText(ws.fs(), toUtf8(QDir::toNativeSeparators(path)),
                                             ws.lottery(), ws.drawList()));
}

void importHistory(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!c.leaveSelectedDraws()) return;
    // The expected format is explained before a file is chosen, and any answer but OK ends the
    // import.
    if (ws.prompt().askOkCancel(historyFormatExplanation(ws.lottery(), ws.dateOrder()),
                                MessageIcon::Information) != Answer::Ok)
        return;
    const QString path = c.services().chooseOpenFile(fromCore(numberedString(kImportTitle)),
                                                     Tr::tr("Text files (*.txt)"));
    if (path.isEmpty()) return;

    const HistoryImportResult r = importHistoryText(ws, toUtf8(QDir::toNativeSeparators(path)),
                                                    today(), toUtf8(QFileInfo(path).fileName()));
    if (r.problem) showProblem(ws.prompt(), *r.problem);
}

void importResultsFile(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!ws.hasLottery()) return;
    if (!c.leaveSelectedDraws()) return;
    c.useHelpOf(cmd::kImportResultsFile);
    const QString filter = Tr::tr("Results files (*.csv *.txt);;All files (*)");
    const QString path = c.services().chooseOpenFile(Tr::tr("Import Results File"), filter);
    if (path.isEmpty()) return;
    // The callback lets the dialog ask for a second file, the bonus numbers. It may hold the
    // context by reference because the dialog doesn't outlive this function.
    CKelResultsImport dialog(
        ws, path,
        [&c, filter] { return c.services().chooseOpenFile(Tr::tr("Bonus Numbers File"), filter); },
        &c.frame());
    // Has to be tested before exec(), as there is nothing to preview or merge without a plan.
    if (!dialog.plan()) return;  // stopped while reading
    if (dialog.exec() != QDialog::Accepted) return;
    // Plan and duplicate setting are read only after OK, so they are the ones the user settled on
    // in the dialog.
    const ResultsImportResult r = importResultsPlan(ws, dialog.currentPlan(), dialog.duplicates());
    if (r.problem) showProblem(ws.prompt(), *r.problem);
    // The summary follows even when a problem was shown. Finding nothing to import counts as
    // information; outcomes other than these two get the warning icon.
    ws.prompt().inform(r.message, r.outcome == ResultsImportResult::Outcome::Imported ||
                                          r.outcome == ResultsImportResult::Outcome::Nothing
                                      ? MessageIcon::Information
                                      : MessageIcon::Warning);
}

void exportResultsFile(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!ws.hasLottery() || ws.drawCount() == 0) return;
    const QString proposed =
        QDir(c.services().dataFolder)
            .filePath(fromCore(historyStem(ws.lottery())) + QStringLiteral(".csv"));
    const QString path = c.services().chooseSaveFile(proposed);
    if (path.isEmpty()) return;
    const std::string file = toUtf8(QDir::toNativeSeparators(path));
    // The qualifier picks the core's function, which has the same name as this one and writes the
    // file.
    if (succeeded(ws.prompt(), sorvanta::exportResultsFile(ws, file)))
        ws.prompt().inform(toCoreMessage(
            Tr::tr("%n draws were written to %1.", nullptr, ws.drawCount()).arg(fromUtf8(file))));
}

}  // namespace sorvanta::gui
