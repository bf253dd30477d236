#pragma once

#include "gui/chart/numbers_dialog.h"
#include "gui/ui/kel_dlg.h"

class QListWidget;

namespace sorvanta::gui {

// "Winning Number Sets": the list of proposed sets, "&Load Set" and "&Close".
class CKelWinsets : public CKelDlg {
    Q_OBJECT
public:
    CKelWinsets(CKelNumbers& chart, int range, int atLeast, int noMoreThan,
                QWidget* parent = nullptr);
    int currentRow() const;
    void setCurrentRow(int row);
    void loadPressed();

private:
    CKelNumbers& chart_;
    QListWidget* list_;
};

}  // namespace sorvanta::gui
