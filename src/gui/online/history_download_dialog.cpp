#include "gui/online/history_download_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/online/plain_label.h"

namespace sorvanta::gui {

CKelHistDownload::CKelHistDownload(const QString& lotteryName, std::atomic<bool>& stop,
                                   QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("historyDownloadDialog"));
    setWindowTitle(tr("Updating History Data"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Reading history data for lottery: -"), this);
    layout->addWidget(label);
    auto* name = plainLabel(lotteryName, this);
    name->setObjectName(QStringLiteral("lotteryName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(makeStopButton([&stop] { stop = true; }));
    layout->addLayout(row);
    setMinimumWidth(340);
}

}  // namespace sorvanta::gui
