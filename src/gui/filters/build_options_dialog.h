#pragma once

#include <QWidget>
#include <functional>

#include "core/engine/build_options.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sorvanta::gui {

// "Build Options": the advanced build setting, the number-set tolerance and the
// pass filters of the group categories.
class CKelBuildOpt : public CKelDlg {
    Q_OBJECT
public:
    // `passFilters`, when given, is the pass-count dialog: it edits the options
    // for the active categories and returns false for Cancel. Without it the
    // "Set Pass Filters" button stays disabled.
    CKelBuildOpt(const BuildOptions& options, int numberSets, bool groupCategoryActive,
                 bool advanced, QWidget* parent = nullptr,
                 std::function<bool(BuildOptions&)> passFilters = {});

    BuildOptions options() const;
    bool advancedBuildEnabled() const;
    // The threads of the build and the line counter: 0 = every CPU this
    // process may use (shown as "All").
    void setThreads(int threads);
    int threads() const;

    QSpinBox* failMaxSpin() const { return failMax_; }
    QSpinBox* failMinSpin() const { return failMin_; }
    QSpinBox* threadsSpin() const { return threads_; }
    QRadioButton* passAllButton() const { return passAll_; }
    QRadioButton* tolerateButton() const { return tolerate_; }

private:
    QGroupBox* makeSetsBox(int numberSets);
    void updateState();

    BuildOptions options_;
    std::function<bool(BuildOptions&)> passFilters_;
    QCheckBox* advanced_;
    QRadioButton* passAll_;
    QRadioButton* tolerate_;
    QSpinBox* failMax_;
    QSpinBox* failMin_;
    QPushButton* passButton_;
    QLabel* passText_;
    QSpinBox* threads_;
};

}  // namespace sorvanta::gui
