#pragma once

#include <QWidget>
#include <cstdint>

#include "core/reduction/reduction_setup.h"
#include "gui/reduction/percent_text_bar.h"
#include "gui/reduction/statistics_rows.h"
#include "gui/ui/kel_progress_dlg.h"
#include "gui/ui/percent_bar.h"

class QLabel;

namespace sorvanta::gui {

// Building Reduced List (modeless): the target, what is optimised, the bar of
// the pass and the overall bar, the size and the statistics of the best list
// found so far, and "&Stop".
class CKelPermbox : public CKelProgressDlg {
    Q_OBJECT
public:
    CKelPermbox(const ReductionRequest& request, std::int64_t fullCount, int ballsDrawn,
                QWidget* parent = nullptr);

    void setPassPercent(int percent);
    void setOverallPercent(int percent);
    void setBest(std::int64_t size, const ReductionStats& stats);
    // The run has ended: the dialog closes without stopping anything.
    void finish() { markFinished(); }

    PercentBar* passBar() const { return passBar_; }
    PercentTextBar* overallBar() const { return overallBar_; }
    QLabel* sizeLabel() const { return size_; }
    StatisticsRows* rows() const { return rows_; }

signals:
    void stopRequested();

private:
    std::int64_t fullCount_;
    int ballsDrawn_;
    int numbersCorrect_;
    PercentBar* passBar_;
    PercentTextBar* overallBar_;
    QLabel* size_;
    StatisticsRows* rows_;
};

}  // namespace sorvanta::gui
