/*
 * Builds a made-up pair of results sources for the current lottery and pictures three windows from
 * it: the source editor, the download progress and the offer to check for new draws. The entry is
 * built once and lives to the end of the function, because the editor is handed its address and
 * the other two steps read from it. Without a lottery no picture is taken.
 */
#include "screenshots/results_source_screenshots.h"

#include <QListWidget>
#include <QStatusBar>

#include "core/lottery/lottery_definition.h"
#include "gui/history/draws_check_on_open.h"
#include "gui/history/update_draws_dialog.h"
#include "gui/lottery/results_source_dialog.h"
#include "gui/ui/main_frame.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

LotterySources demonstrationSources(const Workspace& ws) {
    LotterySources l;
    l.stem = historyStem(ws.lottery());
    l.publisher = "Vandor Demo Draws";
    ResultsSource now;
    now.url = "http://updates.sorvanta.example/results/" + l.stem + ".csv";
    ResultsSource era;
    era.url = "http://updates.sorvanta.example/results/" + l.stem + "-2019.zip";
    era.to = CalendarDate{31, 12, 2019};
    era.columns = "date:1,main:3-8,bonus:9";
    era.dateFormat = "d/m/y";
    era.header = true;
    era.file = "draws.csv";
    // The dated archive must stay second: the list row and the download text below both pick index
    // 1.
    l.sources = {now, era};
    l.checkOnOpen = true;
    return l;
}

}  // namespace

void shootResultsSources(CMainFrame& frame, Shooter& shoot) {
    Workspace& ws = frame.workspace();
    if (!ws.hasLottery()) return;
    const LotterySources sources = demonstrationSources(ws);
    {
        CKelResultsSource d(ws, &frame, &sources);
        if (auto* list = d.findChild<QListWidget*>(QStringLiteral("sourceList")))
            list->setCurrentRow(1);
        shoot.dialog(d, QStringLiteral("results-source"));
    }
    {
        CKelUpdateDraws d(&frame);
        d.setStep(QStringLiteral("Downloading ") + QString::fromStdString(sources.sources[1].url),
                  42);
        shoot.dialog(d, QStringLiteral("update-draws"));
    }
    if (auto* check = frame.findChild<DrawsCheckOnOpen*>(QStringLiteral("drawsCheckOnOpen"))) {
        check->offer(sources);
        shoot.save(&frame, QStringLiteral("check-on-open"));
        // The offer stays in the status bar after its picture, so it is hidden to keep it out of
        // later ones.
        if (QWidget* offer =
                frame.statusBar()->findChild<QWidget*>(QStringLiteral("drawsCheckOffer")))
            offer->hide();
    }
}

}  // namespace sorvanta::gui
