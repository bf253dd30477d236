// The prediction dialogs driven as a user drives them: Winning Filters with its
// set-up and loading, Hot and Cold Filters with the pass-filters dialog, One
// Click to its end with the back-test, the quick start wizard and the tour.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/session/command_rules.h"
#include "gui/chart/chart_commands.h"
#include "gui/chart/numbers_dialog.h"
#include "gui/filters/filters_window.h"
#include "gui/predict/backtest_dialog.h"
#include "gui/predict/hot_cold_dialog.h"
#include "gui/predict/one_click_options_dialog.h"
#include "gui/predict/one_click_results_dialog.h"
#include "gui/predict/pass_filters_dialog.h"
#include "gui/predict/start_wizard_dialog.h"
#include "gui/predict/tour_dialog.h"
#include "gui/predict/winning_filters_dialog.h"
#include "gui/predict/winning_filters_setup_dialog.h"
#include "gui/ui/hint_panel.h"
#include "gui_test_support.h"
#include "support/lottery_fixtures.h"
#include "support/workspace_state.h"

using namespace sorvanta;
using namespace sorvanta::gui;
using namespace sorvanta::gui::test;

namespace {

constexpr int kLong = 60000;

// Runs `handler` on the modal dialog named `name` once it is the active one
// (progress dialogs may come first).
void onDialog(const char* name, std::function<void(QWidget*)> handler, int attempts = 3000) {
    QTimer::singleShot(10, [name, handler, attempts] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->objectName() != QLatin1String(name)) {
            if (attempts > 0) onDialog(name, handler, attempts - 1);
            return;
        }
        handler(modal);
    });
}

struct World {
    DataFolder data;
    Program p;
    World() {
        data.add("t625", "Test 6/25", 25, 6, 0, 60);
        p.startOn(data, "t625");
    }
};

}  // namespace

class PredictTest : public QObject {
    Q_OBJECT
private slots:
    void winningFiltersLoadAndSetUp() {
        World w;
        QVERIFY(w.p.started);
        bool seen = false, loaded = false;
        int filterCount = 0;
        onDialog("winningFiltersDialog", [&](QWidget* d) {
            seen = true;
            auto* dlg = static_cast<CKelWinFilters*>(d);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Winning Filter Sets (Last 50 Draws)"));
            QVERIFY(!dlg->sets().empty());
            QVERIFY(dlg->loadButton()->isEnabled());
            filterCount = dlg->sets().front().filterCount;
            dlg->loadButton()->click();
            loaded = w.p.ws().filterSet().activeCategoryCount() == filterCount;
            // Set up on the last 20 draws: the search runs again.
            onDialog("winningFiltersSetupDialog", [](QWidget* s) {
                auto* setup = static_cast<CKelWinFiltSetup*>(s);
                setup->basisCombo()->setCurrentIndex(18);
                setup->applyButton()->click();
            });
            dlg->setUpButton()->click();  // returns once the set-up and the search are done
            const QString title = dlg->windowTitle();
            dlg->reject();
            QCOMPARE(title, QStringLiteral("Winning Filter Sets (Last 20 Draws)"));
        });
        w.p.frame().runCommand(cmd::kWinningFilters);
        QVERIFY(seen);
        QVERIFY(loaded);
        QCOMPARE(w.p.ws().winningFilterDraws(), 20);
        QCOMPARE(w.p.ws().lottery().winningFilterDraws, 20);
        QCOMPARE(w.p.ws().filterSetTitle(), std::string("Untitled"));
    }

