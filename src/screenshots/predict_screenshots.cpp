#include "screenshots/predict_screenshots.h"

#include "core/predict/backtest.h"
#include "core/session/predictions.h"
#include "core/session/workspace.h"
#include "gui/chart/numbers_dialog.h"
#include "gui/predict/backtest_dialog.h"
#include "gui/predict/group_filters_dialog.h"
#include "gui/predict/hot_cold_dialog.h"
#include "gui/predict/one_click_options_dialog.h"
#include "gui/predict/one_click_results_dialog.h"
#include "gui/predict/pass_filters_dialog.h"
#include "gui/predict/predict_commands.h"
#include "gui/predict/start_wizard_dialog.h"
#include "gui/predict/tour_dialog.h"
#include "gui/predict/winning_filters_dialog.h"
#include "gui/predict/winning_filters_setup_dialog.h"
#include "gui/ui/hint_panel.h"
#include "gui/ui/main_frame.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {

void shootPredictDialogs(CMainFrame& frame, Shooter& shoot) {
    Workspace& ws = frame.workspace();
    if (!ws.catalogue().valid() || ws.drawCount() < kOneClickMinimumDraws) return;
    const WorkspaceHistory history(ws);
    {
        CKelWinFiltSetup d(ws.winningFilterDraws(), ws.drawCount(), &frame);
        shoot.dialog(d, QStringLiteral("winning-filters-setup"));
    }
    {
        CKelWinFilters d(ws.catalogue(), ws.filterSet().failTolerance, ws.filterSet().minFailures,
                         {}, &frame);
        d.setSets(findWinningFilters(ws), ws.winningFilterDraws());
        shoot.dialog(d, QStringLiteral("winning-filters"));
    }
    {
        CKelHotCold d(ws.lottery().overduePercent(), &frame);
        shoot.dialog(d, QStringLiteral("hot-cold"));
    }
    {
        FilterChoice choice;
        selectStatusGroups(choice, statusGroups(ws.catalogue(), history.history(),
                                                ws.lottery().overduePercent(), PassKind::Cold));
        const PassCounts won = jackpotsWon(ws.catalogue(), history.history(),
                                           ws.lottery().overduePercent(), PassKind::Cold, 100);
        std::array<bool, kPassRows> checked{};
        checked[4] = checked[5] = checked[6] = true;
        const Catalogue* catalogue = &ws.catalogue();
        const DrawList* draws = &ws.drawList();
        const int range = ws.statsRange();
        CKelPassFilters d(
            PassKind::Cold, won, choice.activeCategoryCount(),
            QString::fromStdString(passFiltersLine(PassKind::Cold, ws.drawCount(), range)), checked,
            [choice, catalogue, draws, range](const Progress& p,
                                              const std::function<void(int, std::int64_t)>& row) {
                linesBuiltByPassCount(choice, *catalogue, *draws, range, p, row);
            },
            &frame);
        d.show();
        waitUntil([&d] { return d.counted(); });
        shoot.save(&d, QStringLiteral("pass-filters"));
        d.hide();
    }
    {
        CKelGroupFilters d(&frame);
        shoot.dialog(d, QStringLiteral("group-filters"));
    }
    {
        const OneClickInput in{&ws.lottery(), &ws.catalogue(), history.history(),
                               ws.lottery().overduePercent(), 0};
        auto built = oneClickLines(in);
        if (built && built->lines.count() > 1) {
            auto ranges = oneClickRanges(built->lines, ws.lottery());
            if (ranges) {
                CKelOneClickOptions d(*ranges, &frame);
                shoot.dialog(d, QStringLiteral("one-click"));
                auto reduced = oneClickReduce(built->lines, 2, ws.lottery(), built->bonusChoice);
                if (reduced) {
                    CKelOneClickResults r(*built, *ranges, 2, reduced->reducedList.count(), {},
                                          &frame);
                    shoot.dialog(r, QStringLiteral("one-click-results"));
                }
            }
        }
    }
    {
        BacktestSettings s;
        s.method = BacktestMethod::WinningFilters;
        s.draws = 10;
        s.basis = ws.winningFilterDraws();
        CKelBacktest d(ws.lottery(), s, {}, &frame);
        d.showReport(runBacktest(ws.lottery(), ws.catalogue(), ws.drawList(), s));
        shoot.dialog(d, QStringLiteral("backtest"));
    }
    {
        std::array<std::function<void()>, CKelStart::kSteps> actions;
        for (auto& a : actions) a = [] {};
        CKelStart d(actions, &frame);
        for (int step = 0; step < CKelStart::kSteps; ++step) {
            d.setStep(step);
            shoot.dialog(d, QStringLiteral("wizard-step%1").arg(step + 1));
        }
        // A used step: greyed caption, the picture with its tick.
        d.setStep(0);
        d.actionButton()->click();
        shoot.dialog(d, QStringLiteral("wizard-step1-used"));
    }
    {
        // The tools the wizard opens, with its hints.
        CKelWinFilters d(ws.catalogue(), ws.filterSet().failTolerance, ws.filterSet().minFailures,
                         {}, &frame);
        d.setSets(findWinningFilters(ws), ws.winningFilterDraws());
        addHintPanel(&d, winningFiltersHint());
        shoot.dialog(d, QStringLiteral("wizard-hint-winning-filters"));
    }
    {
        auto* chart = new CKelNumbers(ws, NumberEditorKind::NumberSet,
                                      static_cast<int>(ws.filterSet().numberSets.size()), &frame);
        addHintPanel(chart, numberSetHint());
        shoot.dialog(*chart, QStringLiteral("wizard-hint-number-set"));
        chart->close();
    }
    {
        CKelTour d(0, &frame);
        for (int page = 0; page < CKelTour::kPages; ++page) {
            d.setPage(page);
            shoot.dialog(d, QStringLiteral("tour-page%1").arg(page + 1));
        }
    }
}

}  // namespace sorvanta::gui
