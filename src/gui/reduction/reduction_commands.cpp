#include "gui/reduction/reduction_commands.h"

#include <QApplication>
#include <QPushButton>
#include <new>

#include "core/base/numbered_strings.h"
#include "gui/filters/filters_window.h"
#include "gui/filters/filters_window_parts.h"
#include "gui/reduction/improve_dialog.h"
#include "gui/reduction/minimum_list_dialog.h"
#include "gui/reduction/reduced_guarantee_dialog.h"
#include "gui/reduction/reduction_progress_dialog.h"
#include "gui/reduction/reduction_results_dialog.h"
#include "gui/reduction/reduction_setup_dialog.h"
#include "gui/ui/main_frame.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {
ReductionController::ReductionController(CMainFrame& frame, Workspace& ws, CKelFilt& filters,
                                         QObject* parent)
    : QObject(parent),
      frame_(frame),
      ws_(ws),
      filters_(filters),
      reduction_(ws),
      relay_(new TaskRelay(this)) {
    setObjectName(QStringLiteral("reductionController"));
    // A results dialog whose list is no longer the current one (restored,
    // rebuilt, loaded over, another lottery) closes.
    connect(&filters_, &CKelFilt::stateChanged, this, [this] {
        if (results_ && !running() && !reduction_.resultsInForce()) closeResults();
    });
}

ReductionController::~ReductionController() {
    relay_->retire();  // reports still on their way are dropped
}

CKelPermbox* ReductionController::progressDialog() const {
    return progress_;
}
CKelMinWin* ReductionController::minimumDialog() const {
    return minimum_;
}
CKelPermResults* ReductionController::resultsDialog() const {
    return results_;
}
CKelReducedGuar* ReductionController::guaranteeDialog() const {
    return guarantee_;
}
CKelImprove* ReductionController::improveDialog() const {
    return improve_;
}

bool ReductionController::reduce() {
    if (filters_.busy() || !reduction_.canReduce()) return false;
    CKelPerm dialog(reduction_.setup(), &frame_);
    if (dialog.exec() != QDialog::Accepted) return false;
    return start(dialog.setup().request);
}

bool ReductionController::start(const ReductionRequest& request) {
    if (filters_.busy() || !reduction_.canReduce()) return false;
    closeResults();
    const std::int64_t fullCount = ws_.filterSet().lines.count();
    const int balls = ws_.lottery().ballsDrawn;
    relay_->begin();
    WindowReductionCallbacks cb;
    cb.progress = relay_->bind([this](ReductionBar bar, int percent) { progress(bar, percent); });
    cb.bestChanged = relay_->bind(
        [this](std::int64_t size, const ReductionStats& stats) { bestChanged(size, stats); });
    cb.minimumProgress =
        relay_->bind([this](int percent, std::int64_t found) { minimumProgress(found, percent); });
    cb.finished = relay_->bind([this] { runFinished(); });
    filters_.setBusy(true);
    if (!reduction_.start(request, std::move(cb), seed_)) {
        filters_.setBusy(false);
        frame_.updateCommands();
        return false;
    }
    if (request.mode == ReductionMode::Optimum) {
        auto* d = new CKelMinWin(request.numbersCorrect, &frame_);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &CKelMinWin::stopRequested, this, &ReductionController::stop);
        minimum_ = d;
        d->show();
    } else {
        auto* d = new CKelPermbox(request, fullCount, balls, &frame_);
        d->setAttribute(Qt::WA_DeleteOnClose);
        connect(d, &CKelPermbox::stopRequested, this, &ReductionController::stop);
        progress_ = d;
        d->show();
    }
    frame_.updateCommands();
    return true;
}

void ReductionController::stop() {
    reduction_.stop();
}

void ReductionController::progress(ReductionBar bar, int percent) {
    if (!progress_) return;
    if (bar == ReductionBar::Overall)
        progress_->setOverallPercent(percent);
    else
        progress_->setPassPercent(percent);
    filters_.ball()->turn();
}

