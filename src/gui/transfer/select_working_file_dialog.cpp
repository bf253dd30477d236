#include "gui/transfer/select_working_file_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelGetfile::CKelGetfile(const QStringList& titles, QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("selectFileDialog"));
    setWindowTitle(tr("Select File"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("fileList"));
    list_->addItems(titles);
    if (list_->count() > 0) list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(okCancelButtons());
    resize(280, 300);
}

QString CKelGetfile::title() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->text() : QString();
}

}  // namespace sorvanta::gui
