#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/session/window_reduction.h"
#include "gui/ui/command_provider.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

class CKelFilt;
class CKelImprove;
class CKelMinWin;
class CKelPermResults;
class CKelPermbox;
class CKelReducedGuar;

// The reductions of the Filters window's current lines: "Re&duce" opens the
// setup dialog and runs the standard reduction (with the Building Reduced List
// dialog) or the minimum list (with the Minimum List dialog) on a worker, the
// Filters window busy meanwhile; the results dialog and the Reduced Guarantee
// choice follow. "&Restore" brings the full list back. The frame finds it by
// its object name "reductionController".
class ReductionController : public QObject {
    Q_OBJECT
public:
    ReductionController(CMainFrame& frame, Workspace& ws, CKelFilt& filters,
                        QObject* parent = nullptr);
    ~ReductionController() override;

    // "Re&duce": the setup dialog, then the run. False when nothing started.
    bool reduce();
    // Starts the reduction `request` asks for, as OK of the setup dialog does.
    bool start(const ReductionRequest& request);
    // "&Stop" of the progress dialog.
    void stop();
    // "&Restore".
    bool restore();
    // "Line S&tats" on a reduced list: the results dialog with the list's
    // reduction statistics. False when the list is not reduced.
    bool showStatistics();
    bool running() const { return reduction_.running() || reduction_.improving(); }

    // Fixed random numbers for the standard reduction and the improvement (none:
    // from the clock).
    void setSeed(std::optional<std::uint32_t> seed) { seed_ = seed; }
    // A step budget for the improvement instead of its time (tests: the same
    // result on every run).
    void setImproveSteps(std::int64_t steps) { improveSteps_ = steps; }

    WindowReduction& reduction() { return reduction_; }
    CKelPermbox* progressDialog() const;
    CKelMinWin* minimumDialog() const;
    CKelPermResults* resultsDialog() const;
    CKelReducedGuar* guaranteeDialog() const;
    CKelImprove* improveDialog() const;
    // "&Reduced Guarantee" of the results dialog.
    void openGuaranteeDialog();
    // "&Improve..." of the results dialog, and "&Start" there.
    void openImproveDialog();
    bool startImprovement(int seconds, bool linesFromList = false);

signals:
    // A run has ended and what it gave is shown.
    void finished();

private:
    void progress(ReductionBar bar, int percent);
    void bestChanged(std::int64_t size, const ReductionStats& stats);
    void minimumProgress(std::int64_t found, int percent);
    void runFinished();
    void improveProgress(int percent, std::int64_t bestSize);
    void improveFinished();
    void showResults();
    void showResults(const ResultsInput& input, bool inForce);
    void closeResults();
    void linesChanged();

    CMainFrame& frame_;
    Workspace& ws_;
    CKelFilt& filters_;
    WindowReduction reduction_;
    std::optional<std::uint32_t> seed_;
    std::int64_t improveSteps_ = 0;
    TaskRelay* relay_;  // a child: it outlives the run, which reduction_ ends
    QPointer<CKelPermbox> progress_;
    QPointer<CKelMinWin> minimum_;
    QPointer<CKelPermResults> results_;
    QPointer<CKelReducedGuar> guarantee_;
    QPointer<CKelImprove> improve_;
};

// Installs the reductions on the Filters window's "Re&duce" and "&Restore".
class ReductionCommands final : public CommandProvider {
public:
    void start(CommandContext& context) override;
};

}  // namespace sorvanta::gui