    void hotColdWithPassFilters() {
        World w;
        int active = -1;
        onDialog("hotColdDialog", [](QWidget* d) {
            auto* dlg = static_cast<CKelHotCold*>(d);
            QCOMPARE(dlg->percentSpin()->minimum(), -50);
            QCOMPARE(dlg->percentSpin()->maximum(), 100);
            dlg->percentSpin()->setValue(20);
            dlg->kindButton(PassKind::Cold)->click();
        });
        onDialog("passFiltersDialog", [&](QWidget* d) {
            auto* dlg = static_cast<CKelPassFilters*>(d);
            active = w.p.ws().filterSet().activeCategoryCount();
            QVERIFY(active > 3);
            QVERIFY(dlg->rowBox(active)->isEnabled());
            if (active + 1 < kPassRows) QVERIFY(!dlg->rowBox(active + 1)->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(dlg->counted(), kLong);
            QVERIFY(!dlg->linesLabel(0)->text().isEmpty());
            dlg->rowBox(2)->setChecked(true);
            dlg->rowBox(3)->setChecked(true);
            dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        w.p.frame().runCommand(cmd::kHotAndColdFilters);
        QCOMPARE(w.p.ws().lottery().overduePercent(), 20);
        const FilterSet& s = w.p.ws().filterSet();
        QCOMPARE(s.activeCategoryCount(), active);
        QCOMPARE(s.failTolerance, active - 2);
        QCOMPARE(s.passCountAllowed[2], 1);
        QCOMPARE(s.passCountAllowed[3], 1);
        QCOMPARE(s.passCountAllowed[4], 0);
        QVERIFY(w.p.ws().filterSetModified());
    }

    // A row's count shows as it runs (the count so far and its bar), then its
    // final figure; the dialog has its Help button.
    void passFiltersShowTheRunningCountOfARow() {
        std::atomic<bool> release{false};
        CKelPassFilters dlg(PassKind::Cold, PassCounts{}, 0, QStringLiteral("line"), {},
                            [&release](const Progress& progress,
                                       const std::function<void(int, std::int64_t)>& row) {
                                progress(50, 1234);
                                while (!release && !progress.stopped())
                                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                row(0, 5000);
                            });
        const auto releaser = qScopeGuard([&release] { release = true; });
        QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("helpButton")));
        QTRY_COMPARE_WITH_TIMEOUT(dlg.linesLabel(0)->text(), QStringLiteral("1,234"), kLong);
        QCOMPARE(dlg.linesLabel(0)->percent(), 50);
        QVERIFY(!dlg.counted());
        release = true;
        QTRY_VERIFY_WITH_TIMEOUT(dlg.counted(), kLong);
        QCOMPARE(dlg.linesLabel(0)->text(), QStringLiteral("5,000"));
        QCOMPARE(dlg.linesLabel(0)->percent(), -1);
    }

    void oneClickToItsEndWithBacktest() {
        World w;
        CKelFilt* f = w.p.frame().filtersWindow();
        QVERIFY(f->button(CKelFilt::OneClickButton)->isEnabled());
        bool results = false, tested = false;
        onDialog("oneClickOptionsDialog", [](QWidget* d) {
            auto* dlg = static_cast<CKelOneClickOptions*>(d);
            QVERIFY(dlg->targetButton(2)->isChecked());
            QVERIFY(dlg->targetButton(3)->isVisible());
            dlg->targetButton(3)->setChecked(true);
            dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        onDialog("oneClickResultsDialog", [&](QWidget* d) {
            results = true;
            auto* dlg = static_cast<CKelOneClickResults*>(d);
            onDialog("backtestDialog", [&](QWidget* b) {
                auto* bt = static_cast<CKelBacktest*>(b);
                // Closed even when a check below fails, or the test would hang.
                const auto close = qScopeGuard([bt] { bt->accept(); });
                bt->drawsSpin()->setValue(2);
                bt->methodCombo()->setCurrentIndex(2);  // winning filters: quick
                // The run returns once its progress has ended and the report is
                // shown. (Waiting for the dialog to be the active one again
                // could catch it while the progress dialog is closing, before
                // the report is there, and block it.)
                bt->runButton()->click();
                QCOMPARE(bt->table()->rowCount(), 3);
                tested = bt->summary()->text().contains(QStringLiteral("random lines"));
            });
            dlg->backtestButton()->click();
            dlg->accept();
        });
        f->button(CKelFilt::OneClickButton)->click();
        QVERIFY(results);
        QVERIFY(tested);
        QVERIFY(w.p.ws().lineCount() > 0);
        QCOMPARE(w.p.ws().reductionState(), 3);
        QVERIFY(w.p.ws().secondSet().lines.count() >= w.p.ws().lineCount());
        QVERIFY(!hasFilters(w.p.ws().filterSet()));
    }

    void oneClickNeedsTenDraws() {
        DataFolder data;
        data.add("t625", "Test 6/25", 25, 6, 0, 9);
        Program p;
        p.startOn(data, "t625");
        p.frame().filtersWindow()->button(CKelFilt::OneClickButton)->click();
        QVERIFY(p.prompt.texts().back().find("at least 10 draws") != std::string::npos);
    }

    // Every big button opens its tool, usable on top of the wizard; the tools
    // the wizard opens carry its hints.
    void wizardButtonsOpenTheirTools() {
        World w;
        std::vector<QString> opened;
        auto record = [&opened](QWidget* d) {
            opened.push_back(d->objectName());
            return d->findChild<HintPanel*>() != nullptr;
        };
        bool winningHint = false, numberHint = false;
        onDialog("quickStartWizard", [&](QWidget* d) {
            auto* wiz = static_cast<CKelStart*>(d);
            const auto close = qScopeGuard([wiz] { wiz->reject(); });
            QVERIFY(!wiz->backButton()->isEnabled());
            // Step 0: the Group Filters choice, then Winning Filters with its hint.
            onDialog("groupFiltersDialog", [&](QWidget* g) {
                opened.push_back(g->objectName());
                g->findChild<QPushButton*>(QStringLiteral("winningButton"))->click();
            });
            onDialog("winningFiltersDialog", [&](QWidget* f) {
                const auto closeList = qScopeGuard([f] { static_cast<QDialog*>(f)->reject(); });
                winningHint = record(f);
                // The set of fewest filters: its build keeps many lines.
                auto* list = static_cast<CKelWinFilters*>(f);
                list->list()->setCurrentItem(
                    list->list()->topLevelItem(list->list()->topLevelItemCount() - 1));
                list->loadButton()->click();
            });
            wiz->actionButton()->click();
            QVERIFY(wiz->visited(0));
            QVERIFY(hasFilters(w.p.ws().filterSet()));

            // Step 1: the chart's number-set editor, on top of the wizard.
            wiz->nextButton()->click();
            wiz->actionButton()->click();
            CKelNumbers* chart = ChartCommands::openChartWindow();
            QVERIFY(chart);
            QCOMPARE(chart->kind(), NumberEditorKind::NumberSet);
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(chart));
            numberHint = record(chart);
            chart->reject();
            QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(wiz));

            // Step 2: the build runs to its end.
            wiz->nextButton()->click();
            wiz->actionButton()->click();
            QVERIFY(!w.p.frame().filtersWindow()->busy());
            QVERIFY(w.p.ws().lineCount() >= 2);

            // Step 3 has no action.
            wiz->nextButton()->click();
            QCOMPARE(wiz->step(), 3);
            QVERIFY(!wiz->actionButton()->isEnabled());
            QVERIFY(wiz->actionButton()->text().isEmpty());

            // Step 4: the build options; step 5: the reduction.
            for (const int step : {4, 5}) {
                wiz->nextButton()->click();
                QCOMPARE(wiz->step(), step);
                onNextModal([&](QWidget* o) {
                    opened.push_back(o->objectName());
                    static_cast<QDialog*>(o)->reject();
                });
                wiz->actionButton()->click();
            }

            // Step 6: the check of the lines against past draws.
            wiz->nextButton()->click();
            QCOMPARE(wiz->step(), 6);
            QVERIFY(!wiz->nextButton()->isEnabled());
            onDialog("winningEntries", [&](QWidget* e) {
                opened.push_back(e->objectName());
                static_cast<QDialog*>(e)->reject();
            });
            wiz->actionButton()->click();
            QVERIFY(wiz->visited(6));
        });
        w.p.frame().runCommand(cmd::kQuickStartWizard);
        QCOMPARE(opened, (std::vector<QString>{
                             QStringLiteral("groupFiltersDialog"),
                             QStringLiteral("winningFiltersDialog"),
                             QStringLiteral("winningNumbersChart"),
                             QStringLiteral("buildOptionsDialog"),
                             QStringLiteral("reductionSetupDialog"),
                             QStringLiteral("winningEntries"),
                         }));
        QVERIFY(winningHint);
        QVERIFY(numberHint);
    }

    // Step 2 in a lottery with a separate bonus set: the bonus-ball choice the
    // build asks for opens on top of the wizard, with the wizard's hint.
    void wizardBuildAsksForBonusBallsWithAHint() {
        DataFolder data;
        auto lot = sorvanta::testing::makeLottery("mini", "Mini", 30, 5, 1, true, 10);
        const DrawList draws = sorvanta::testing::makeDraws(lot, 20);
        sorvanta::testing::writeLotteryFiles(data.fs(), lot, &draws);
        Program p;
        QVERIFY(p.startOn(data, "mini"));
        const std::uint8_t line[6] = {1, 2, 3, 4, 5, 0};  // six entries, 0 after the last ball
        p.frame().filtersWindow()->filterCommands().applyGroupChoice(
            p.ws().catalogue().classifier().classify(line));
        bool hinted = false;
        onDialog("quickStartWizard", [&](QWidget* d) {
            auto* wiz = static_cast<CKelStart*>(d);
            const auto close = qScopeGuard([wiz] { wiz->reject(); });
            wiz->setStep(2);
            wiz->actionButton()->click();  // returns once the build has ended
            CKelNumbers* chart = ChartCommands::openChartWindow();
            QVERIFY(chart);
            const auto closeChart = qScopeGuard([chart] { chart->reject(); });
            QCOMPARE(chart->kind(), NumberEditorKind::Bonus);
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(chart));
            const HintPanel* hint = chart->findChild<HintPanel*>();
            QVERIFY(hint);
            hinted = hint->findChild<QLabel*>()->text().startsWith(
                QStringLiteral("Use the mouse to select bonus balls"));
        });
        p.frame().runCommand(cmd::kQuickStartWizard);
        QVERIFY(hinted);
    }

