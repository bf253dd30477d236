#include "gui/history/history_transfer_commands.h"

#include <QDir>
#include <QFileInfo>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/history/history_text.h"
#include "core/session/draws_in_use.h"
#include "core/session/history_import.h"
#include "gui/ui/command_provider.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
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
    exportHistoryText(ws.fs(), ws.prompt(), toUtf8(QDir::toNativeSeparators(path)), ws.lottery(),
                      ws.drawList());
}

void importHistory(CommandContext& c) {
    Workspace& ws = c.workspace();
    if (!leaveSelectedDrawModeFor(ws)) {
        c.refreshAll();
        return;
    }
    c.refreshAll();
    if (ws.prompt().askOkCancel(historyFormatExplanation(ws.lottery(), ws.dateOrder()),
                                MessageIcon::Information) != Answer::Ok)
        return;
    const QString path = c.services().chooseOpenFile(fromCore(numberedString(kImportTitle)),
                                                     QStringLiteral("Text files (*.txt)"));
    if (path.isEmpty()) return;

    importHistoryText(ws, toUtf8(QDir::toNativeSeparators(path)), today(),
                      toUtf8(QFileInfo(path).fileName()));
    c.refreshAll();
}

}  // namespace sorvanta::gui
