#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/predict/one_click.h"
#include "core/predict/pass_filters.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QGridLayout;

namespace sorvanta {
class Task;
}  // namespace sorvanta

namespace sorvanta::gui {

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
    QGridLayout* makeRows(const PassCounts& won, const std::array<bool, kPassRows>& checked);
    void rowCounted(int k, std::int64_t lines);
    int active_;
    int lastCounted_ = -1;
    std::array<QCheckBox*, kPassRows> boxes_{};
    std::array<QLabel*, kPassRows> won_{};
    std::array<CountLabel*, kPassRows> lines_{};
    std::unique_ptr<Task> task_;
    bool counted_ = false;
};

}  // namespace sorvanta::gui
