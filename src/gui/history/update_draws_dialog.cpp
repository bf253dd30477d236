/*
 * Shows the progress of a download that runs elsewhere. Steps come in through setStep(), Stop goes
 * out as stopRequested(), and finish() closes the window, so pressing Stop does not close it by
 * itself.
 */
#include "gui/history/update_draws_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelUpdateDraws::CKelUpdateDraws(QWidget* parent) : CKelProgressDlg(parent) {
    setObjectName(QStringLiteral("updateDrawsDialog"));
    setWindowTitle(tr("Update Draws"));
    setModal(true);
    step_ = new QLabel(tr("Connecting\u2026"), this);
    step_->setObjectName(QStringLiteral("updateDrawsStep"));
    step_->setWordWrap(true);
    step_->setTextFormat(Qt::PlainText);
    // Long addresses wrap anywhere rather than widening the dialog.
    step_->setMinimumHeight(QFontMetrics(step_->font()).lineSpacing() * 2);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("updateDrawsBar"));
    // An empty range makes the bar move without showing a share, as no size is known yet.
    bar_->setRange(0, 0);
    bar_->setTextVisible(false);
    stop_ = makeStopButton([this] { emit stopRequested(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(step_);
    layout->addSpacing(4);
    layout->addWidget(bar_);
    layout->addSpacing(6);
    layout->addWidget(stop_, 0, Qt::AlignHCenter);
    setFixedWidth(QFontMetrics(font()).averageCharWidth() * 60 + kStripWidth);
}

void CKelUpdateDraws::setStep(const QString& step, int percent) {
    // An address has no blanks: a zero-width space after each '/' lets it wrap.
    QString shown = step;
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
    step_->setText(shown + QStringLiteral("\u2026"));
    if (percent < 0) {
        bar_->setRange(0, 0);
    } else {
        // The range is set each time because the previous step may have left the bar in its moving
        // state.
        bar_->setRange(0, 100);
        bar_->setValue(percent);
    }
}

// Gives the text without the wrapping aids: "a/b" is stored with a hidden space after the slash
// and comes back as "a/b" plus the ellipsis that setStep() added.
QString CKelUpdateDraws::stepText() const {
    QString text = step_->text();
    return text.remove(QChar(0x200b));
}

void CKelUpdateDraws::finish() {
    markFinished();
    accept();
}

}  // namespace sorvanta::gui
