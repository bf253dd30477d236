#pragma once

#include <QWidget>
#include <array>

#include "core/predict/pass_filters.h"
#include "gui/ui/kel_dlg.h"

class QPushButton;
class QSpinBox;

namespace sorvanta::gui {

// "Hot and Cold Filters": a status and the overdue margin.
class CKelHotCold : public CKelDlg {
    Q_OBJECT
public:
    CKelHotCold(int overduePercent, QWidget* parent = nullptr);
    // The kind chosen (valid after a button closed the dialog) and the margin.
    PassKind kind() const { return kind_; }
    int overduePercent() const;
    QPushButton* kindButton(PassKind kind) const;
    QSpinBox* percentSpin() const { return spin_; }

private:
    PassKind kind_ = PassKind::Cold;
    QSpinBox* spin_;
    std::array<QPushButton*, 4> buttons_{};
};

}  // namespace sorvanta::gui
