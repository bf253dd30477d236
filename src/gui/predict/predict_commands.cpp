/*
 * Runs the prediction commands: the dialogs are opened one after another, long searches go through
 * runPredictWork, and accepted results are written to the workspace. PredictCommands binds the
 * functions to the command table in install, hooks the Filters window in start and may open the
 * tour in started. The handlers capture the CommandContext by reference, so it must outlive them.
 * Helpers answer nullopt or false when the user stops or cancels, and their callers then leave
 * off. Changes to the filter set are followed by filtersChanged, which brings the window, title
 * and command states up to date.
 */
#include "gui/predict/predict_commands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "core/base/settings_store.h"
#include "core/base/user_prompt.h"
#include "core/engine/build_options.h"
#include "core/session/command_rules.h"
#include "core/session/filter_commands.h"
#include "core/session/predictions.h"
#include "core/session/window_state.h"
#include "core/session/workspace.h"
#include "gui/chart/chart_commands.h"
#include "gui/chart/numbers_dialog.h"
#include "gui/filters/filters_window.h"
#include "gui/lines/line_check.h"
#include "gui/predict/backtest_dialog.h"
#include "gui/predict/group_filters_dialog.h"
#include "gui/predict/hot_cold_dialog.h"
#include "gui/predict/one_click_options_dialog.h"
#include "gui/predict/one_click_results_dialog.h"
#include "gui/predict/pass_filters_dialog.h"
#include "gui/predict/predict_work.h"
#include "gui/predict/start_wizard_dialog.h"
#include "gui/predict/tour_dialog.h"
#include "gui/predict/winning_filters_dialog.h"
#include "gui/predict/winning_filters_setup_dialog.h"
#include "gui/ui/command_table.h"
#include "gui/ui/hint_panel.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

namespace {
// The texts of this file's functions, in their own translation context.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PredictCommands)
};

// After the filter set changed outside the Filters window's own edits.
void filtersChanged(CommandContext& c) {
    CKelFilt* w = c.frame().filtersWindow();
    // The window can be absent, yet the title, the status and the command states still have to
    // follow the new set.
    if (w) w->filterSetChanged();
    c.activateChildOf(cmd::kFiltersWindow);
    c.frame().refreshTitleAndStatus();
    c.updateCommands();
}

// Runs the pass-filters dialog of `kind` over the current set; its tolerance is
// the result (nullopt when closed without OK).
std::optional<PassChoice> passFiltersDialog(CommandContext& c, PassKind kind,
                                            const FilterChoice& choice) {
    Workspace& ws = c.workspace();
    const WorkspaceHistory history(ws);
    const int active = choice.activeCategoryCount();
    const PassCounts won =
        jackpotsWon(ws.catalogue(), history.history(), ws.lottery().overduePercent(), kind,
                    passRange(kind, ws.statsRange()), &choice);
    // Only the current filters start with rows ticked, taken from their present tolerance. For a
    // status kind the user starts with no row ticked.
    std::array<bool, kPassRows> checked{};
    if (kind == PassKind::Current) checked = rowsOfChoice(choice);
    // The counts read their own copies: the dialog is modal, the workspace stays.
    const Catalogue* catalogue = &ws.catalogue();
    // Of the worker's inputs, the choice is captured as a copy but the catalogue and the draw list
    // only as pointers. Neither may be replaced while the counting runs.
    const DrawList* draws = &ws.drawList();
    const int statsRange = ws.statsRange();
    CKelPassFilters dialog(
        kind, won, active,
        QString::fromStdString(passFiltersLine(kind, ws.drawCount(), ws.statsRange())), checked,
        [choice, catalogue, draws, statsRange](const Progress& progress,
                                               const std::function<void(int, std::int64_t)>& row) {
            linesBuiltByPassCount(choice, *catalogue, *draws, statsRange, progress, row);
        },
        &c.frame());
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Closing without OK does not stop the count by itself, so it is stopped here for both
    // outcomes, before the caller can go on to change the workspace.
    dialog.stopCounting();
    if (!ok) return std::nullopt;
    return dialog.choice();
}

bool loadWinningSet(CommandContext& c, const WinningFilterSet& set) {
    CKelFilt* w = c.frame().filtersWindow();
    // False covers both no Filters window and a set that could not be applied. The refresh comes
    // only after success, so a failed load leaves the display as it was.
    if (!w) return false;
    if (!w->filterCommands().applyGroupChoice(set.groups)) return false;
    filtersChanged(c);
    return true;
}

