#include "gui/print/print_range_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/user_prompt.h"
#include "core/print/coupon_geometry.h"
#include "core/print/documents.h"
#include "core/print/page.h"
#include "gui/print/named_button.h"
#include "gui/ui/qt_text.h"

namespace sorvanta::gui {

CKelPrintRange::CKelPrintRange(Kind kind, int total, UserPrompt& prompt,
                               std::function<void(int, int)> printRange,
                               std::function<void()> setup, QWidget* parent)
    : CKelDlg(parent, 1, true),
      kind_(kind),
      total_(total),
      prompt_(prompt),
      printRange_(std::move(printRange)) {
    const bool coupons = kind == Kind::Coupons;
    setObjectName(coupons ? QStringLiteral("printingCoupons") : QStringLiteral("printingLines"));
    setWindowTitle(coupons ? tr("Printing Coupons") : tr("Printing Lines"));
    auto* totalText =
        new QLabel(fromCore(coupons ? couponTotalText(total) : linePagesTotalText(total)), this);
    totalText->setObjectName(QStringLiteral("totalText"));
    range_ = new QLineEdit(QStringLiteral("1"), this);
    range_->setObjectName(QStringLiteral("rangeEdit"));
    range_->setMaxLength(12);
    auto* print = namedButton(tr("&Print"), "printButton", this);
    auto* all = namedButton(tr("Print &All"), "printAllButton", this);
    auto* close = namedButton(coupons ? tr("Cancel") : tr("Close"), "closeButton", this);
    print->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(totalText);
    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(coupons ? tr("Print:") : tr("Print pages:"), this));
    field->addWidget(range_, 1);
    layout->addLayout(field);
    if (coupons)
        layout->addWidget(new QLabel(tr("To print a single coupon enter the coupon number.\n"
                                        "To print a range of coupons enter the start and end\n"
                                        "coupon numbers, e.g. 12, 24."),
                                     this));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(print);
    row->addWidget(all);
    if (coupons) {
        auto* setupButton = namedButton(tr("&Setup"), "setupButton", this);
        row->addWidget(setupButton);
        connect(setupButton, &QPushButton::clicked, this, [setup] {
            if (setup) setup();
        });
    }
    row->addWidget(close);
    layout->addLayout(row);
    connect(print, &QPushButton::clicked, this, &CKelPrintRange::printTyped);
    connect(all, &QPushButton::clicked, this, &CKelPrintRange::printAll);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    range_->selectAll();
}

void CKelPrintRange::printTyped() {
    PrintRange r;
    if (!parsePrintRange(toCore(range_->text()), total_, r)) {
        prompt_.inform(printRangeMessage(total_), MessageIcon::Warning);
        range_->setFocus();
        return;
    }
    setEnabled(false);
    printRange_(r.first, r.last);
    setEnabled(true);
    range_->setText(fromCore(nextRangeText(r, total_)));
    range_->setFocus();
    range_->selectAll();
}

void CKelPrintRange::printAll() {
    setEnabled(false);
    printRange_(1, total_);
    setEnabled(true);
    if (kind_ == Kind::Pages) accept();
}

}  // namespace sorvanta::gui