void ReductionController::bestChanged(std::int64_t size, const ReductionStats& stats) {
    if (!progress_) return;
    progress_->setBest(size, stats);
}

void ReductionController::minimumProgress(std::int64_t found, int percent) {
    if (!minimum_) return;
    minimum_->setProgress(found, percent);
    filters_.ball()->turn();
}

void ReductionController::runFinished() {
    if (!reduction_.running()) return;
    if (progress_) {
        progress_->finish();
        progress_->close();
    }
    if (minimum_) {
        minimum_->finish();
        minimum_->close();
    }
    const WindowReductionEnd end = reduction_.finish();
    filters_.ball()->rest();
    filters_.setBusy(false);
    linesChanged();
    if (end.outcome == ReductionOutcome::Reduced && !frame_.closing()) showResults();
    emit finished();
}

bool ReductionController::showStatistics() {
    if (filters_.busy()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool inForce = reduction_.resultsInForce();
    std::optional<ResultsInput> input;
    try {
        input = reduction_.reducedListResults();
    } catch (const std::bad_alloc&) {
        QApplication::restoreOverrideCursor();
        ws_.prompt().inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
        return true;
    }
    QApplication::restoreOverrideCursor();
    if (!input) return false;
    showResults(*input, inForce);
    return true;
}

void ReductionController::showResults() {
    showResults(reduction_.results(), true);
}

void ReductionController::showResults(const ResultsInput& input, bool inForce) {
    closeResults();
    auto* d = new CKelPermResults(resultsTexts(input), ws_.lottery().ballsDrawn, &frame_);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &CKelPermResults::guaranteeRequested, this,
            &ReductionController::openGuaranteeDialog);
    connect(d, &CKelPermResults::improveRequested, this, &ReductionController::openImproveDialog);
    connect(d, &QDialog::finished, this, [this] {
        if (guarantee_) guarantee_->close();
        if (improve_) {
            if (reduction_.improving()) reduction_.stop();
            improve_->close();
        }
        filters_.refreshEntries();
    });
    d->setImproveEnabled(inForce && reduction_.improvementAvailable());
    if (!inForce) d->guaranteeButton()->setEnabled(false);
    results_ = d;
    d->show();
}

void ReductionController::closeResults() {
    if (guarantee_) guarantee_->close();
    if (improve_ && !reduction_.improving()) improve_->close();
    if (results_) results_->close();
}

void ReductionController::openGuaranteeDialog() {
    if (!results_) return;
    if (!reduction_.guaranteeChoiceAvailable()) {
        results_->guaranteeButton()->setEnabled(false);
        return;
    }
    if (guarantee_) {
        guarantee_->raise();
        guarantee_->activateWindow();
        return;
    }
    auto* d = new CKelReducedGuar(reduction_.levels(), reduction_.levelIndex(),
                                  reduction_.request().numbersCorrect, results_);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &CKelReducedGuar::levelChosen, this, [this](int index) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool chosen = reduction_.chooseLevel(index);
        QApplication::restoreOverrideCursor();
        if (!chosen) return;
        if (results_) {
            results_->setTexts(resultsTexts(reduction_.results()));
            results_->setImproveEnabled(reduction_.improvementAvailable());
        }
        linesChanged();
    });
    guarantee_ = d;
    d->show();
}

void ReductionController::openImproveDialog() {
    if (!results_ || !reduction_.improvementAvailable()) {
        if (results_) results_->setImproveEnabled(false);
        return;
    }
    if (improve_) {
        improve_->raise();
        improve_->activateWindow();
        return;
    }
    auto* d = new CKelImprove(ws_.filterSet().lines.count(), reduction_.request().numbersCorrect,
                              results_);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &CKelImprove::startRequested, this, &ReductionController::startImprovement);
    connect(d, &CKelImprove::stopRequested, this, &ReductionController::stop);
    improve_ = d;
    d->show();
}

