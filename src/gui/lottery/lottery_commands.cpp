#include "gui/lottery/lottery_commands.h"

#include <QApplication>
#include <QFileInfo>

#include "core/base/numbered_strings.h"
#include "core/lottery/lottery_file.h"
#include "core/session/current_lottery.h"
#include "core/session/draws_in_use.h"
#include "gui/lottery/lottery_settings_dialog.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
void openLottery(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!c.leaveSelectedDraws()) return;
    succeeded(ws.prompt(), saveWorkspaceLottery(ws));
    c.useHelpOf(cmd::kOpenLottery);
    CKelOpenLottery dialog(ws, &c.frame());
    if (dialog.run() == QDialog::Accepted && dialog.chosen()) {
        openChosenLottery(ws, c.settings(), dialog.chosen()->record);
        emit c.frame().lotteryOpened();
    }
}

// A file handed over by a second start: opened as Open Lottery opens a choice.
// Under a modal dialog the window only comes up (a lottery may not change under it).
void openHandedFile(CommandContext& c, const QString& argument) {
    if (argument.isEmpty() || QApplication::activeModalWidget()) return;
    Workspace& ws = c.workspace();
    const auto file = lotteryFileFromArgument(toCore(argument), ws.fs());
    if (!file) {
        ws.prompt().inform(
            toCoreMessage(QCoreApplication::translate("LotteryCommands",
                                                      "No lottery of the data folder matches %1.")
                              .arg(QFileInfo(argument).fileName())),
            MessageIcon::Warning);

        return;
    }
    if (!c.leaveSelectedDraws()) return;
    succeeded(ws.prompt(), saveWorkspaceLottery(ws));
    LotteryDefinition record;
    ReadLotteryOptions options;
    options.deleteInvalidFile = false;
    if (readLotteryRecord(ws.fs(), ws.prompt(), *file, record, options) == ReadLotteryResult::Ok) {
        openChosenLottery(ws, c.settings(), record);
        emit c.frame().lotteryOpened();
    }
}

void newLottery(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!c.leaveSelectedDraws()) return;
    c.useHelpOf(cmd::kNewLottery);
    succeeded(ws.prompt(), saveWorkspaceLottery(ws));
    CKelSettings dialog(ws, c.settings(), true, &c.frame());
    if (dialog.exec() == QDialog::Accepted) makeLotteryCurrent(ws, true, nullptr);
}

void editLottery(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!c.leaveSelectedDraws()) return;
    c.useHelpOf(cmd::kEditLottery);
    CKelSettings dialog(ws, c.settings(), false, &c.frame());
    if (dialog.exec() == QDialog::Accepted) makeLotteryCurrent(ws, false, nullptr);
}

}  // namespace

void LotteryCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    table.setHandler(cmd::kOpenLottery, [&c] { openLottery(c); });
    table.setHandler(cmd::kNewLottery, [&c] { newLottery(c); });
    table.setHandler(cmd::kEditLottery, [&c] { editLottery(c); });
    QObject::connect(&c.frame(), &CMainFrame::openFileRequested, &c.frame(),
                     [&c](const QString& argument) { openHandedFile(c, argument); });
    table.setHandler(cmd::kExit, [&c] { c.frame().close(); });
}

}  // namespace sorvanta::gui
