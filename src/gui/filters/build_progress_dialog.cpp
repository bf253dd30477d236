/*
 * Shows how far a build or a statistics run has come and passes on the wish to stop it. The caller
 * feeds setProgress() and listens to stopRequested(); the mode changes only the wording.
 */
#include "gui/filters/build_progress_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/lottery/lottery_file.h"
#include "gui/app/app_translations.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelBuild::CKelBuild(std::int64_t total, BuildMode mode, QWidget* parent)
    : CKelProgressDlg(parent) {
    setObjectName(QStringLiteral("buildProgressDialog"));
    setWindowTitle(tr("Building Lines..."));
    setModal(false);
    const bool stats = mode == BuildMode::StatsAll || mode == BuildMode::StatsFiltered;
    // The total is used twice: pluralCount() supplies the number by which tr() picks the plural
    // form, and localeCount() the text that replaces %1.
    auto* checking = new QLabel(
        tr("Checking %1 lottery lines....", nullptr, pluralCount(total)).arg(localeCount(total)),
        this);
    checking->setObjectName(QStringLiteral("checkingLabel"));
    checking->setAlignment(Qt::AlignCenter);
    foundText_ = stats ? tr("Checking line:") : tr("Matching lines found :");
    found_ = new QLabel(this);
    found_->setObjectName(QStringLiteral("foundLabel"));
    found_->setAlignment(Qt::AlignCenter);
    bar_ = new PercentBar(this);
    stop_ = new QPushButton(stats ? tr("Cancel") : tr("&Stop Build"), this);
    stop_->setObjectName(QStringLiteral("stopButton"));
    connect(stop_, &QPushButton::clicked, this, [this] {
        // The button changes first, since slots connected directly to the signal run before emit
        // returns.
        showStopping(stop_);
        emit stopRequested();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(checking);
    layout->addWidget(found_);
    layout->addSpacing(4);
    layout->addWidget(bar_);
    layout->addSpacing(6);
    layout->addWidget(stop_, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
    // Gives the label its first text, which needs foundText_, found_ and bar_ to be set already.
    setProgress(0, 0);
}

void CKelBuild::setProgress(int percent, std::int64_t found) {
    found_->setText(foundText_ + QLatin1Char(' ') + localeCount(found));
    bar_->setPercent(percent);
}

}  // namespace sorvanta::gui
