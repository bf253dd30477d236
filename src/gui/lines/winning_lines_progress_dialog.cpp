/*
 * Shows how far a check of draws has got: setDraw drives both the label and the bar, and the Stop
 * button rejects the dialog, so a stop reaches the code that shows it as an ordinary rejection.
 */
#include "gui/lines/winning_lines_progress_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/lines/check_task.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelWinCount::CKelWinCount(int draws, QWidget* parent) : CKelDlg(parent, 1, false), draws_(draws) {
    setObjectName(QStringLiteral("winningLinesProgress"));
    setWindowTitle(tr("Winning Lines"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("checkingLabel"));
    text_->setAlignment(Qt::AlignCenter);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("checkingBar"));
    // QProgressBar shows a busy indicator when minimum and maximum are both 0, so zero draws still
    // get the range 0 to 1.
    bar_->setRange(0, std::max(1, draws));
    bar_->setTextVisible(false);
    stop_ = new QPushButton(tr("&Stop"), this);
    stop_->setObjectName(QStringLiteral("stopButton"));
    connect(stop_, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(stop_);
    row->addStretch(1);
    layout->addLayout(row);
    setMinimumWidth(340);
    setDraw(draws > 0 ? 1 : 0);
}

void CKelWinCount::setDraw(int drawNumber) {
    text_->setText(fromUtf8(checkingDrawText(drawNumber)));
    // The bar counts finished draws: of 10, draw 1 gives 0 and draw 10 gives 9. Draw 0 is clamped
    // to 0.
    bar_->setValue(std::clamp(drawNumber - 1, 0, std::max(1, draws_)));
}

}  // namespace sorvanta::gui
