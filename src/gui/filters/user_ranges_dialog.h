#pragma once

#include <QSpinBox>
#include <functional>

#include "core/base/user_prompt.h"
#include "core/filters/user_range_editor.h"
#include "gui/ui/kel_dlg.h"

class QListWidget;
class QPushButton;

namespace sorvanta::gui {

// A spin box whose steps are decided by its owner (the free runs of the user
// ranges): every step asks `step(+1 or -1)`, which returns false to refuse it.
class RangeSpin : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    std::function<bool(int delta)> step;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};

// The "User defined" dialog of a user category (22 Width of Line, 23 Sum of
// Line): the list of its ranges with New, Edit, Delete, and in edit mode the
// low and high spins with Set. The ranges follow the rules of UserRangeEditor.
class CKelUser : public CKelDlg {
    Q_OBJECT
public:
    CKelUser(const UserFilterBlock& block, int category, int highest, int balls,
             const QString& categoryName, UserPrompt& prompt, QWidget* parent = nullptr);

    const UserRangeEditor& editor() const { return editor_; }
    RangeSpin* lowSpin() const { return low_; }
    RangeSpin* highSpin() const { return high_; }
    QListWidget* list() const { return list_; }

    void reject() override;  // in edit mode Cancel abandons the edit

private:
    void newPressed();
    void editPressed();
    void deletePressed();
    void setPressed();
    void refresh();

    UserRangeEditor editor_;
    UserPrompt& prompt_;
    QListWidget* list_;
    RangeSpin* low_;
    RangeSpin* high_;
    QPushButton* set_;
    QPushButton* edit_;
    QPushButton* new_;
    QPushButton* delete_;
    QPushButton* ok_;
};

}  // namespace sorvanta::gui
