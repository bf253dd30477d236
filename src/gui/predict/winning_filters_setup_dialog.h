#pragma once

#include <QWidget>

#include "gui/ui/kel_dlg.h"

class QComboBox;
class QPushButton;

namespace sorvanta::gui {

// "Winning Filters - Set Up": the basis of the search.
class CKelWinFiltSetup : public CKelDlg {
    Q_OBJECT
public:
    CKelWinFiltSetup(int basis, int drawCount, QWidget* parent = nullptr);
    // The chosen basis (list index + 2).
    int basis() const;
    QComboBox* basisCombo() const { return combo_; }
    QPushButton* applyButton() const { return apply_; }

private:
    QComboBox* combo_;
    QPushButton* apply_;
    QPushButton* cancel_;
};

}  // namespace sorvanta::gui
