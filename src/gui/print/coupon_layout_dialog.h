#pragma once

#include "core/print/coupon_geometry.h"
#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// The coupon view: the coupon drawn at one pixel per 3.1 units, each number a
// small numbered ball at its place on every board (outside numbers in red),
// scrolled across when wider than the window.
//
// objectNames: couponView, couponCanvas, closeButton.
class CKelCouponLayout : public CKelDlg {
    Q_OBJECT
public:
    CKelCouponLayout(const CouponLayout& layout, int numberCount, int bonusCount,
                     QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
