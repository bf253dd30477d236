/*
 * Binds the history commands to their handlers and runs the results check when a lottery becomes
 * current. start() creates the checker, which started() and each later lotteryOpened signal call,
 * so start() has to come before started(). The handlers capture the context by reference, so it
 * must outlive them.
 */
#include "gui/history/history_commands.h"

#include <optional>

#include "core/lines/line_analyser.h"
#include "core/session/current_lottery.h"
#include "core/session/draws_in_use.h"
#include "core/session/history_edit.h"
#include "gui/history/draws_check_on_open.h"
#include "gui/history/history_dialog.h"
#include "gui/history/history_transfer_commands.h"
#include "gui/history/update_draws.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"

namespace sorvanta::gui {

namespace {
void showHistory(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!c.leaveSelectedDraws()) return;
    c.useHelpOf(cmd::kHistory);
    // "A&nalyse" opens the line analyser over History with the draw's numbers;
    // History stays open (the analyser is usable on top of it).
    {
        // Declared before the dialog, which keeps a reference to it, so that the dialog is
        // destroyed first.
        HistoryEditSession session(ws);
        std::function<void(const DrawRecord&)> analyse;
        // Without an analyser the function stays empty and the dialog keeps its button disabled.
        // The inner test is made again at each call, because the frame is asked anew for the
        // analyser.
        if (c.frame().analyseLine())
            analyse = [&c, &ws](const DrawRecord& d) {
                if (c.frame().analyseLine()) c.frame().analyseLine()(drawLine(ws.lottery(), d));
            };
        CKelHist dialog(session, std::move(analyse), &c.frame());
        dialog.setOpensTools(true);
        dialog.exec();
        // The result of exec() isn't looked at, so finish() runs however the dialog was closed, by
        // Escape too.
        succeeded(ws.prompt(), session.finish());
    }
}

void setDateOrder(CommandContext& c, int order) {
    changeDateOrder(c.workspace(), order);
    c.updateCommands();  // the check mark when the order was already in use
}

}  // namespace

HistoryCommands::HistoryCommands() = default;
HistoryCommands::~HistoryCommands() = default;

void HistoryCommands::start(CommandContext& c) {
    check_ = new DrawsCheckOnOpen(c);
    QObject::connect(&c.frame(), &CMainFrame::lotteryOpened, check_,
                     [this] { check_->lotteryBecameCurrent(); });
}

void HistoryCommands::started(CommandContext&) {
    check_->lotteryBecameCurrent();
}

void HistoryCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    table.setHandler(cmd::kHistory, [&c] { showHistory(c); });
    table.setHandler(cmd::kExportHistory, [&c] { exportHistory(c); });
    table.setHandler(cmd::kImportHistory, [&c] { importHistory(c); });
    table.setHandler(cmd::kImportResultsFile, [&c] { importResultsFile(c); });
    table.setHandler(cmd::kExportResultsFile, [&c] { exportResultsFile(c); });
    table.setHandler(cmd::kUpdateDraws, [this, &c] {
        // install() doesn't create the checker, so check_ is still null if the command runs before
        // start().
        if (check_) check_->stopCheck();
        updateDraws(c);
    });
    table.setHandler(cmd::kDayFirstDates, [&c] { setDateOrder(c, 1); });
    table.setHandler(cmd::kMonthFirstDates, [&c] { setDateOrder(c, 2); });
}

}  // namespace sorvanta::gui
