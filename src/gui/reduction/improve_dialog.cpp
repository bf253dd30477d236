#include "gui/reduction/improve_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/reduction/reduction_texts.h"
#include "gui/reduction/named_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelImprove::CKelImprove(std::int64_t startSize, int numbersCorrect, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("improveDialog"));
    setWindowTitle(tr("Improve the List - %1 Correct").arg(numbersCorrect));
    setModal(false);
    auto* intro = new QLabel(tr("Searches for a shorter list in which every line of the full list\n"
                                "still has at least %1 numbers in common with one line.")
                                 .arg(numbersCorrect),
                             this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    seconds_ = new QSpinBox(this);
    seconds_->setObjectName(QStringLiteral("secondsBox"));
    seconds_->setRange(1, 24 * 3600);
    seconds_->setValue(60);
    seconds_->setSuffix(QStringLiteral(" s"));
    fromList_ = new QCheckBox(tr("&Only lines of the full list"), this);
    fromList_->setObjectName(QStringLiteral("fromListBox"));
    fromList_->setToolTip(
        tr("The shorter list takes its lines from the full list only; otherwise "
           "any combination of the lottery may be used"));
    startSize_ = namedLabel(fromCore(countText(startSize)), "startSizeLabel", this);
    best_ = namedLabel(fromCore(countText(startSize)), "bestLabel", this);
    QFont bold = best_->font();
    bold.setBold(true);
    best_->setFont(bold);
    const QFontMetrics fm(font());
    for (QLabel* l : {startSize_, best_}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("50,063,860")) + 12);
    }
    grid->addWidget(new QLabel(tr("Time to search:"), this), 0, 0);
    grid->addWidget(seconds_, 0, 1);
    grid->addWidget(fromList_, 1, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Lines in the reduced list:"), this), 2, 0);
    grid->addWidget(startSize_, 2, 1);
    grid->addWidget(new QLabel(tr("Shortest list so far:"), this), 3, 0);
    grid->addWidget(best_, 3, 1);
    grid->setColumnStretch(2, 1);
    bar_ = new PercentTextBar(this);
    bar_->setObjectName(QStringLiteral("improveBar"));
    bar_->setFixedHeight(20);
    status_ = namedLabel(QString(), "statusLabel", this);
    status_->setWordWrap(true);
    start_ = new QPushButton(tr("&Start"), this);
    start_->setObjectName(QStringLiteral("startButton"));
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this,
            [this] { emit startRequested(seconds_->value(), fromList_->isChecked()); });
    stop_ = makeStopButton([this] { emit stopRequested(); });
    close_ = new QPushButton(tr("Close"), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(bar_);
    layout->addWidget(status_);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    setRunning(false);
}

void CKelImprove::setRunning(bool running) {
    running_ = running;
    seconds_->setEnabled(!running);
    fromList_->setEnabled(!running);
    start_->setEnabled(!running);
    stop_->setEnabled(running);
    close_->setEnabled(!running);
    if (running) {
        bar_->setPercent(0);
        status_->setText(tr("Searching..."));
    }
}

void CKelImprove::setProgress(std::int64_t bestSize, int percent) {
    best_->setText(fromCore(countText(bestSize)));
    bar_->setPercent(percent);
}

void CKelImprove::setOutcome(const QString& text, std::int64_t size) {
    best_->setText(fromCore(countText(size)));
    startSize_->setText(fromCore(countText(size)));
    bar_->setPercent(100);
    status_->setText(text);
    // A longer outcome wraps onto more lines: the window grows to show them
    // rather than squeezing the fields above.
    if (QLayout* l = layout()) {
        const int h =
            l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : sizeHint().height();
        if (h > height()) resize(width(), h);
    }
}

void CKelImprove::reject() {
    if (running_) {
        if (stop_->isEnabled()) stop_->click();
        return;
    }
    CKelDlg::reject();
}

}  // namespace sorvanta::gui
