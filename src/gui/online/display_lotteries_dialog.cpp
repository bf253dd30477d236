#include "gui/online/display_lotteries_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelDisplayLotteries::CKelDisplayLotteries(const QStringList& names, QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("lotteriesAddedDialog"));
    setWindowTitle(tr("Lotteries Added"));
    auto* layout = new QVBoxLayout(this);
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("addedLotteries"));
    QStringList sorted = names;
    sorted.sort();
    list->addItems(sorted);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(list);
    layout->addWidget(new QLabel(tr("New lotterie(s) have been added to Vandor. Select"), this));
    layout->addWidget(new QLabel(tr("\"Open Lottery\" in the File menu to view them."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(340, 300);
}

}  // namespace sorvanta::gui
