#pragma once

#include <vector>

#include "gui/ui/kel_dlg.h"

class QSpinBox;

namespace sorvanta::gui {

// "Add a Number Pair" / "Add a Number Triad": two or three numbers.
class CKelGetPair : public CKelDlg {
    Q_OBJECT
public:
    CKelGetPair(int count, QWidget* parent = nullptr);
    std::vector<int> values() const;
    void setValues(const std::vector<int>& values);
    QSpinBox* edit(int i) const { return edits_[static_cast<size_t>(i)]; }

private:
    std::vector<QSpinBox*> edits_;
};

}  // namespace sorvanta::gui
