#pragma once

#include <QWidget>

#include "gui/ui/kel_dlg.h"

namespace sorvanta::gui {

// "Group Filters": where the wizard's group filters come from.
class CKelGroupFilters : public CKelDlg {
    Q_OBJECT
public:
    static constexpr int kHotCold = 241;
    static constexpr int kWinning = 246;
    explicit CKelGroupFilters(QWidget* parent = nullptr);
};

}  // namespace sorvanta::gui
