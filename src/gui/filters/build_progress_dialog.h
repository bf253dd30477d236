#pragma once

#include <QWidget>
#include <cstdint>

#include "core/engine/build_options.h"
#include "gui/ui/kel_progress_dlg.h"
#include "gui/ui/percent_bar.h"

class QLabel;

namespace sorvanta::gui {

// "Building Lines..." (modeless): the total, the lines found so far, the bar and
// "&Stop Build" ("Cancel" for the line statistics runs).
class CKelBuild : public CKelProgressDlg {
    Q_OBJECT
public:
    CKelBuild(std::int64_t total, BuildMode mode, QWidget* parent = nullptr);
    void setProgress(int percent, std::int64_t found);
    // The build has ended: the dialog may close without stopping anything.
    void finish() { markFinished(); }
    PercentBar* bar() const { return bar_; }
    QLabel* foundLabel() const { return found_; }

signals:
    void stopRequested();

private:
    QLabel* found_;
    PercentBar* bar_;
    QString foundText_;
};

}  // namespace sorvanta::gui