bool ReductionController::startImprovement(int seconds, bool linesFromList) {
    if (filters_.busy() || !reduction_.improvementAvailable()) return false;
    ImprovementRequest request;
    request.time = improveSteps_ > 0 ? std::chrono::milliseconds(0)
                                     : std::chrono::milliseconds(std::int64_t{seconds} * 1000);
    request.steps = improveSteps_;
    request.seed = seed_;
    request.linesFromList = linesFromList;
    request.threads = 0;  // independent searches on every core
    if (improveSteps_ > 0) request.threads = 1;
    relay_->begin();
    WindowImprovementCallbacks cb;
    cb.progress = relay_->bind(
        [this](int percent, std::int64_t bestSize) { improveProgress(percent, bestSize); });
    cb.finished = relay_->bind([this] { improveFinished(); });
    filters_.setBusy(true);
    if (!reduction_.startImprovement(request, std::move(cb))) {
        filters_.setBusy(false);
        frame_.updateCommands();
        return false;
    }
    if (results_) results_->setImproveEnabled(false);
    if (results_) results_->okButton()->setEnabled(false);
    if (improve_) improve_->setRunning(true);
    frame_.updateCommands();
    return true;
}

void ReductionController::improveProgress(int percent, std::int64_t bestSize) {
    if (!improve_) return;
    improve_->setProgress(bestSize, percent);
    filters_.ball()->turn();
}

void ReductionController::improveFinished() {
    if (!reduction_.improving()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WindowImprovementEnd end = reduction_.finishImprovement();
    QApplication::restoreOverrideCursor();
    filters_.ball()->rest();
    filters_.setBusy(false);
    linesChanged();
    if (results_) {
        results_->setTexts(resultsTexts(reduction_.results()));
        results_->okButton()->setEnabled(true);
        results_->setImproveEnabled(reduction_.improvementAvailable());
    }
    if (improve_) {
        improve_->setRunning(false);
        const QString how = end.stopped ? tr("Stopped. ") : QString();
        QString text;
        if (end.improved)
            text = how + tr("%1 lines instead of %2; every line of the full list was "
                            "checked again (seed %3).",
                            nullptr, pluralCount(end.size))
                             .arg(fromCore(countText(end.size)), fromCore(countText(end.startSize)))
                             .arg(end.seed);
        else if (end.notCovering)
            text = tr("Not every line of the full list has %1 correct "
                      "numbers in the reduced list: nothing to improve.")
                       .arg(reduction_.request().numbersCorrect);
        else
            text = how + tr("No shorter list was found in the time.");
        if (end.optimal)
            text += QLatin1Char(' ') + tr("No list with this guarantee can be shorter.");
        else if (end.lowerBound > 0 && !end.notCovering)
            text +=
                QLatin1Char(' ') + tr("No list with this guarantee can be shorter than %1 lines.",
                                      nullptr, pluralCount(end.lowerBound))
                                       .arg(fromCore(countText(end.lowerBound)));
        improve_->setOutcome(text, end.size);
    }
    emit finished();
}

bool ReductionController::restore() {
    if (filters_.busy()) return false;
    closeResults();
    if (!reduction_.restore()) return false;
    linesChanged();
    return true;
}

void ReductionController::linesChanged() {
    filters_.refreshEntries();
    filters_.setBusy(false);  // the buttons follow the new lines
    frame_.refreshTitleAndStatus();
    frame_.updateCommands();
}

void ReductionCommands::start(CommandContext& c) {
    CMainFrame& frame = c.frame();
    CKelFilt& w = *frame.filtersWindow();
    auto* controller = new ReductionController(frame, c.workspace(), w, &frame);
    frame.addWorkStop([controller] { controller->stop(); });
    w.setButtonAction(CKelFilt::ReduceButton, [controller] { controller->reduce(); });
    w.setButtonAction(CKelFilt::RestoreButton, [controller] { controller->restore(); });
}

}  // namespace sorvanta::gui
