#pragma once

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Print Lines": "Do you want to print the lines in text format, or do" / "you
// want to print them directly on to coupons?" with "&Coupon", "&Text Format"
// and Cancel. Returns 1 for coupons, 2 for text, 0 for Cancel.
//
// objectNames: printChoice, couponButton, textButton, cancelButton.
class CKelCoupon : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelCoupon(QWidget* parent = nullptr);
    static int ask(QWidget* parent);
};

}  // namespace sorvanta::gui
