#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/predict/backtest.h"
#include "gui/ui/kel_dlg.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace sorvanta::gui {

// "Back-test": how a method would have done in the last draws, next to as many
// random lines.
class CKelBacktest : public CKelDlg {
    Q_OBJECT
public:
    // `run` runs the back-test with the dialog's settings (with its progress);
    // nullopt when stopped.
    CKelBacktest(const LotteryDefinition& lottery, BacktestSettings settings,
                 std::function<std::optional<BacktestReport>(const BacktestSettings&)> run,
                 QWidget* parent = nullptr);
    void showReport(const BacktestReport& report);
    QComboBox* methodCombo() const { return method_; }
    QSpinBox* drawsSpin() const { return draws_; }
    QPushButton* runButton() const { return run_; }
    QTableWidget* table() const { return table_; }
    QLabel* summary() const { return summary_; }

private:
    LotteryDefinition lottery_;
    BacktestSettings settings_;
    std::function<std::optional<BacktestReport>(const BacktestSettings&)> runner_;
    QComboBox* method_;
    QSpinBox* draws_;
    QSpinBox* target_;
    QPushButton* run_;
    QTableWidget* table_;
    QLabel* summary_;
};

}  // namespace sorvanta::gui
