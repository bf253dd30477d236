#include "gui/online/download_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelDownload::CKelDownload(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("downloadDialog"));
    setWindowTitle(tr("Downloading Lottery Data"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Reading data for lottery:"), this));
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("lotteryName"));
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    layout->addWidget(name_);
    setMinimumWidth(320);
}

void CKelDownload::showLottery(const QString& name) {
    name_->setText(name);
}

}  // namespace sorvanta::gui