std::optional<std::vector<WinningFilterSet>> searchWithProgress(CommandContext& c) {
    Workspace& ws = c.workspace();
    std::vector<WinningFilterSet> sets;
    // A named object, because the search below reads the history through it; it has to live until
    // runPredictWork returns.
    const WorkspaceHistory history(ws);
    const int basis = ws.winningFilterDraws();
    const WinningFilterTolerance tolerance = WinningFilterTolerance::of(ws.filterSet());
    const bool done =
        runPredictWork(&c.frame(), Tr::tr("Winning Filters"), [&](const Progress& progress) {
            progress.note(toCoreMessage(Tr::tr("Searching the winning filter sets")));
            sets = searchWinningFilters(history.history(), basis, tolerance, progress);
        });
    // nullopt means that the search was stopped, and whatever it had put in sets is dropped. A
    // completed search that found nothing returns an empty vector instead, which callers can tell
    // apart.
    if (!done) return std::nullopt;
    return sets;
}

std::optional<BacktestReport> backtestWithProgress(CommandContext& c,
                                                   const BacktestSettings& settings) {
    Workspace& ws = c.workspace();
    BacktestReport report;
    // The report is filled by reference inside the work function and is handed on only if the run
    // finished, so a partial report never reaches the dialog.
    const bool done =
        runPredictWork(&c.frame(), Tr::tr("Back-test"), [&](const Progress& progress) {
            report = runBacktest(ws.lottery(), ws.catalogue(), ws.drawList(), settings, progress);
        });
    if (!done) return std::nullopt;
    return report;
}

void openBacktest(CommandContext& c, BacktestMethod method, int target) {
    Workspace& ws = c.workspace();
    BacktestSettings s;
    s.method = method;
    // This is only the initial value of the dialog's spin box. The overdue margin and the basis
    // set below have no control there, so each run uses the values read from the workspace at this
    // point.
    s.draws = 10;
    s.target = target;
    s.overduePercent = ws.lottery().overduePercent();
    s.basis = ws.winningFilterDraws();
    CKelBacktest dialog(
        ws.lottery(), s,
        [&c](const BacktestSettings& settings) { return backtestWithProgress(c, settings); },
        &c.frame());
    dialog.exec();
}

}  // namespace

void openWinningFilters(CommandContext& c, const QStringList& hint) {
    Workspace& ws = c.workspace();
    // With too few draws the function returns without a message and before the help topic is
    // changed.
    if (ws.drawCount() < kMinWinningFilterDraws) return;
    c.useHelpOf(cmd::kWinningFilters);
    // The first search runs before the dialog exists, so stopping it means that no dialog opens at
    // all.
    auto sets = searchWithProgress(c);
    if (!sets) return;
    CKelWinFilters::Actions actions;
    actions.load = [&c](const WinningFilterSet& set) { return loadWinningSet(c, set); };
    // The result is the number of draws now in force, read back from the workspace after the
    // change. 0 tells the dialog that the setup was cancelled or the value was not taken.
    actions.setUp = [&c, &ws] {
        CKelWinFiltSetup setup(ws.winningFilterDraws(), ws.drawCount(), &c.frame());
        if (setup.exec() != QDialog::Accepted) return 0;
        return setWinningFilterDraws(ws, setup.basis()) ? ws.winningFilterDraws() : 0;
    };
    // The dialog gets the same search as the one above. It reads the number of draws and the
    // tolerance afresh on each call, so it follows a change made through setUp.
    actions.search = [&c] { return searchWithProgress(c); };
    CKelWinFilters dialog(ws.catalogue(), ws.filterSet().failTolerance, ws.filterSet().minFailures,
                          actions, &c.frame());
    dialog.setSets(std::move(*sets), ws.winningFilterDraws());
    if (!hint.isEmpty()) addHintPanel(&dialog, hint);
    dialog.exec();
}