    // Step 0 with hot and cold filters: the current filters go first, after
    // the offer to save them, and no Replace/Add question follows.
    void wizardHotColdReplacesTheFilters() {
        World w;
        const std::uint8_t line[6] = {1, 2, 3, 4, 5, 6};
        w.p.frame().filtersWindow()->filterCommands().applyGroupChoice(
            w.p.ws().catalogue().classifier().classify(line));
        QVERIFY(w.p.ws().filterSetModified());
        w.p.prompt.log.clear();
        w.p.prompt.queue(Answer::No);  // do not save the changed set
        onDialog("quickStartWizard", [&](QWidget* d) {
            auto* wiz = static_cast<CKelStart*>(d);
            const auto close = qScopeGuard([wiz] { wiz->reject(); });
            onDialog("groupFiltersDialog", [](QWidget* g) {
                g->findChild<QPushButton*>(QStringLiteral("hotColdButton"))->click();
            });
            onDialog("hotColdDialog", [](QWidget* h) {
                static_cast<CKelHotCold*>(h)->kindButton(PassKind::Neutral)->click();
            });
            onDialog("passFiltersDialog", [](QWidget* p) {
                static_cast<CKelPassFilters*>(p)->rowBox(0)->setChecked(true);
                p->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            });
            wiz->actionButton()->click();
        });
        w.p.frame().runCommand(cmd::kQuickStartWizard);
        QCOMPARE(w.p.prompt.log.size(), size_t(1));
        QCOMPARE(w.p.prompt.log[0].kind, std::string("yesno"));
        QCOMPARE(w.p.ws().filterSetTitle(), std::string("Untitled"));
        QVERIFY(w.p.ws().filterSet().activeCategoryCount() > 0);
    }

