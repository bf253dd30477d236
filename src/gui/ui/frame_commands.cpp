// The main frame's lottery, date order, report and tool bar commands.
#include <QDir>

#include "core/session/current_lottery.h"
#include "core/session/draws_in_use.h"
#include "core/lottery/lottery_file.h"
#include "gui/history/draws_tool_bar.h"
#include "gui/lottery/lottery_settings_dialog.h"
#include "gui/lottery/open_lottery_dialog.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
constexpr int kLotteryHelp = 7;
constexpr int kStatisticsFileHelp = 10;
}  // namespace

void CMainFrame::openLottery() {
    if (!leaveSelectedDrawModeFor(ws_)) {
        refreshAll();
        return;
    }
    saveWorkspaceLottery(ws_);
    helpContext_ = kLotteryHelp;
    CKelOpenLottery dialog(ws_, this);
    if (dialog.run() == QDialog::Accepted && dialog.chosen()) {
        openChosenLottery(ws_, settings_, dialog.chosen()->record);
    }
    refreshAll();
}

void CMainFrame::newLottery() {
    if (!leaveSelectedDrawModeFor(ws_)) {
        refreshAll();
        return;
    }
    helpContext_ = kLotteryHelp;
    saveWorkspaceLottery(ws_);
    CKelSettings dialog(ws_, settings_, true, this);
    if (dialog.exec() == QDialog::Accepted) makeLotteryCurrent(ws_, true, nullptr);
    refreshAll();
}

void CMainFrame::editLottery() {
    if (!leaveSelectedDrawModeFor(ws_)) {
        refreshAll();
        return;
    }
    helpContext_ = kLotteryHelp;
    CKelSettings dialog(ws_, settings_, false, this);
    if (dialog.exec() == QDialog::Accepted) makeLotteryCurrent(ws_, false, nullptr);
    refreshAll();
}

void CMainFrame::setDateOrder(int order) {
    if (changeDateOrder(ws_, order)) refreshAll();
    updateCommands();
}

void CMainFrame::reportToFile(int childIndex) {
    helpContext_ = kStatisticsFileHelp;
    const StatsView view = statWindow(childIndex)->view();
    const QString proposed =
        QDir(services_.dataFolder).filePath(fromUtf8(statsViewInfo(view).fileName));
    const QString path = services_.chooseSaveFile(proposed);
    if (path.isEmpty()) return;
    if (writeReportFile(ws_.fs(), ws_.prompt(), toUtf8(QDir::toNativeSeparators(path)),
                        ws_.statsReports()[view]))
        services_.openFile(path);
}

void CMainFrame::toggleDrawsToolBar() {
    const bool show = drawsBar_->isHidden();
    drawsBar_->setVisible(show);
    if (show && ws_.hasLottery()) {
        reloadDrawsThroughDateLists(ws_);
        refreshAll();
    }
    updateCommands();
}

}  // namespace sorvanta::gui
