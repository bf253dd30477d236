#pragma once

#include <functional>

#include "core/print/coupon_geometry.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace sorvanta::gui {

// "Setup Coupon Print": orientation, reverse print, the top-left margins of
// the main and bonus boards, the printer's margins with "&Find Print Margins",
// and "&Test Print", which prints one coupon with every number marked using the
// values shown.
//
// objectNames: couponPrintSetup, landscapeButton, portraitButton, reverseCheck,
// mainXEdit, mainYEdit, bonusXEdit, bonusYEdit, topMarginEdit, sideMarginEdit,
// findMarginsButton, testPrintButton, okButton, cancelButton.
class CKelPrintCoupSetup : public CKelDlg {
    Q_OBJECT
public:
    struct Values {
        CouponPrintSettings settings;
        CouponPoint mainMargins{};
        CouponPoint bonusMargins{};
    };
    CKelPrintCoupSetup(const Values& values, bool hasBonusBoard,
                       std::function<void(const Values&)> testPrint,
                       std::function<void()> findMargins, QWidget* parent = nullptr);
    Values values() const;

private:
    QRadioButton* landscape_;
    QRadioButton* portrait_;
    QCheckBox* reverse_;
    QLineEdit* mainX_;
    QLineEdit* mainY_;
    QLineEdit* bonusX_;
    QLineEdit* bonusY_;
    QLineEdit* top_;
    QLineEdit* side_;
};

}  // namespace sorvanta::gui
