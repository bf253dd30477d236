#pragma once

#include "gui/ui/kel_dlg.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace sorvanta::gui {

// "Winning Lines": the progress of a check, "Checking draw %d for winning
// lines...." and "&Stop" (the results so far are shown).
//
// objectNames: winningLinesProgress, checkingLabel, checkingBar, stopButton.
class CKelWinCount : public CKelDlg {
    Q_OBJECT
public:
    explicit CKelWinCount(int draws, QWidget* parent = nullptr);
    // The 1-based number of the draw being checked.
    void setDraw(int drawNumber);
    QPushButton* stopButton() const { return stop_; }

private:
    QLabel* text_;
    QProgressBar* bar_;
    QPushButton* stop_;
    int draws_;
};

}  // namespace sorvanta::gui
