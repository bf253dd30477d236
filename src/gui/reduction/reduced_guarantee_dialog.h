#pragma once

#include <QWidget>
#include <vector>

#include "core/reduction/reduction_setup.h"
#include "gui/ui/kel_dlg.h"

class QListWidget;

namespace sorvanta::gui {

// Reduced Guarantee (modeless, with the results dialog): one row per recorded
// level of the minimum list, the level in force selected; OK or a double click
// keeps the selected level.
class CKelReducedGuar : public CKelDlg {
    Q_OBJECT
public:
    CKelReducedGuar(const std::vector<GuaranteeLevel>& levels, int levelIndex, int numbersCorrect,
                    QWidget* parent = nullptr);
    QListWidget* list() const { return list_; }
    int selectedLevel() const;

signals:
    void levelChosen(int index);

private:
    QListWidget* list_;
};

}  // namespace sorvanta::gui
