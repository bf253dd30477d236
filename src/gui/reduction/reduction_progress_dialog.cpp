/*
 * Follows a running list reduction in a modeless window. The constructor keeps what stays fixed
 * for the run, the full count, the balls drawn and the numbers correct, and the setters bring in
 * what changes. setBest joins the two to derive the statistics rows of the newest best list.
 * Nothing is cancelled here: a press of the stop button leaves as stopRequested.
 */
#include "gui/reduction/reduction_progress_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/reduction/reduction_texts.h"
#include "gui/reduction/named_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

// The target and optimising texts are written once, from the request. Of the request only
// numbersCorrect is kept, because setBest needs it again for each new best list.
CKelPermbox::CKelPermbox(const ReductionRequest& request, std::int64_t fullCount, int ballsDrawn,
                         QWidget* parent)
    : CKelProgressDlg(parent),
      fullCount_(fullCount),
      ballsDrawn_(ballsDrawn),
      numbersCorrect_(request.numbersCorrect) {
    setObjectName(QStringLiteral("reductionProgressDialog"));
    setWindowTitle(tr("Building Reduced List"));
    setModal(false);
    auto* target =
        namedLabel(fromUtf8(reductionTargetText(request.winningEntries, request.numbersCorrect)),
                   "targetLabel", this);
    auto* optimising =
        namedLabel(fromUtf8(optimisingForText(request.optimiseFor)), "optimisingLabel", this);
    passBar_ = new PercentBar(this);
    passBar_->setObjectName(QStringLiteral("passBar"));
    passBar_->setFixedHeight(12);
    overallBar_ = new PercentTextBar(this);
    overallBar_->setObjectName(QStringLiteral("overallBar"));
    overallBar_->setFixedHeight(20);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Reduced list size       :"), this));
    size_ = namedLabel(QString(), "sizeLabel", this);
    // The change is made on a copy of the label's font and set back, so the bold stays with the
    // size and does not reach its caption.
    QFont bold = size_->font();
    bold.setBold(true);
    size_->setFont(bold);
    sizeRow->addWidget(size_);
    sizeRow->addStretch(1);
    auto* stats = new QGroupBox(tr("Best list so far"), this);
    rows_ = new StatisticsRows(ballsDrawn, stats);
    auto* statsLayout = new QVBoxLayout(stats);
    statsLayout->addWidget(rows_);
    // stop_ is inherited from the base dialog. The lambda only emits, so the owner decides what a
    // stop means.
    stop_ = makeStopButton([this] { emit stopRequested(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(target);
    layout->addWidget(optimising);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(tr("This pass:"), this));
    layout->addWidget(passBar_);
    layout->addWidget(new QLabel(tr("All passes:"), this));
    layout->addWidget(overallBar_);
    layout->addSpacing(6);
    layout->addLayout(sizeRow);
    layout->addWidget(stats);
    layout->addSpacing(4);
    layout->addWidget(stop_, 0, Qt::AlignHCenter);
    setMinimumWidth(440);
}

void CKelPermbox::setPassPercent(int percent) {
    passBar_->setPercent(percent);
}

void CKelPermbox::setOverallPercent(int percent) {
    overallBar_->setPercent(percent);
}

// May be called for each better list. The full count is paired with the new size every time, and
// only the rows of resultsTexts are used; its other texts have no place in this window.
void CKelPermbox::setBest(std::int64_t size, const ReductionStats& stats) {
    size_->setText(fromCore(countText(size)));
    ResultsInput in;
    in.fullCount = fullCount_;
    in.reducedCount = size;
    in.stats = stats;
    in.ballsDrawn = ballsDrawn_;
    in.numbersCorrect = numbersCorrect_;
    rows_->setRows(resultsTexts(in).rows);
}

}  // namespace sorvanta::gui
