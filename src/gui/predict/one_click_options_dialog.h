#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "core/predict/one_click.h"
#include "gui/ui/kel_dlg.h"

class QRadioButton;

namespace sorvanta::gui {

// "One Click Options": the numbers correct the final list is built for.
class CKelOneClickOptions : public CKelDlg {
    Q_OBJECT
public:
    CKelOneClickOptions(const std::vector<OneClickRange>& ranges, QWidget* parent = nullptr);
    int target() const;
    QRadioButton* targetButton(int correct) const {
        return targets_[static_cast<size_t>(correct - 2)];
    }

private:
    std::array<QRadioButton*, 4> targets_{};
};

}  // namespace sorvanta::gui
