#include "gui/online/history_download_done_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/online/plain_label.h"

namespace sorvanta::gui {

CKelHistDownloadDone::CKelHistDownloadDone(const QString& lotteryName, int added, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("historyDownloadDoneDialog"));
    setWindowTitle(lotteryName);
    auto* layout = new QVBoxLayout(this);
    auto* count = new QLabel(QString::number(added), this);
    count->setObjectName(QStringLiteral("addedCount"));
    QFont big = count->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    count->setFont(big);
    auto* row = new QHBoxLayout;
    row->addWidget(count);
    row->addWidget(new QLabel(tr("new draws have been added to your history file."), this));
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(
        wrappedLabel(tr("Please check your paid coupons against the official results of the "
                        "lottery organiser: only they decide which coupons win."),
                     this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(400);
}

}  // namespace sorvanta::gui