    void tourPagesExamplesAndQuickStart() {
        World w;
        bool examples = false, wizard = false;
        onDialog("guidedTour", [&](QWidget* d) {
            auto* t = static_cast<CKelTour*>(d);
            QCOMPARE(t->page(), 1);
            QVERIFY(!t->backButton()->isEnabled());
            QVERIFY(!t->dontShowBox()->isVisible());
            QVERIFY(t->animation()->running());
            t->nextButton()->click();
            QCOMPARE(t->extraButton()->text(), QStringLiteral("&Examples"));
            onDialog("groupExamplesDialog", [&](QWidget* g) {
                examples = true;
                static_cast<QDialog*>(g)->accept();
            });
            t->extraButton()->click();
            for (int i = 0; i < 5; ++i) t->nextButton()->click();
            QCOMPARE(t->page(), 7);
            QVERIFY(!t->nextButton()->isEnabled());
            QVERIFY(!t->animation()->running());
            onDialog("quickStartWizard", [&](QWidget* wz) {
                wizard = true;
                static_cast<QDialog*>(wz)->accept();
            });
            t->extraButton()->click();  // "&Quick Start"
        });
        w.p.frame().runCommand(cmd::kGuidedTour);
        QVERIFY(examples);
        QVERIFY(wizard);

        CKelTour first(0);
        QVERIFY(!first.dontShowBox()->isHidden());
        QVERIFY(!first.backButton()->isEnabled());
    }

    void tourOpensAtStartUpUntilTurnedOff() {
        DataFolder data;
        data.add("t625", "Test 6/25", 25, 6, 0, 12);
        // Left unticked, the value stays and the tour comes again next time;
        // ticked, "Tour" = 0 is stored.
        for (const bool tick : {false, true}) {
            Program p;
            p.settings.writeText("Settings", "Tour", "1");
            bool seen = false;
            onDialog("guidedTour", [&](QWidget* d) {
                auto* t = static_cast<CKelTour*>(d);
                const auto close = qScopeGuard([t] { t->reject(); });
                seen = true;
                QVERIFY(p.ws().hasLottery());  // opened once the lottery is current
                QCOMPARE(t->page(), 0);
                QVERIFY(t->dontShowBox()->isVisible());
                t->dontShowBox()->setChecked(tick);
                t->findChild<QPushButton*>(QStringLiteral("finishButton"))->click();
            });
            QVERIFY(p.startOn(data, "t625"));
            QVERIFY(seen);
            QCOMPARE(p.settings.readText("Settings", "Tour"),
                     std::optional<std::string>(tick ? "0" : "1"));
            QVERIFY(!QApplication::activeModalWidget());
        }
    }
};

QTEST_MAIN(PredictTest)
#include "predict_test.moc"
