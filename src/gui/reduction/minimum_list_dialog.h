#pragma once

#include <QWidget>
#include <cstdint>

#include "gui/reduction/percent_text_bar.h"
#include "gui/ui/kel_progress_dlg.h"

class QLabel;

namespace sorvanta::gui {

// Minimum List (modeless): the lines built so far, the share of the full list
// they cover, and "&Stop".
class CKelMinWin : public CKelProgressDlg {
    Q_OBJECT
public:
    explicit CKelMinWin(int numbersCorrect, QWidget* parent = nullptr);
    void setProgress(std::int64_t linesFound, int percentCovered);
    void finish() { markFinished(); }

    QLabel* foundLabel() const { return found_; }
    PercentTextBar* bar() const { return bar_; }

signals:
    void stopRequested();

private:
    QLabel* found_;
    PercentTextBar* bar_;
};

}  // namespace sorvanta::gui
