#pragma once

#include <array>

#include "core/print/coupon_geometry.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QDialogButtonBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace sorvanta {
class SettingsStore;
class UserPrompt;
}  // namespace sorvanta

namespace sorvanta::gui {

// "Coupon Layout" (from Lottery Settings' "&Coupon Layout"): the positions of
// the numbers within a board (three boxes, numbers 1..20, 21..40, 41..60, one
// "x, y" line each) with the "outside" marks of the main numbers, the board
// positions, the coupon size and margins, the mark (a solid block or a
// character), the coupon number and the boards per coupon. "&Main board" /
// "&Bonus balls" switch the board shown; "&View" draws the coupon, "&Print"
// prints a test coupon through Setup Coupon Print; "Fill from grid…" fills the
// numbers' and boards' places from the slip's grid. All lengths in 0.1 mm.
// "&Close" keeps the layout in the Settings dialog's working copy.
//
// objectNames: couponLayout, numbersEdit1..3, outsideCheck1..60, mainBoardButton,
// bonusBoardButton, boardsEdit, couponSizeEdit, marginsEdit, solidBlockEdit,
// markCharEdit, printNumberCheck, numberPosEdit, boardsPerCouponEdit, noLayoutText,
// viewButton, printButton, gridButton, okButton (Close).
class CKelCouponSetup : public CKelDlg {
    Q_OBJECT
public:
    CKelCouponSetup(int numberCount, CouponLayout& layout, int bonusCount, SettingsStore& settings,
                    UserPrompt& prompt, QWidget* parent = nullptr);

    // Reads the board shown and the other fields (OK, View and Print); shows
    // the first fault and returns false.
    bool readAll();
    void showBoard(BoardType t);
    BoardType boardShown() const { return shown_; }

private:
    QGroupBox* makeNumbersBox(const QFont& fixed);
    QGroupBox* makeBoardsBox(const QFont& fixed);
    QVBoxLayout* makeBoardSide(const QFont& fixed);
    QDialogButtonBox* makeButtons();
    void connectFields();
    bool readBoard();
    void updateEnabling();
    void closePressed();
    void view();
    void print();
    void fillFromGrid();

    int numberCount_;
    int bonusCount_;
    CouponLayout& layout_;
    SettingsStore& settings_;
    UserPrompt& prompt_;
    BoardType shown_ = BoardType::Main;
    std::array<QPlainTextEdit*, 3> numbers_{};
    std::array<QLabel*, 3> numberLabels_{};
    std::array<QCheckBox*, 60> outside_{};
    QWidget* outsideBox_;
    QRadioButton* main_;
    QRadioButton* bonus_;
    QPlainTextEdit* boards_;
    QLineEdit* size_;
    QLineEdit* margins_;
    QLineEdit* block_;
    QLineEdit* char_;
    QCheckBox* printNumber_;
    QLineEdit* numberPos_;
    QLineEdit* boardsPerCoupon_;
    QPushButton* view_;
    QPushButton* print_;
};

}  // namespace sorvanta::gui
