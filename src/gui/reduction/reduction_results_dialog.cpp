/*
 * Shows the outcome of a reduction in a modeless window whose texts can be replaced while it is
 * open. The constructor builds empty labels and then fills them through setTexts, the same path
 * that later updates take. OK accepts the dialog, while the other two buttons only emit signals
 * for the owner to act on.
 */
#include "gui/reduction/reduction_results_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/reduction/named_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

// ballsDrawn goes to the statistics rows alone and settles which of them are shown for the life of
// the dialog.
CKelPermResults::CKelPermResults(const ResultsTexts& texts, int ballsDrawn, QWidget* parent)
    : CKelDlg(parent) {
    setObjectName(QStringLiteral("reductionResultsDialog"));
    setModal(false);
    auto* counts = new QGridLayout;
    counts->setHorizontalSpacing(12);
    fullText_ = new QLabel(this);
    reducedText_ = new QLabel(this);
    ratioText_ = new QLabel(this);
    fullCount_ = namedLabel(QString(), "fullCountLabel", this);
    reducedCount_ = namedLabel(QString(), "reducedCountLabel", this);
    ratio_ = namedLabel(QString(), "ratioLabel", this);
    // The two arrays run in step: entry i of each makes grid row i, with the caption in column 0
    // and its value in column 1.
    QLabel* labels[] = {fullText_, reducedText_, ratioText_};
    QLabel* values[] = {fullCount_, reducedCount_, ratio_};
    const QFontMetrics fm(font());
    for (int i = 0; i < 3; ++i) {
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Room for an eight-digit count with separators in the dialog's font, plus 12 pixels, so
        // the three boxes keep one width when shorter values arrive.
        values[i]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("50,063,860")) + 12);
        counts->addWidget(labels[i], i, 0);
        counts->addWidget(values[i], i, 1);
    }
    // The empty third column takes the spare width, which keeps the values next to their captions.
    counts->setColumnStretch(2, 1);
    auto* stats = new QGroupBox(tr("If the full list contains the winning line"), this);
    rows_ = new StatisticsRows(ballsDrawn, stats);
    auto* statsLayout = new QVBoxLayout(stats);
    statsLayout->addWidget(rows_);
    summary_ = namedLabel(QString(), "summaryLabel", this);
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    guarantee_ = new QPushButton(tr("&Reduced Guarantee"), this);
    guarantee_->setObjectName(QStringLiteral("guaranteeButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise and would take over Enter
    // when focused. Turning it off here and on the Improve button leaves Enter with OK.
    guarantee_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(guarantee_, &QPushButton::clicked, this, &CKelPermResults::guaranteeRequested);
    improve_ = new QPushButton(tr("&Improve..."), this);
    improve_->setObjectName(QStringLiteral("improveButton"));
    improve_->setAutoDefault(false);
    improve_->setToolTip(tr("Search for a shorter list with the same guarantee"));
    // Stays off until setImproveEnabled is called; setTexts does not touch it.
    improve_->setEnabled(false);
    connect(improve_, &QPushButton::clicked, this, &CKelPermResults::improveRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(improve_);
    buttons->addWidget(guarantee_);
    buttons->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counts);
    layout->addSpacing(4);
    layout->addWidget(stats);
    layout->addWidget(summary_);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    // Must come last, since setTexts writes to every label, to the rows and to the guarantee
    // button.
    setTexts(texts);
}

void CKelPermResults::setTexts(const ResultsTexts& t) {
    setWindowTitle(fromCore(t.title));
    fullText_->setText(fromCore(t.fullLabel));
    reducedText_->setText(fromCore(t.reducedLabel));
    ratioText_->setText(fromCore(t.ratioLabel));
    fullCount_->setText(fromCore(t.fullCount));
    reducedCount_->setText(fromCore(t.reducedCount));
    ratio_->setText(fromCore(t.ratio));
    rows_->setRows(t.rows);
    summary_->setText(fromCore(t.summary));
    guarantee_->setEnabled(t.reducedGuaranteeEnabled);
}

void CKelPermResults::setImproveEnabled(bool enabled) {
    improve_->setEnabled(enabled);
}

}  // namespace sorvanta::gui
