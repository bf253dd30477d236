#pragma once

#include "core/print/coupon_grid.h"
#include "gui/ui/kel_dlg.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace sorvanta {
class UserPrompt;
}  // namespace sorvanta

namespace sorvanta::gui {

// "Fill from Grid" (from the Coupon Layout dialog): the board's rows and
// columns, the direction the numbers run and the corner of number 1, the
// centres of the first and the last box, the boards per coupon and the offset
// from one board to the next, and the same for the bonus boxes where the
// lottery has them. "&View" shows the boxes over the slip; OK fills the
// layout (the engine computes every box) and closes; a fault is shown and
// keeps the dialog open with the layout as it was.
//
// objectNames: couponGrid, rowsEdit, columnsEdit, runCombo, startCombo, firstEdit,
// lastEdit, bonusGroup (checkable), bonusRowsEdit, bonusColumnsEdit, bonusRunCombo,
// bonusStartCombo, bonusFirstEdit, bonusLastEdit, gridBoardsEdit, offsetEdit,
// viewButton, okButton, cancelButton.
class CKelCouponGrid : public CKelDlg {
    Q_OBJECT
public:
    CKelCouponGrid(CouponLayout& layout, const CouponShape& shape, UserPrompt& prompt,
                   QWidget* parent = nullptr);

    // The layout the texts give, or false after showing the fault.
    bool computed(CouponLayout& out);

private:
    struct BoardFields {
        QLineEdit* rows;
        QLineEdit* columns;
        QComboBox* run;
        QComboBox* start;
        QLineEdit* first;
        QLineEdit* last;
    };
    QGroupBox* boardBox(const QString& title, const char* prefix, BoardFields& fields);
    CouponGridTexts texts() const;
    void view();

    CouponLayout& layout_;
    CouponShape shape_;
    UserPrompt& prompt_;
    BoardFields main_{};
    BoardFields bonus_{};
    QGroupBox* bonusBox_ = nullptr;
    QLineEdit* boards_ = nullptr;
    QLineEdit* offset_ = nullptr;
};

}  // namespace sorvanta::gui