void runHotColdFilters(CommandContext& c) {
    Workspace& ws = c.workspace();
    CKelFilt* w = c.frame().filtersWindow();
    // Both the Filters window, for its filter commands, and a valid catalogue are needed before
    // anything is asked.
    if (!w || !ws.catalogue().valid()) return;
    c.useHelpOf(cmd::kHotAndColdFilters);
    CKelHotCold dialog(ws.lottery().overduePercent(), &c.frame());
    if (dialog.exec() != QDialog::Accepted) return;
    // The margin is stored first because passFiltersDialog later reads it from the workspace when
    // it counts the jackpots won.
    setOverduePercent(ws, dialog.overduePercent());
    const PassKind kind = dialog.kind();
    if (!loadStatusFilters(ws, w->filterCommands(), kind)) return;
    // The loaded filters stay even if the next dialog is cancelled, so they are shown now. A
    // second refresh follows only when a new tolerance was applied.
    filtersChanged(c);
    if (const auto choice = passFiltersDialog(c, kind, ws.filterSet().choice())) {
        applyPassChoice(ws, *choice);
        filtersChanged(c);
    }
}

bool editPassFilters(CommandContext& c, int kindCode, int& failTolerance,
                     std::array<int, 25>& passCountAllowed) {
    // Works on a copy of the set's choice with the caller's two tolerance values put in, so the
    // dialog starts from the caller's edits and the workspace stays untouched. The two references
    // are written only on OK; after a cancel they hold what they held before.
    FilterChoice choice = c.workspace().filterSet().choice();
    choice.failTolerance = failTolerance;
    choice.passCountAllowed = passCountAllowed;
    const auto result = passFiltersDialog(c, static_cast<PassKind>(kindCode), choice);
    if (!result) return false;
    failTolerance = result->failTolerance;
    passCountAllowed = result->passCountAllowed;
    return true;
}

void runOneClick(CommandContext& c) {
    Workspace& ws = c.workspace();
    CKelFilt* w = c.frame().filtersWindow();
    // A build or reduction under way also blocks the command, as it would work on the same filter
    // set and lines.
    if (!w || !ws.catalogue().valid() || w->busy()) return;
    if (ws.drawCount() < kOneClickMinimumDraws) {
        ws.prompt().inform(oneClickTooFewDrawsText());
        return;
    }
    // Up to here nothing has been changed, so the exits above need no clean-up. From here on, each
    // early exit calls filterSetChanged so that the window shows the set as it now stands.
    if (!beginOneClick(ws, w->filterCommands())) return;
    w->stopLineCounter();
    const WorkspaceHistory history(ws);
    // The input holds pointers into the workspace and the history object, so both must stay alive
    // and unchanged until the work below has ended.
    const OneClickInput in{&ws.lottery(), &ws.catalogue(), history.history(),
                           ws.lottery().overduePercent(), 0};
    std::optional<OneClickLines> built;
    std::optional<std::vector<OneClickRange>> ranges;
    const bool done =
        runPredictWork(&c.frame(), Tr::tr("One Click Prediction"), [&](const Progress& progress) {
            // The two parts share one progress scale: building the lines fills 0 to 60 per cent
            // and working out the ranges 60 to 100.
            built = oneClickLines(in, progress.part(0, 60));
            // Fewer than two lines cannot be reduced to a smaller list. The work then still counts
            // as done, with ranges left empty, and the check further down tells the user.
            if (!built || built->lines.count() < 2) return;
            ranges = oneClickRanges(built->lines, ws.lottery(), progress.part(60, 100));
        });
    if (!done || !built) {
        w->filterSetChanged();
        return;
    }
    if (built->lines.count() < 2 || !ranges) {
        // When too few lines are left this is 0 or 1, and the value passed as %n selects the
        // matching plural form.
        const std::int64_t left = built->lines.count();
        ws.prompt().inform(
            toCoreMessage(Tr::tr("One Click Prediction found no lines to play: the "
                                 "filter stages left %n lines.",
                                 nullptr, static_cast<int>(left))));

        w->filterSetChanged();
        return;
    }
    CKelOneClickOptions options(*ranges, &c.frame());
    // The lines built so far live only in the local built, so a cancel here drops them without
    // touching the current lines.
    if (options.exec() != QDialog::Accepted) {
        w->filterSetChanged();
        return;
    }
    // The one value serves the reduction, the finished set, the results text and the back-test, so
    // all of them speak of the same target.
    const int target = options.target();
    std::optional<MinimumListResult> reduced;
    const bool reducedDone =
        runPredictWork(&c.frame(), Tr::tr("One Click Prediction"), [&](const Progress& progress) {
            reduced =
                oneClickReduce(built->lines, target, ws.lottery(), built->bonusChoice, progress);
        });
    if (!reducedDone || !reduced) {
        w->filterSetChanged();
        return;
    }
    LineList full;
    // A copy is needed because full is moved away below, while the results dialog still reads the
    // line count from built.
    full.copyFrom(built->lines);
    // Read before the list is moved into finishOneClick; afterwards its count could no longer be
    // relied on.
    const std::int64_t entries = reduced->reducedList.count();
    finishOneClick(ws, w->filterCommands(), std::move(full), std::move(reduced->reducedList),
                   target);
    // The refresh comes before the results dialog opens, because its text says that the entries
    // are now the current lines.
    filtersChanged(c);
    CKelOneClickResults results(
        *built, *ranges, target, entries,
        [&c, target] { openBacktest(c, BacktestMethod::OneClick, target); }, &c.frame());
    results.exec();
}

