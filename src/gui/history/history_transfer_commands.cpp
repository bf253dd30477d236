// The main frame's Export History Data and Import History Data commands.
#include <QDir>
#include <QFileInfo>

#include "core/base/numbered_strings.h"
#include "core/history/draw_date.h"
#include "core/session/draws_in_use.h"
#include "core/history/history_text.h"
#include "core/session/history_import.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
constexpr int kImportTitle = 222;
}  // namespace

void CMainFrame::exportHistory() {
    if (!ws_.hasLottery() || ws_.drawCount() == 0) return;
    const QString proposed =
        QDir(services_.dataFolder).filePath(fromCore(historyStem(ws_.lottery())) + QStringLiteral(".txt"));
    const QString path = services_.chooseSaveFile(proposed);
    if (path.isEmpty()) return;
    exportHistoryText(ws_.fs(), ws_.prompt(), toUtf8(QDir::toNativeSeparators(path)), ws_.lottery(),
                      ws_.drawList());
}

void CMainFrame::importHistory() {
    if (!leaveSelectedDrawModeFor(ws_)) {
        refreshAll();
        return;
    }
    refreshAll();
    if (ws_.prompt().askOkCancel(historyFormatExplanation(ws_.lottery(), ws_.dateOrder()),
                                 MessageIcon::Information) != Answer::Ok)
        return;
    const QString path = services_.chooseOpenFile(fromCore(numberedString(kImportTitle)),
                                                  QStringLiteral("Text files (*.txt)"));
    if (path.isEmpty()) return;

    importHistoryText(ws_, toUtf8(QDir::toNativeSeparators(path)), today(),
                      toUtf8(QFileInfo(path).fileName()));
    refreshAll();
}

}  // namespace sorvanta::gui
