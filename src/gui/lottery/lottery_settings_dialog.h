#pragma once

#include <array>

#include "core/base/settings_store.h"
#include "core/lottery/lottery_settings_form.h"
#include "core/session/workspace.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace sorvanta::gui {

// "Lottery Settings": creates a lottery (new) or edits the current one. The
// rules of its controls and the checks of OK are the engine's
// (lottery_settings_form.h); on OK the workspace's lottery record is filled.
class CKelSettings : public CKelDlg {
    Q_OBJECT
public:
    CKelSettings(Workspace& ws, SettingsStore& settings, bool isNew, QWidget* parent = nullptr);

    const LotterySettingsForm& form() const { return form_; }

private:
    void buildControls();
    void createFields();
    QVBoxLayout* buildLotteryColumn();
    QVBoxLayout* buildPrizeColumn();
    void connectFields();
    void showForm();
    void readShape();
    void shapeChanged();
    void applyEnabling();
    void updateExample();
    void onOk();
    void chooseDays();
    void editCouponLayout();
    void editResultsSource();

    Workspace& ws_;
    SettingsStore& settings_;
    LotterySettingsForm form_;
    bool updating_ = false;
    bool isNew_;

    QLineEdit* name_;
    QLineEdit* fileName_;
    QSpinBox* balls_;
    QComboBox* highest_;
    QSpinBox* bonusBalls_;
    QRadioButton* sameSet_;
    QRadioButton* separateSet_;
    QSpinBox* setSize_;
    QCheckBox* multipleDaily_;
    QLineEdit* currency_;
    QCheckBox* before_;
    QLabel* example_;
    QRadioButton* jackpotAll_;
    QRadioButton* jackpotPlus1_;
    QRadioButton* jackpotPlus2_;
    std::array<QCheckBox*, 7> numbers_{};
    std::array<QCheckBox*, 7> plusOne_{};
    std::array<QCheckBox*, 6> plusTwo_{};
    QPushButton* coupon_;
    QPushButton* days_;
    QPushButton* source_;
};

}  // namespace sorvanta::gui
