#pragma once

#include <QString>

#include "gui/ui/kel_progress_dlg.h"

class QLabel;
class QProgressBar;

namespace sorvanta::gui {

// "Update Draws": what is being downloaded or read, its bar (moving while the
// size is not known) and "&Stop". Esc and the close box stop the work; the
// dialog closes itself once the work has ended.
class CKelUpdateDraws : public CKelProgressDlg {
    Q_OBJECT
public:
    explicit CKelUpdateDraws(QWidget* parent = nullptr);
    // The step and its address; `percent` -1 while the size is not known.
    void setStep(const QString& step, int percent);
    // The work has ended: closes the dialog.
    void finish();
    QString stepText() const;

signals:
    void stopRequested();

private:
    QLabel* step_;
    QProgressBar* bar_;
};

}  // namespace sorvanta::gui
