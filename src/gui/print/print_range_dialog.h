#pragma once

#include <functional>

#include "gui/ui/kel_dlg.h"

class QLineEdit;

namespace sorvanta {
class UserPrompt;
}  // namespace sorvanta

namespace sorvanta::gui {

// "Printing Lines" and "Printing Coupons": the total, a field for a page (or
// coupon) or a range "12, 24", "&Print" and "Print &All". Each print runs
// `printRange(first, last)` (1-based); the field then shows the next one.
// Printing Coupons adds the hint texts and "&Setup".
//
// objectNames: printingLines / printingCoupons, totalText, rangeEdit,
// printButton, printAllButton, closeButton, setupButton.
class CKelPrintRange : public CKelDlg {
    Q_OBJECT
public:
    enum class Kind { Pages, Coupons };
    CKelPrintRange(Kind kind, int total, UserPrompt& prompt,
                   std::function<void(int first, int last)> printRange,
                   std::function<void()> setup = {}, QWidget* parent = nullptr);

private:
    void printTyped();
    void printAll();

    Kind kind_;
    int total_;
    UserPrompt& prompt_;
    std::function<void(int, int)> printRange_;
    QLineEdit* range_;
};

}  // namespace sorvanta::gui
