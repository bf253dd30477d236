#include "gui/lines/line_check.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>

#include "core/lines/check_task.h"
#include "gui/lines/winning_entries_dialog.h"
#include "gui/lines/winning_lines_progress_dialog.h"

namespace sorvanta::gui {

void showCheckReport(QWidget* parent, const Workspace& ws, const CheckReport& report) {
    if (!report.hasWinningEntries()) return;
    CKelWinners dialog(ws, report, parent);
    dialog.exec();
}

std::optional<CheckReport> runLineCheck(QWidget* parent, Workspace& ws, const LineList& lines,
                                        std::vector<LineWins>* lineWins) {
    if (lines.empty() || ws.drawList().empty() || ws.statsRange() <= 0) return std::nullopt;
    CheckTask task;
    auto* progress = new CKelWinCount(std::min(ws.statsRange(), ws.drawCount()), parent);
    QPointer<CKelWinCount> guard(progress);
    TaskCallbacks callbacks;
    callbacks.progress = [guard](int, std::int64_t drawNumber) {
        QMetaObject::invokeMethod(
            qApp,
            [guard, drawNumber] {
                if (guard) guard->setDraw(static_cast<int>(drawNumber));
            },
            Qt::QueuedConnection);
    };
    callbacks.finished = [guard] {
        QMetaObject::invokeMethod(
            qApp,
            [guard] {
                if (guard) guard->accept();
            },
            Qt::QueuedConnection);
    };
    task.start(ws.lottery(), ws.drawList(), ws.statsRange(), lines, lineWins, std::move(callbacks));
    if (progress->exec() != QDialog::Accepted) task.stop();
    delete progress;
    const CheckReport report = task.finish(&ws.prompt());
    showCheckReport(parent, ws, report);
    return report;
}

}  // namespace sorvanta::gui
