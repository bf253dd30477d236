#include "gui/print/print_abort_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvanta::gui {

CKelAbort::CKelAbort(const QString& title, const QString& printer, const QString& port,
                     QWidget* parent)
    : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("printingCancel"));
    setWindowTitle(tr("Printing"));
    setModal(false);
    auto* sending = new QLabel(tr("Sending"), this);
    auto* doc = new QLabel(title, this);
    doc->setObjectName(QStringLiteral("documentTitle"));
    QFont bold = doc->font();
    bold.setBold(true);
    doc->setFont(bold);
    auto* to = new QLabel(tr("to '%1' on '%2'.").arg(printer, port), this);
    to->setObjectName(QStringLiteral("printerText"));
    page_ = new QLabel(this);
    page_->setObjectName(QStringLiteral("pageText"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &QPushButton::clicked, this, [this, cancel] {
        cancelled_ = true;
        cancel->setEnabled(false);
        page_->setText(tr("Cancelling after this page..."));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    for (QLabel* l : {sending, doc, to, page_}) {
        l->setAlignment(Qt::AlignHCenter);
        layout->addWidget(l);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addStretch();
    layout->addSpacing(8);
    layout->addLayout(row);
    setMinimumWidth(320);
}

void CKelAbort::setPageText(const QString& text) {
    if (!cancelled_) page_->setText(text);
}

}  // namespace sorvanta::gui
