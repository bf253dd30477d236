#include "gui/lines/line_file_progress.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/ui/percent_bar.h"
#include "gui/ui/task_relay.h"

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
    // The relay outlives the work: the dialog closes only on `finished`, the
    // worker's last act.
    TaskRelay relay;
    CKelLineFile dialog(caption, text, parent);
    QObject::connect(&dialog, &CKelLineFile::stopRequested, &dialog, [stop] { stop(); });
    QObject::connect(&relay, &TaskRelay::progressed, &dialog,
                     [&dialog](int percent) { dialog.setPercent(percent); });
    QObject::connect(&relay, &TaskRelay::finished, &dialog, &CKelLineFile::finish);
    start(relay.begin());
    dialog.exec();
}

}  // namespace sorvanta::gui
