#include "gui/predict/predict_work.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/task.h"
#include "gui/ui/kel_progress_dlg.h"
#include "gui/ui/percent_bar.h"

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
                    std::function<void(const PredictProgress&)> body) {
    Task task;
    bool stopped = false;
    PredictProgressDialog dialog(
        caption,
        [&task, &stopped] {
            stopped = true;
            task.stop();
        },
        parent);
    PredictProgressDialog* target = &dialog;
    TaskCallbacks callbacks;
    callbacks.finished = [target] {
        QMetaObject::invokeMethod(
            target, [target] { target->finish(); }, Qt::QueuedConnection);
    };
    task.start(
        [body = std::move(body), target](Task::Control& control) {
            PredictProgress progress;
            progress.running = &control.flag();
            progress.report = [&control, target](int percent, std::int64_t) {
                control.report([&] {
                    QMetaObject::invokeMethod(
                        target, [target, percent] { target->setPercent(percent); },
                        Qt::QueuedConnection);
                });
            };
            progress.step = [&control, target](const std::string& text) {
                control.report([&] {
                    const QString t = QString::fromStdString(text);
                    QMetaObject::invokeMethod(
                        target, [target, t] { target->setStep(t); }, Qt::QueuedConnection);
                });
            };
            body(progress);
        },
        callbacks);
    dialog.exec();
    task.join();
    return !stopped;
}

}  // namespace sorvanta::gui