namespace {

// Runs the event loop until the Filters window's build (or reduction) has ended.
void waitWhileBusy(CKelFilt* w) {
    // Without this check the loop would wait for a state change that an idle window may never
    // signal.
    if (!w->busy()) return;
    QEventLoop loop;
    const QPointer<CKelFilt> window(w);
    // stateChanged can also come while the work goes on, so the loop ends only once busy() is
    // false. Using the loop as context removes the connection with it, and the QPointer keeps the
    // handler from calling a window that has been destroyed.
    const auto done = QObject::connect(w, &CKelFilt::stateChanged, &loop, [&loop, window] {
        if (!window || !window->busy()) loop.quit();
    });
    loop.exec();
    QObject::disconnect(done);
}

// Step 0: the Group Filters choice; the current filters go (after the offer
// to save them) before hot and cold or winning filters are loaded.
void wizardGroupFilters(CommandContext& c, CKelFilt* w) {
    CKelGroupFilters choice(&c.frame());
    const int r = choice.exec();
    // Any other result, such as Cancel, leaves the present filters alone.
    if (r != CKelGroupFilters::kHotCold && r != CKelGroupFilters::kWinning) return;
    FilterSetCommands& commands = w->filterCommands();
    if (commands.filtersPresent()) {
        // The question comes before anything is removed, so a refusal keeps the filters and ends
        // the step with the line counter still running.
        if (!commands.confirmDiscard(false)) return;
        // The counter is stopped before the filters it counts with are taken away; the end of the
        // function starts it again.
        w->stopLineCounter();
        commands.removeCurrentFilters();
        filtersChanged(c);
    }
    if (r == CKelGroupFilters::kHotCold)
        runHotColdFilters(c);
    else
        openWinningFilters(c, winningFiltersHint());
    // Both tools set the help topic to their own, so it is put back for the wizard, which is still
    // open.
    c.useHelpOf(cmd::kQuickStartWizard);
    w->restartLineCounter();
}

// Step 1: the number-set editor of the chart, on a new number set.
void wizardNumberSet(CommandContext& c) {
    const FilterSet& set = c.workspace().filterSet();
    // The index one past the last set stands for a new one: with 3 sets stored it is 3. When all
    // kMaxNumberSets places are taken, the last set is opened instead.
    const int index = std::min(static_cast<int>(set.numberSets.size()), kMaxNumberSets - 1);
    if (CKelNumbers* chart = ChartCommands::openChart(c, NumberEditorKind::NumberSet, index))
        addHintPanel(chart, numberSetHint());
}

// Step 2: the build; a bonus-ball choice it asks for shows its hint.
void wizardBuild(CKelFilt* w) {
    // A disabled button means that a build is not possible now; buildLines can still refuse, and
    // then there is nothing to wait for.
    if (!w->button(CKelFilt::BuildButton)->isEnabled() || !w->buildLines()) return;
    waitWhileBusy(w);
    // Looked up only after the wait, since the chart may have been opened during the build. Its
    // kind is checked because a chart opened for something else must not get the bonus hint.
    CKelNumbers* chart = ChartCommands::openChartWindow();
    if (chart && chart->kind() == NumberEditorKind::Bonus) addHintPanel(chart, bonusHint());
}

// Step 6: the current lines checked against the draws in use.
void wizardCheck(CommandContext& c) {
    Workspace& ws = c.workspace();
    // Without lines or without draws there is nothing to compare, so the step ends with no
    // message.
    if (ws.lineCount() == 0 || ws.drawCount() == 0) return;
    runLineCheck(&c.frame(), ws, ws.filterSet().lines);
}

}  // namespace

