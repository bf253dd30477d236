#include "gui/print/print_lines_choice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/print/named_button.h"

namespace sorvanta::gui {

CKelCoupon::CKelCoupon(QWidget* parent) : CKelDlg(parent, 1, true) {
    setObjectName(QStringLiteral("printChoice"));
    setWindowTitle(tr("Print Lines"));
    auto* text = new QLabel(tr("Do you want to print the lines in text format, or do\n"
                               "you want to print them directly on to coupons?"),
                            this);
    auto* coupon = namedButton(tr("&Coupon"), "couponButton", this);
    auto* textFormat = namedButton(tr("&Text Format"), "textButton", this);
    auto* cancel = namedButton(tr("Cancel"), "cancelButton", this);
    connect(coupon, &QPushButton::clicked, this, [this] { done(1); });
    connect(textFormat, &QPushButton::clicked, this, [this] { done(2); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->addWidget(text);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(coupon);
    row->addWidget(textFormat);
    row->addWidget(cancel);
    layout->addLayout(row);
}

int CKelCoupon::ask(QWidget* parent) {
    CKelCoupon dialog(parent);
    return dialog.exec();
}

}  // namespace sorvanta::gui
