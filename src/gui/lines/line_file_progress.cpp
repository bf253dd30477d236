#include "gui/lines/line_file_progress.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ui/percent_bar.h"

namespace sorvanta::gui {

CKelLineFile::CKelLineFile(const QString& caption, const QString& text, QWidget* parent)
    : CKelProgressDlg(parent) {
    setObjectName(QStringLiteral("lineFileProgressDialog"));
    setWindowTitle(caption);
    setModal(true);
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("lineFileLabel"));
    label->setAlignment(Qt::AlignCenter);
    bar_ = new PercentBar(this);
    bar_->setObjectName(QStringLiteral("lineFileBar"));
    stop_ = makeStopButton([this] { emit stopRequested(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addSpacing(4);
    layout->addWidget(bar_);
    layout->addSpacing(6);
    layout->addWidget(stop_, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
}

void CKelLineFile::setPercent(int percent) {
    bar_->setPercent(percent);
}

void CKelLineFile::finish() {
    markFinished();
    accept();
}

void runLineFileWork(const std::function<void(TaskCallbacks)>& start,
                     const std::function<void()>& stop, const QString& caption, const QString& text,
                     QWidget* parent) {
    CKelLineFile dialog(caption, text, parent);
    QObject::connect(&dialog, &CKelLineFile::stopRequested, &dialog, [stop] { stop(); });
    // The callbacks run on the worker; they reach the dialog through its event
    // queue. The dialog outlives them: it closes only on `finished`, the
    // worker's last act.
    CKelLineFile* target = &dialog;
    TaskCallbacks callbacks;
    callbacks.progress = [target](int percent, std::int64_t) {
        QMetaObject::invokeMethod(
            target, [target, percent] { target->setPercent(percent); }, Qt::QueuedConnection);
    };
    callbacks.finished = [target] {
        QMetaObject::invokeMethod(
            target, [target] { target->finish(); }, Qt::QueuedConnection);
    };
    start(std::move(callbacks));
    dialog.exec();
}

}  // namespace sorvanta::gui
