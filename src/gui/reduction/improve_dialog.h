#pragma once

#include <QWidget>
#include <cstdint>

#include "gui/reduction/percent_text_bar.h"
#include "gui/ui/kel_dlg.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace sorvanta::gui {

// Improve the List (modeless, with the results dialog): the covering optimiser on
// the reduced list for the time chosen, the best size so far, the share of the
// time spent and "&Stop"; "&Start" begins, Close leaves.
class CKelImprove : public CKelDlg {
    Q_OBJECT
public:
    CKelImprove(std::int64_t startSize, int numbersCorrect, QWidget* parent = nullptr);

    QSpinBox* secondsBox() const { return seconds_; }
    QCheckBox* fromListBox() const { return fromList_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* stopButton() const { return stop_; }
    QLabel* bestLabel() const { return best_; }
    QLabel* statusLabel() const { return status_; }
    PercentTextBar* bar() const { return bar_; }

    // The run started / reported / ended.
    void setRunning(bool running);
    void setProgress(std::int64_t bestSize, int percent);
    void setOutcome(const QString& text, std::int64_t size);

    void reject() override;

signals:
    void startRequested(int seconds, bool linesFromList);
    void stopRequested();

private:
    QSpinBox* seconds_;
    QCheckBox* fromList_;
    QLabel* startSize_;
    QLabel* best_;
    QLabel* status_;
    PercentTextBar* bar_;
    QPushButton* start_;
    QPushButton* stop_;
    QPushButton* close_;
    bool running_ = false;
};

}  // namespace sorvanta::gui
