// The main frame's date order, report and tool bar commands.
#include <QDir>

#include "core/session/current_lottery.h"
#include "core/session/draws_in_use.h"
#include "core/lottery/lottery_file.h"
#include "gui/history/draws_tool_bar.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
constexpr int kStatisticsFileHelp = 10;
}  // namespace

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
                        ws_.statsReports[view]))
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
