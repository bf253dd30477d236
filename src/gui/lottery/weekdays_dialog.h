#pragma once

#include <array>
#include <cstdint>

#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QRadioButton;

namespace sorvanta::gui {

// "Set Draws to Play": every draw, or only the draws of the ticked days.
class CKelWeekdays : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelWeekdays(std::int32_t playDays, QWidget* parent = nullptr);
    // The mask after OK: 0 for every day, else the ticked days (all seven: 0).
    std::int32_t playDays() const;

private:
    void updateEnabling();

    QRadioButton* all_;
    QRadioButton* selected_;
    std::array<QCheckBox*, 7> days_{};
};

}  // namespace sorvanta::gui
