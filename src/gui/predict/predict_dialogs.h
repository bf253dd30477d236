#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/predict/backtest.h"
#include "core/predict/one_click.h"
#include "core/predict/pass_filters.h"
#include "core/predict/winning_filters.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

namespace sorvanta {
class Catalogue;
class Task;
}  // namespace sorvanta

namespace sorvanta::gui {

class PercentBar;

// Long prediction work with its progress and Stop: `body` runs on a worker
// task and may only read what it was given; the dialog shows the step text and
// the per cent. Returns false when Stop was pressed.
bool runPredictWork(QWidget* parent, const QString& caption,
                    std::function<void(const Progress&)> body);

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

// "Winning Filter Sets": the sets found, "&Load Filters" and "&Set Up...".
class CKelWinFilters : public CKelDlg {
    Q_OBJECT
public:
    struct Actions {
        // Hands the selected set to the Filters window; true when loaded.
        std::function<bool(const WinningFilterSet&)> load;
        // Runs the set-up; the new basis when the search must run again, else 0.
        std::function<int()> setUp;
        // Runs the search (with its progress); nullopt when stopped.
        std::function<std::optional<std::vector<WinningFilterSet>>()> search;
    };
    CKelWinFilters(const Catalogue& catalogue, int failTolerance, int minFailures, Actions actions,
                   QWidget* parent = nullptr);
    // Fills the list from `sets` for the basis `basis`.
    void setSets(std::vector<WinningFilterSet> sets, int basis);
    QTreeWidget* list() const { return list_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* setUpButton() const { return setUp_; }
    QLabel* countLabel() const { return count_; }
    const std::vector<WinningFilterSet>& sets() const { return sets_; }

private:
    void showGroups();
    const Catalogue& catalogue_;
    Actions actions_;
    std::vector<WinningFilterSet> sets_;
    QTreeWidget* list_;
    QLabel* groups_;
    QLabel* count_;
    QPushButton* load_;
    QPushButton* setUp_;
    int failTolerance_, minFailures_;
    int basis_ = 0;
};

// "Hot and Cold Filters": a status and the overdue margin.
class CKelHotCold : public CKelDlg {
    Q_OBJECT
public:
    CKelHotCold(int overduePercent, QWidget* parent = nullptr);
    // The kind chosen (valid after a button closed the dialog) and the margin.
    PassKind kind() const { return kind_; }
    int overduePercent() const;
    QPushButton* kindButton(PassKind kind) const;
    QSpinBox* percentSpin() const { return spin_; }

private:
    PassKind kind_ = PassKind::Cold;
    QSpinBox* spin_;
    std::array<QPushButton*, 4> buttons_{};
};

// A line count of the pass-filters table: while it runs, a thin bar of its per
// cent across the middle of the cell (percent() -1: none).
class CountLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setPercent(int percent);
    int percent() const { return percent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = -1;
};

// The pass-filters dialog: per number of correct categories, the draws won and
// the lines built (the running count of the row under way); the checked rows
// are the result.
class CKelPassFilters : public CKelDlg {
    Q_OBJECT
public:
    // `won` for rows 0..active; the lines are counted while the dialog is open
    // by `countLines` (on a worker; see linesBuiltByPassCount).
    CKelPassFilters(
        PassKind kind, const PassCounts& won, int active, const QString& lineText,
        const std::array<bool, kPassRows>& checked,
        std::function<void(const Progress&, const std::function<void(int, std::int64_t)>&)>
            countLines,
        QWidget* parent = nullptr);
    ~CKelPassFilters() override;
    PassChoice choice() const;
    QCheckBox* rowBox(int k) const { return boxes_[static_cast<size_t>(k)]; }
    QLabel* wonLabel(int k) const { return won_[static_cast<size_t>(k)]; }
    CountLabel* linesLabel(int k) const { return lines_[static_cast<size_t>(k)]; }
    // The counts have all arrived.
    bool counted() const { return counted_; }
    void stopCounting();

    // The count of row `k` so far (a report of the worker).
    void rowCounting(int k, int percent, std::int64_t count);

private:
    void rowCounted(int k, std::int64_t lines);
    int active_;
    int lastCounted_ = -1;
    std::array<QCheckBox*, kPassRows> boxes_{};
    std::array<QLabel*, kPassRows> won_{};
    std::array<CountLabel*, kPassRows> lines_{};
    std::unique_ptr<Task> task_;
    bool counted_ = false;
};

// "Group Filters": where the wizard's group filters come from.
class CKelGroupFilters : public CKelDlg {
    Q_OBJECT
public:
    static constexpr int kHotCold = 241;
    static constexpr int kWinning = 246;
    explicit CKelGroupFilters(QWidget* parent = nullptr);
};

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

// The One Click results: the stages, the entries needed for each target and
// the list kept, with "&Back-test..." and "&Close".
class CKelOneClickResults : public CKelDlg {
    Q_OBJECT
public:
    CKelOneClickResults(const OneClickLines& built, const std::vector<OneClickRange>& ranges,
                        int target, std::int64_t entries, std::function<void()> backtest,
                        QWidget* parent = nullptr);
    QPushButton* backtestButton() const { return backtest_; }

private:
    QPushButton* backtest_;
};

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
