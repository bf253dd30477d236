#include "gui/chart/chart_tasks.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "core/base/task.h"
#include "gui/ui/kel_progress_dlg.h"
#include "gui/ui/percent_bar.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

namespace {

// "Loading Winning Sets": "Checking draw" with the running number and "&Stop".
// The same dialog counts the lines of a line set analysis ("Analysing Lines").
class CKelLoadsets : public CKelProgressDlg {
    Q_DECLARE_TR_FUNCTIONS(CKelLoadsets)

public:
    explicit CKelLoadsets(QWidget* parent, const QString& title = tr("Loading Winning Sets"),
                          const QString& label = tr("Checking draw"),
                          const QString& name = QStringLiteral("loadingWinningSetsDialog"))
        : CKelProgressDlg(parent, 1, true) {
        setObjectName(name);
        setWindowTitle(title);
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(label, this));
        count_ = new QLabel(QStringLiteral("0"), this);
        count_->setObjectName(QStringLiteral("checkingDraw"));
        row->addWidget(count_);
        row->addStretch(1);
        layout->addLayout(row);
        bar_ = new PercentBar(this);
        layout->addWidget(bar_);
        stop_ = makeStopButton([this] {
            stopRequested = true;
            if (onStop) onStop();
        });
        layout->addWidget(stop_, 0, Qt::AlignHCenter);
        setMinimumWidth(340);
    }
    void setProgress(std::int64_t handled, int percent) {
        count_->setText(QLocale::c().toString(static_cast<qlonglong>(handled)));
        bar_->setPercent(percent);
    }
    void finish() {
        markFinished();
        accept();
    }
    std::function<void()> onStop;
    bool stopRequested = false;

private:
    QLabel* count_;
    PercentBar* bar_;
};

// Runs `work` on a task while `dialog` shows its progress; Stop stops the task.
// Returns once the work has ended and the dialog has closed.
void runBehindDialog(CKelLoadsets& dialog, const std::function<void(Task::Control&)>& work) {
    TaskRelay relay;  // outlives the task
    Task task;
    dialog.onStop = [&task] { task.stop(); };
    QObject::connect(
        &relay, &TaskRelay::progressed, &dialog,
        [&dialog](int percent, qint64 handled) { dialog.setProgress(handled, percent); });
    QObject::connect(&relay, &TaskRelay::finished, &dialog, [&dialog] { dialog.finish(); });
    task.start(work, relay.begin());
    dialog.exec();
    task.join();
}

}  // namespace

std::vector<NumberSetCandidate> runWinningSetsSearch(const DrawList& draws,
                                                     const WinningSetsRequest& request,
                                                     QWidget* parent) {
    WinningSetsSearch search(draws, request);
    CKelLoadsets dialog(parent);
    const int total = search.drawsToHandle();
    runBehindDialog(dialog, [&search, total](Task::Control& control) {
        while (control.running() && search.step())
            control.progress(total > 0 ? search.drawsHandled() * 100 / total : 100,
                             search.drawsHandled());
    });
    return search.sets();
}

std::shared_ptr<const LineSetCounts> countLinesForChart(const LineList& lines, int highestNumber,
                                                        int ballsDrawn, QWidget* parent) {
    auto counts = std::make_shared<LineSetCounts>();
    // A short list is counted at once (a quarter of a million lines take a few
    // tens of milliseconds); a long one on a task behind a dialog with Stop.
    constexpr std::int64_t kAtOnce = 250000;
    if (lines.count() <= kAtOnce) {
        if (!countLineSet(lines, highestNumber, ballsDrawn, *counts)) return nullptr;
        return counts;
    }
    CKelLoadsets dialog(parent, CKelLoadsets::tr("Analysing Lines"),
                        CKelLoadsets::tr("Counting line"), QStringLiteral("analysingLinesDialog"));
    const std::int64_t total = lines.count();
    bool complete = false;
    runBehindDialog(dialog, [&](Task::Control& control) {
        complete = countLineSet(lines, highestNumber, ballsDrawn, *counts,
                                [&control, total](std::int64_t done) {
                                    control.progress(static_cast<int>(done * 100 / total), done);
                                    return control.running();
                                });
    });
    if (!complete || dialog.stopRequested) return nullptr;
    return counts;
}

}  // namespace sorvanta::gui
