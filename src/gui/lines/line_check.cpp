/*
 * Runs a check of lines against draws as a task while a modal progress dialog is shown, then opens
 * the list of winning entries if there are any.
 */
#include "gui/lines/line_check.h"

#include <algorithm>

#include "core/lines/check_task.h"
#include "gui/lines/winning_entries_dialog.h"
#include "gui/lines/winning_lines_progress_dialog.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

void showCheckReport(QWidget* parent, const Workspace& ws, const CheckReport& report) {
    if (!report.hasWinningEntries()) return;
    // The dialog keeps references to ws and report; both outlive it because exec() blocks until it
    // closes.
    CKelWinners dialog(ws, report, parent);
    dialog.exec();
}

std::optional<CheckReport> runLineCheck(QWidget* parent, Workspace& ws, const LineList& lines,
                                        std::vector<LineWins>* lineWins) {
    if (lines.empty() || ws.drawList().empty() || ws.statsRange() <= 0) return std::nullopt;
    TaskRelay relay;  // outlives the task
    CheckTask task;
    auto* progress = new CKelWinCount(std::min(ws.statsRange(), ws.drawCount()), parent);
    QObject::connect(&relay, &TaskRelay::progressed, progress, [progress](int, qint64 drawNumber) {
        progress->setDraw(static_cast<int>(drawNumber));
    });
    QObject::connect(&relay, &TaskRelay::finished, progress, &QDialog::accept);
    task.start(ws.lottery(), ws.drawList(), ws.statsRange(), lines, lineWins, relay.begin());
    // The finished signal accepts the dialog. Another result means it was left early, so the task
    // is stopped; finish() runs in both cases and gives the report.
    if (progress->exec() != QDialog::Accepted) task.stop();
    delete progress;
    const CheckReport report = task.finish(&ws.prompt());
    showCheckReport(parent, ws, report);
    return report;
}

}  // namespace sorvanta::gui
