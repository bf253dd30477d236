#include "screenshots/reduction_screenshots.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "gui/filters/filters_window.h"
#include "gui/reduction/improve_dialog.h"
#include "gui/reduction/minimum_list_dialog.h"
#include "gui/reduction/reduced_guarantee_dialog.h"
#include "gui/reduction/reduction_commands.h"
#include "gui/reduction/reduction_progress_dialog.h"
#include "gui/reduction/reduction_results_dialog.h"
#include "gui/ui/main_frame.h"
#include "screenshots/shooter.h"

namespace sorvanta::gui {
namespace {

// Lets a run go on for `ms` milliseconds, or until `done`.
void runFor(int ms, const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    waitUntil([&] { return done() || t.elapsed() >= ms; });
}

}  // namespace

void shootReductionDialogs(CMainFrame& frame, Shooter& shoot) {
    CKelFilt* w = frame.filtersWindow();
    auto* r = frame.findChild<ReductionController*>(QStringLiteral("reductionController"));
    if (!w || !r || !r->reduction().canReduce()) return;
    frame.runCommand(cmd::kFiltersWindow);

    shoot.triggeredDialog([w] { w->button(CKelFilt::ReduceButton)->click(); },
                          QStringLiteral("reduce-setup"));

    // A standard reduction, stopped after a while.
    ReductionRequest standard;
    standard.passes = 20;
    if (r->start(standard)) {
        runFor(8000, [r] {
            return !r->running() ||
                   (r->progressDialog() && r->progressDialog()->overallBar()->percent() >= 15);
        });
        if (CKelPermbox* d = r->progressDialog()) {
            shoot.save(d, QStringLiteral("reduce-progress"));
            d->stopButton()->click();
        }
        waitUntil([r] { return !r->running(); });
        if (CKelPermResults* d = r->resultsDialog()) {
            shoot.save(d, QStringLiteral("reduce-results"));
            d->okButton()->click();
        }
        r->restore();
    }

    // The minimum list with three correct, to its end, and its guarantee levels.
    ReductionRequest optimum;
    optimum.mode = ReductionMode::Optimum;
    optimum.numbersCorrect = 3;
    if (r->start(optimum)) {
        runFor(4000, [r] {
            return !r->running() ||
                   (r->minimumDialog() && r->minimumDialog()->bar()->percent() >= 55);
        });
        if (CKelMinWin* d = r->minimumDialog()) shoot.save(d, QStringLiteral("minimum-list"));
        waitUntil([r] { return !r->running(); });
        if (CKelPermResults* d = r->resultsDialog()) {
            if (d->guaranteeButton()->isEnabled()) {
                d->guaranteeButton()->click();
                if (CKelReducedGuar* g = r->guaranteeDialog()) {
                    shoot.save(g, QStringLiteral("reduced-guarantee"));
                    g->reject();
                }
            }
            // Improve: the dialog, a short search in progress, and its end.
            if (d->improveButton()->isEnabled()) {
                d->improveButton()->click();
                if (CKelImprove* im = r->improveDialog()) {
                    im->secondsBox()->setValue(4);
                    shoot.save(im, QStringLiteral("improve-setup"));
                    im->startButton()->click();
                    runFor(1500, [r] { return !r->running(); });
                    if (r->running()) shoot.save(im, QStringLiteral("improve-running"));
                    waitUntil([r] { return !r->running(); });
                    shoot.save(im, QStringLiteral("improve-done"));
                    shoot.save(d, QStringLiteral("improve-results"));
                    im->reject();
                }
            }
            d->okButton()->click();
        }
        r->restore();
    }
    settle();
}

}  // namespace sorvanta::gui
