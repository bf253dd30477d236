#include "gui/reduction/minimum_list_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/reduction/reduction_texts.h"
#include "gui/reduction/named_label.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelMinWin::CKelMinWin(int numbersCorrect, QWidget* parent) : CKelProgressDlg(parent) {
    setObjectName(QStringLiteral("minimumListDialog"));
    setWindowTitle(fromUtf8(minimumListCaption(numbersCorrect)));
    setModal(false);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Lines found so far:"), this));
    found_ = namedLabel(QString(), "foundLabel", this);
    QFont bold = found_->font();
    bold.setBold(true);
    found_->setFont(bold);
    row->addWidget(found_);
    row->addStretch(1);
    bar_ = new PercentTextBar(this);
    bar_->setObjectName(QStringLiteral("coverageBar"));
    bar_->setFixedHeight(20);
    stop_ = makeStopButton([this] { emit stopRequested(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(4);
    layout->addWidget(bar_);
    layout->addSpacing(6);
    layout->addWidget(stop_, 0, Qt::AlignHCenter);
    setMinimumWidth(340);
    setProgress(0, 0);
}

void CKelMinWin::setProgress(std::int64_t linesFound, int percentCovered) {
    found_->setText(fromCore(countText(linesFound)));
    bar_->setPercent(percentCovered);
}

}  // namespace sorvanta::gui
