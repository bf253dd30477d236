#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/engine/build_options.h"
#include "core/engine/build_run.h"
#include "core/engine/line_counter.h"
#include "core/session/filter_commands.h"
#include "core/session/workspace.h"
#include "gui/ui/task_relay.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace sorvanta::gui {

class CKelBuild;
class CKelGroups;
class SpinningBall;
class SummaryBar;

// The Filters window (child 0): the category list, the chosen filters with
// their statistics, the two summary lines with the live count of the lines that
// pass, the button column and the animated ball. It composes the workspace's
// current filter set, runs builds from it, keeps the background line counter
// going on every edit, and carries out the filter-set commands of the menu.
class CKelFilt : public QWidget, private WorkspaceObserver {
    Q_OBJECT
public:
    // The buttons, in column order, then "&Add" and "R&emove".
    enum Button {
        BuildButton,
        ViewButton,
        ReduceButton,
        RestoreButton,
        StatsButton,
        PrintButton,
        OptionsButton,
        OneClickButton,
        AddButton,
        RemoveButton,
        ButtonCount
    };

    explicit CKelFilt(Workspace& ws, QWidget* parent = nullptr);
    ~CKelFilt() override;

    // Everything shown rebuilt from the workspace (after a lottery switch, a
    // change of the draws in use or of the statistics). Restarts the counter.
    void refresh();
    // The current filter set changed (an edit, load, paste or a suggestion):
    // the lists and the summary are rebuilt and the counter restarts.
    void filterSetChanged();
    // The entries' texts rebuilt (statistics or user ranges changed).
    void refreshEntries();

    // The background line counter.
    void restartLineCounter();
    void stopLineCounter();
    bool counting() const { return !counterDone_; }
    std::int64_t counterCount() const { return counterCount_; }
    int counterPercent() const { return counterPercent_; }

    // A build or statistics run is in progress: every control is disabled.
    bool busy() const { return busy_; }
    // Work of another window on the current lines (a reduction) starts or ends:
    // every control is disabled meanwhile; at the end the buttons follow the lines.
    void setBusy(bool busy);
    // Runs the "&Build Lines" button's build; false when none started.
    bool buildLines();
    // The program closes: a build or line statistics run stops at once, and
    // what would follow its end (the bonus choice, the statistics report) is
    // left out.
    void stopBuildForClose();
    // "Line S&tats": a line statistics run in `mode` (StatsAll or StatsFiltered)
    // that hands every line passing to `checkLine` on the worker; `done` runs on
    // this thread once the run has finished. False when none started.
    bool runLineStats(BuildMode mode, std::function<void(const Line&)> checkLine,
                      std::function<void()> done);
    // "Build Options" and the advanced build setting.
    void showBuildOptions();
    bool advancedBuildEnabled() const { return advancedBuild_; }
    void setAdvancedBuildEnabled(bool on) { advancedBuild_ = on; }
    // Build Options' Threads: 0 = every CPU this process may use.
    int buildThreads() const { return buildThreads_; }

    // The filter-set commands of the menu.
    FilterSetCommands& filterCommands() { return *commands_; }
    // Lines of the filter list (the header row included).
    int filterListLines() const;

    // Work of other windows that a button or a category starts. A button whose
    // work is not there stays disabled.
    void setButtonAction(Button button, std::function<void()> action);
    // The number views (Bankers, Number Sets, Pairs, Triads, Bonus Balls) for
    // a category and entry number (0 = a new one).
    void setNumberFilterEditor(std::function<void(int category, int sub)> editor);
    // Opened when a build leaves lines but no bonus numbers are chosen.
    void setBonusChoice(std::function<void()> choice) { bonusChoice_ = std::move(choice); }
    // Build Options' "Set Pass Filters": edits the options' tolerance; true on OK.
    void setPassFiltersDialog(std::function<bool(BuildOptions&)> dialog) {
        passFiltersDialog_ = std::move(dialog);
    }

    QListWidget* categoryList() const { return categories_; }
    QListWidget* filterList() const { return filters_; }
    SummaryBar* summary() const { return summary_; }
    SpinningBall* ball() const { return ball_; }
    QPushButton* button(Button b) const { return buttons_[static_cast<size_t>(b)]; }
    CKelGroups* groupDialog() const;
    CKelBuild* progressDialog() const;

    // Choosing category `c` as "&Add" does; `sub` names the entry double-clicked.
    void chooseCategory(int c, int sub = 0);
    // Expands the heading with item data 1000..1003.
    void expandHeading(int itemData);

signals:
    // The window changed what the menu commands look at (filters, lines, busy).
    void stateChanged();
    // The window wants to be the active child (after a load or paste).
    void activationRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // WorkspaceObserver: the counter stops while the draws it reads change.
    bool pauseLineCounter(bool withLastDraw) override;
    void resumeLineCounter() override { restartLineCounter(); }
    // WorkspaceObserver: the buttons and the line count follow the current lines.
    void linesChanged() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildCategoryList();
    void rebuildFilterList(int selectData = -1, int selectRow = -1);
    void updateSummary();
    void updateButtons();
    void layoutChildren();

    void addPressed();
    void removePressed();
    void categoryActivated(QListWidgetItem* item);
    void categoryCurrentChanged(QListWidgetItem* item);
    void filterActivated(QListWidgetItem* item);
    void openGroupDialog(int c);
    void groupDialogAccepted();
    void openHistoryDialog();
    bool startBuild(BuildMode mode, std::function<void(const Line&)> checkLine);
    void buildFinished();
    void buildProgress(int percent, std::int64_t found);

    Workspace& ws_;
    std::unique_ptr<FilterSetCommands> commands_;
    std::function<bool(BuildOptions&)> passFiltersDialog_;
    SummaryBar* summary_;
    QListWidget* categories_;
    QListWidget* filters_;
    std::array<QPushButton*, ButtonCount> buttons_{};
    std::array<std::function<void()>, ButtonCount> actions_{};
    SpinningBall* ball_;
    QPointer<CKelGroups> groupDialog_;
    QPointer<CKelBuild> progress_;
    std::function<void(int, int)> numberEditor_;
    std::function<void()> bonusChoice_;

    int expanded_;
    bool busy_ = false;
    bool advancedBuild_ = false;
    int buildThreads_ = 0;
    bool closing_ = false;

    // The relays are children: they outlive the counter and the build, which
    // the members' destructors end.
    TaskRelay* counterRelay_;
    LineCounter counter_;
    bool counterDone_ = true;
    std::int64_t counterCount_ = 0;
    int counterPercent_ = 0;

    TaskRelay* buildRelay_;
    BuildRun build_;
    std::function<void()> statsDone_;

    int matchingDraws_ = 0;
    std::array<int, 5> matchingPositions_{};
};

}  // namespace sorvanta::gui
