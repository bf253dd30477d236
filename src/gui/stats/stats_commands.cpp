#include "gui/stats/stats_commands.h"

#include <QDir>

#include "core/session/window_state.h"
#include "gui/stats/stat_window.h"
#include "gui/ui/command_table.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
void reportToFile(CommandContext& c, int id, int childIndex) {
    Workspace& ws = c.workspace();
    c.useHelpOf(id);
    const StatsView view = c.frame().statWindow(childIndex)->view();
    const QString proposed =
        QDir(c.services().dataFolder).filePath(fromUtf8(statsViewInfo(view).fileName));
    const QString path = c.services().chooseSaveFile(proposed);
    if (path.isEmpty()) return;
    if (succeeded(ws.prompt(), writeReportFile(ws.fs(), toUtf8(QDir::toNativeSeparators(path)),
                                               ws.statsReports()[view])))
        c.services().openFile(path);
}

}  // namespace

void StatsCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    const struct {
        int child, show, toFile;
    } kWindows[] = {{kGroupStatsChild, cmd::kGroupStats, cmd::kGroupStatsToFile},
                    {kDrawsStatsChild, cmd::kDrawsStats, cmd::kDrawsStatsToFile},
                    {kNumberStatsChild, cmd::kNumberStats, cmd::kNumberStatsToFile},
                    {kPairsStatsChild, cmd::kNumberPairs, cmd::kPairStatsToFile},
                    {kTriadsStatsChild, cmd::kNumberTriads, cmd::kTriadStatsToFile}};
    for (const auto& w : kWindows) {
        const int show = w.show, toFile = w.toFile, child = w.child;
        table.setHandler(show, [&c, show] { c.activateChildOf(show); });
        table.setHandler(toFile, [&c, toFile, child] { reportToFile(c, toFile, child); });
    }
}

}  // namespace sorvanta::gui
