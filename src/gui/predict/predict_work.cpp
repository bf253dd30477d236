/*
 * Runs a long job on a worker task while a modal dialog shows its step text and per cent. The job
 * reports through a relay, whose signals drive the dialog and, at the end, close it. Stop sets a
 * flag and asks the task to stop, and the function returns once the dialog has closed and the task
 * is joined.
 */
#include "gui/predict/predict_work.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/task.h"
#include "gui/ui/kel_progress_dlg.h"
#include "gui/ui/percent_bar.h"
#include "gui/ui/task_relay.h"

namespace sorvanta::gui {

namespace {

// The progress of runPredictWork.
class PredictProgressDialog : public CKelProgressDlg {
public:
    PredictProgressDialog(const QString& caption, std::function<void()> onStop, QWidget* parent)
        : CKelProgressDlg(parent) {
        setObjectName(QStringLiteral("predictProgressDialog"));
        setWindowTitle(caption);
        setModal(true);
        step_ = new QLabel(caption, this);
        step_->setObjectName(QStringLiteral("predictStep"));
        step_->setAlignment(Qt::AlignCenter);
        bar_ = new PercentBar(this);
        bar_->setObjectName(QStringLiteral("predictBar"));
        stop_ = makeStopButton(std::move(onStop));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(step_);
        layout->addWidget(bar_);
        layout->addWidget(stop_, 0, Qt::AlignHCenter);
        setMinimumWidth(420);
    }
    void setStep(const QString& text) { step_->setText(text); }
    void setPercent(int percent) { bar_->setPercent(percent); }
    void finish() {
        markFinished();
        accept();
    }

private:
    QLabel* step_;
    PercentBar* bar_;
};

}  // namespace

bool runPredictWork(QWidget* parent, const QString& caption,
                    std::function<void(const Progress&)> body) {
    TaskRelay relay;  // outlives the task
    Task task;
    // The Stop handler holds this and the task by reference, so both are declared before the
    // dialog.
    bool stopped = false;
    PredictProgressDialog dialog(
        caption,
        [&task, &stopped] {
            stopped = true;
            task.stop();
        },
        parent);
    QObject::connect(&relay, &TaskRelay::progressed, &dialog,
                     [&dialog](int percent) { dialog.setPercent(percent); });
    QObject::connect(&relay, &TaskRelay::noted, &dialog, &PredictProgressDialog::setStep);
    QObject::connect(&relay, &TaskRelay::finished, &dialog, &PredictProgressDialog::finish);
    // Started only after the connections are made, so that an early report or a very short job
    // still reaches the dialog.
    task.start([body = std::move(body)](Task::Control& control) { body(control.reporter()); },
               relay.begin());
    dialog.exec();
    // The job may use the caller's locals by reference, so the worker must have ended before this
    // returns.
    task.join();
    // Tells whether Stop was pressed, not how far the job got.
    return !stopped;
}

}  // namespace sorvanta::gui