QStringList winningFiltersHint() {
    return {Tr::tr("Select a winning filters set and click\n\"Load Filters\"."),
            Tr::tr("Select another set, click \"Load Filters\"\nand \"Add\", then click "
                   "\"Close\".")};
}
QStringList numberSetHint() {
    return {Tr::tr("Use the mouse to select some numbers. Set the \"Include .. at\n"
                   "least\" controls to specify how many of your selected numbers\n"
                   "to include in your entries."),
            Tr::tr("Click \"Next Set\" and \"Winning Sets\". Select a set, click\n"
                   "\"Load Set\" and close this dialog box. Set the \"Include ..\n"
                   "at least\" controls to 6 - 2 and click \"OK\".")};
}
QStringList bonusHint() {
    return {
        Tr::tr("Use the mouse to select bonus balls to include in your entries and "
               "click \"OK\", or click \"Cancel\" to select all balls.")};
}

void openQuickStartWizard(CommandContext& c) {
    CKelFilt* w = c.frame().filtersWindow();
    if (!w) return;
    c.useHelpOf(cmd::kQuickStartWizard);
    // The array index is the wizard's step number, so the actions must keep their places. Step 3
    // gets no function here and stays an empty std::function.
    std::array<std::function<void()>, CKelStart::kSteps> actions;
    actions[0] = [&c, w] { wizardGroupFilters(c, w); };
    actions[1] = [&c] { wizardNumberSet(c); };
    actions[2] = [w] { wizardBuild(w); };
    actions[4] = [w] { w->showBuildOptions(); };
    actions[5] = [w] {
        // The reduction goes through the window's own button, so the step follows the same rules
        // as a click by the user and does nothing while the button is disabled.
        if (w->button(CKelFilt::ReduceButton)->isEnabled())
            w->button(CKelFilt::ReduceButton)->click();
    };
    actions[6] = [&c] { wizardCheck(c); };
    CKelStart wizard(actions, &c.frame());
    wizard.setOpensTools(true);
    wizard.exec();
}

void openGuidedTour(CommandContext& c, int firstPage) {
    c.useHelpOf(cmd::kGuidedTour);
    CKelTour tour(firstPage, &c.frame());
    const int r = tour.exec();
    // The tick is honoured however the tour was closed, even when the user goes on to the wizard.
    // The wizard itself opens only after the tour's exec has returned, so the two are not shown
    // together.
    if (tour.dontShowAgain()) stopTourAtStartUp(c.settings());
    if (r == CKelTour::kQuickStart) openQuickStartWizard(c);
}

void PredictCommands::install(CommandContext& c) {
    CommandTable& table = c.commands();
    table.setHandler(cmd::kWinningFilters, [&c] { openWinningFilters(c); });
    table.setHandler(cmd::kHotAndColdFilters, [&c] { runHotColdFilters(c); });
    table.setHandler(cmd::kOneClickPrediction, [&c] { runOneClick(c); });
    table.setHandler(cmd::kQuickStartWizard, [&c] { openQuickStartWizard(c); });
    // The command opens the tour at page 1, while the start-up call in started uses page 0.
    table.setHandler(cmd::kGuidedTour, [&c] { openGuidedTour(c, 1); });
}

void PredictCommands::start(CommandContext& c) {
    // Needs the Filters window to exist; without it neither hook is set.
    CKelFilt* w = c.frame().filtersWindow();
    if (!w) return;
    w->setButtonAction(CKelFilt::OneClickButton, [&c] { runOneClick(c); });
    // The two tolerance fields are passed by reference, so OK in the dialog writes straight into
    // the caller's options and a cancel leaves them as they were.
    w->setPassFiltersDialog([&c](BuildOptions& options) {
        return editPassFilters(c, static_cast<int>(PassKind::Current), options.failTolerance,
                               options.passCountAllowed);
    });
}

void PredictCommands::started(CommandContext& c) {
    // The tour keeps opening at start-up until the user ticks the box that openGuidedTour stores
    // in the same settings.
    if (tourAtStartUp(c.settings())) openGuidedTour(c, 0);
}

}  // namespace sorvanta::gui
